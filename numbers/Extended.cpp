#include "numbers/Extended.h"

#include <cmath>

#if VELMORA_EXTENDED_SOFT || defined(__MINGW32__)
#include <boost/multiprecision/cpp_bin_float.hpp>
#endif

#if VELMORA_EXTENDED_SOFT

namespace boost::multiprecision::backends {
namespace {

using Backend = VelmoraExtendedBackend;

// Where the difference's magnitude is the larger operand itself, that
// operand; otherwise nothing. With the smaller 65 places below, it is less
// than half a unit of the larger: the larger stands, unless its mantissa is
// a power of two, where the unit below is half as large (Boost gets that case
// right).
const Backend* largerStands(const Backend& a, const Backend& b) {
  if (eval_fpclassify(a) != FP_NORMAL || eval_fpclassify(b) != FP_NORMAL) return nullptr;
  const int apart = a.exponent() - b.exponent();
  if (apart != 65 && apart != -65) return nullptr;
  const Backend& larger = apart > 0 ? a : b;
  if (eval_lsb(larger.bits()) == Backend::bit_count - 1) return nullptr;
  return &larger;
}

}  // namespace

void eval_add(Backend& result, const Backend& a, const Backend& b) {
  if (a.sign() != b.sign()) {
    if (const Backend* larger = largerStands(a, b)) {
      result = *larger;
      return;
    }
  }
  eval_add<64, digit_base_2, void, std::int16_t, -16382, 16383>(result, a, b);
}

void eval_subtract(Backend& result, const Backend& a, const Backend& b) {
  if (a.sign() == b.sign()) {
    if (const Backend* larger = largerStands(a, b)) {
      const bool flip = larger == &b;
      result = *larger;
      if (flip) result.negate();
      return;
    }
  }
  eval_subtract<64, digit_base_2, void, std::int16_t, -16382, 16383>(result, a, b);
}

}  // namespace boost::multiprecision::backends

#endif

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

#endif

#if VELMORA_EXTENDED_SOFT || defined(__MINGW32__)

namespace {

namespace mp = boost::multiprecision;

template <unsigned Bits>
using Wide = mp::number<mp::backends::cpp_bin_float<Bits, mp::backends::digit_base_2>, mp::et_off>;

// Exact: every finite extended value is mantissa x 2^exponent.
template <unsigned Bits>
Wide<Bits> toWide(const Extended& x) {
  if (x == 0) return 0;
  const Parts p = toParts(x);
  const Wide<Bits> w = mp::ldexp(Wide<Bits>(p.mantissa), p.exponent);
  return p.negative ? -w : w;
}

// Rounded to nearest, halves to even, through a 64-bit type of the same
// rounding. Results of a power stay far inside the extended range.
template <unsigned Bits>
Extended fromWide(const Wide<Bits>& w) {
  using Rounded =
      mp::number<mp::backends::cpp_bin_float<64, mp::backends::digit_base_2>, mp::et_off>;
  const Rounded r(w);
  if (r == 0) return 0;
  int e = 0;
  const Rounded f = mp::frexp(mp::abs(r), &e);
  const Extended v = fromParts(mp::ldexp(f, 64).convert_to<std::uint64_t>(), e - 64);
  return r < 0 ? -v : v;
}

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

Extended correctlyRoundedPow(Extended x, Extended y) {
  if (!isFinite(x) || !isFinite(y) || x == 0 || y == 0) {
    // Exact results (0, 1, infinity, NaN): any precision gives them.
    return static_cast<Extended>(mp::pow(Wide<128>(x), Wide<128>(y)));
  }
  // Non-zero finite operands, so equal values are equal operands.
  for (int i = 0; i < recentCount; ++i)
    if (recent[i].x == x && recent[i].y == y) return recent[i].result;
  Extended result;
  if (y == 1.5 && x > 0) {
    // The loss exponent of most worlds: the root of x cubed (exact in 192
    // bits), correctly rounded to 256 bits. A root that is not exact lies
    // at least 2^-193 of itself away from every 65-bit number, far more than
    // the 256-bit rounding moves it, so rounding that to 64 bits rounds the
    // true root.
    const Wide<256> wide = toWide<256>(x);
    result = fromWide(mp::sqrt(wide * wide * wide));
  } else {
    // 128 bits leave the correctly rounded result beyond doubt for all but
    // contrived operands.
    result = fromWide(mp::pow(toWide<128>(x), toWide<128>(y)));
  }
  recent[recentNext] = {x, y, result};
  recentNext = (recentNext + 1) % RecentPowers;
  if (recentCount < RecentPowers) ++recentCount;
  return result;
}

}  // namespace

#endif

#if VELMORA_EXTENDED_SOFT

Extended pow(Extended x, Extended y) {
  if (mp::trunc(y) == y && fabs(y) < 4) return smallWholePower(x, y.convert_to<long long>());
  return correctlyRoundedPow(x, y);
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

#if defined(__MINGW32__)
// The power of MinGW-w64's C library is not glibc's: the correctly rounded
// power stands in for it, as on the platforms of the software type; whole
// exponents below 4 in size take the x87 steps.
Extended pow(Extended x, Extended y) {
  if (std::trunc(y) == y && std::fabs(y) < 4) return smallWholePower(x, std::llrint(y));
  return correctlyRoundedPow(x, y);
}
#else
Extended pow(Extended x, Extended y) {
  return ::powl(x, y);
}
#endif

#endif

}  // namespace velmora::ext
