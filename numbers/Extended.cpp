#include "numbers/Extended.h"

#include <cmath>

namespace velmora::ext {

#if VELMORA_EXTENDED_SOFT

namespace mp = boost::multiprecision;

Extended fromParts(std::uint64_t mantissa, int exponent) {
  return mp::ldexp(Extended(mantissa), exponent);
}

Parts toParts(Extended x) {
  Parts p;
  p.negative = x < 0;
  int e = 0;
  const Extended f = mp::frexp(mp::abs(x), &e);  // in [0.5, 1)
  p.mantissa = mp::ldexp(f, 64).convert_to<std::uint64_t>();
  p.exponent = e - 64;
  return p;
}

Extended rint(const Extended& x) {
  if (!isFinite(x)) return x;
  Extended whole = mp::trunc(x);
  const Extended rest = mp::abs(x - whole);  // exact: the fraction of x
  const Extended step = x < 0 ? Extended(-1) : Extended(1);
  if (rest > 0.5) {
    whole += step;
  } else if (rest == 0.5 && mp::fmod(whole, Extended(2)) != 0) {
    whole += step;
  }
  return whole == 0 && x < 0 ? Extended(-0.0) : whole;
}

std::int64_t wholeToInt64(const Extended& x) {
  return x.convert_to<std::int64_t>();
}

double toDouble(const Extended& x) {
  if (isNan(x)) return std::numeric_limits<double>::quiet_NaN();
  if (isInf(x)) return x < 0 ? -HUGE_VAL : HUGE_VAL;
  if (x == 0) return x < 0 ? -0.0 : 0.0;
  const Parts p = toParts(x);
  // value = mantissa x 2^exponent; keep 53 bits, fewer below the normal
  // doubles, whose last bit weighs 2^-1074.
  int drop = 11;
  if (p.exponent + drop < -1074) drop = -1074 - p.exponent;
  double kept = 0.0;
  if (drop <= 64) {
    const std::uint64_t high = drop == 64 ? 0 : p.mantissa >> drop;
    const std::uint64_t low =
        drop == 64 ? p.mantissa : p.mantissa & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    const bool up = low > half || (low == half && (high & 1) != 0);
    kept = std::ldexp(static_cast<double>(high + (up ? 1 : 0)), p.exponent + drop);
  }
  return p.negative ? -kept : kept;
}

namespace {

using Wide = mp::number<mp::backends::cpp_bin_float<256, mp::backends::digit_base_2>, mp::et_off>;

// The x87 power's own road for a whole exponent below 4 in size: a negative
// exponent takes the reciprocal first, then square-and-multiply, each step
// rounded.
Extended smallWholePower(Extended x, long long n) {
  if (n < 0) {
    x = Extended(1) / x;
    n = -n;
  }
  Extended result = 1;
  if (n % 2 == 0) x = fabs(x);
  while (n != 0) {
    if (n & 1) result = fabs(result) * x;
    x = fabs(x) * x;
    n >>= 1;
  }
  return result;
}

}  // namespace

// The last few powers a thread computed. A 256-bit power costs a few hundred
// microseconds, and the clears of a simulation ask for the same few powers
// again and again (the loss ratios of a stack that no longer changes, the
// wall's power beyond the tables).
struct RecentPower {
  Extended x, y, result;
};
constexpr int RecentPowers = 8;
thread_local RecentPower recent[RecentPowers];
thread_local int recentCount = 0;
thread_local int recentNext = 0;

bool same(const Extended& a, const Extended& b) {
  // Equal values of equal sign; NaN never reaches here.
  return a == b && mp::signbit(a) == mp::signbit(b);
}

Extended pow(Extended x, Extended y) {
  if (mp::trunc(y) == y && fabs(y) < 4) return smallWholePower(x, y.convert_to<long long>());
  for (int i = 0; i < recentCount; ++i)
    if (same(recent[i].x, x) && same(recent[i].y, y)) return recent[i].result;
  // 256 bits leave the correctly rounded result beyond doubt for all but
  // contrived operands.
  const Extended result(mp::pow(Wide(x), Wide(y)));
  recent[recentNext] = {x, y, result};
  recentNext = (recentNext + 1) % RecentPowers;
  if (recentCount < RecentPowers) ++recentCount;
  return result;
}

#else

Extended fromParts(std::uint64_t mantissa, int exponent) {
  return std::ldexp(static_cast<long double>(mantissa), exponent);
}

Parts toParts(Extended x) {
  Parts p;
  p.negative = x < 0;
  int e = 0;
  const long double f = std::frexp(std::fabs(x), &e);
  p.mantissa = static_cast<std::uint64_t>(std::ldexp(f, 64));
  p.exponent = e - 64;
  return p;
}

Extended pow(Extended x, Extended y) {
  return ::powl(x, y);
}

#endif

}  // namespace velmora::ext
