#include "numbers/Extended.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>

#include "numbers/ThreeHalvesPower.h"

namespace velmora {

namespace {

namespace mp = boost::multiprecision;

template <unsigned Bits>
using Wide = mp::number<mp::backends::cpp_bin_float<Bits, mp::backends::digit_base_2>, mp::et_off>;

// Exact: every finite extended value is mantissa x 2^exponent; zeros,
// infinities and NaN keep their kind and sign.
template <unsigned Bits, class Real>
Wide<Bits> toWide(Real x) {
  if (x != x) return std::numeric_limits<Wide<Bits>>::quiet_NaN();
  const bool negative = x < 0 || (x == 0 && Real(1) / x < 0);
  Wide<Bits> w = 0;
  if (!ext::isFinite(x)) {
    w = std::numeric_limits<Wide<Bits>>::infinity();
  } else if (x != 0) {
    const ext::Parts p = ext::toParts(x);
    w = mp::ldexp(Wide<Bits>(p.mantissa), p.exponent);
  }
  return negative ? -w : w;
}

// Rounded to nearest, halves to even, through a 64-bit type of the same
// rounding. Finite results of a power stay far inside the extended range.
template <class Real, unsigned Bits>
Real fromWide(const Wide<Bits>& w) {
  using Rounded =
      mp::number<mp::backends::cpp_bin_float<64, mp::backends::digit_base_2>, mp::et_off>;
  if (mp::isnan(w)) return std::numeric_limits<Real>::quiet_NaN();
  const Real sign = mp::signbit(w) ? -1 : 1;
  if (mp::isinf(w)) return sign * std::numeric_limits<Real>::infinity();
  const Rounded r(w);
  if (r == 0) return sign * Real(0);
  int e = 0;
  const Rounded f = mp::frexp(mp::abs(r), &e);
  return sign * ext::fromParts<Real>(mp::ldexp(f, 64).convert_to<std::uint64_t>(), e - 64);
}

// The x87 power's own road for a whole exponent below 4 in size: a negative
// exponent takes the reciprocal first, then square-and-multiply, each step
// rounded.
template <class Real>
Real smallWholePower(Real x, long long n) {
  using std::fabs;
  if (n < 0) {
    x = Real(1) / x;
    n = -n;
  }
  Real result = 1;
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
// again and again (the loss ratios of a stack that no longer changes where
// the loss exponent is not 1.5, the wall's power beyond the tables).
template <class Real>
struct RecentPowers {
  struct Entry {
    Real x, y, result;
  };
  static constexpr int Size = 8;
  Entry entries[Size];
  int count = 0;
  int next = 0;
};

template <class Real>
Real correctlyRoundedPow(Real x, Real y) {
  if (!ext::isFinite(x) || !ext::isFinite(y) || x == 0 || y == 0) {
    // Exact results (0, 1, infinity, NaN): any precision gives them.
    return fromWide<Real>(mp::pow(toWide<128>(x), toWide<128>(y)));
  }
  thread_local RecentPowers<Real> recent;
  // Non-zero finite operands, so equal values are equal operands.
  for (int i = 0; i < recent.count; ++i)
    if (recent.entries[i].x == x && recent.entries[i].y == y) return recent.entries[i].result;
  // 128 bits leave the correctly rounded result beyond doubt for all but
  // contrived operands.
  const Real result = fromWide<Real>(mp::pow(toWide<128>(x), toWide<128>(y)));
  recent.entries[recent.next] = {x, y, result};
  recent.next = (recent.next + 1) % RecentPowers<Real>::Size;
  if (recent.count < RecentPowers<Real>::Size) ++recent.count;
  return result;
}

template <class Real>
Real reproduciblePow(Real x, Real y) {
  // The loss exponent of most worlds, in integers: cheaper than a look among
  // the recent powers, and kept out of them. Zero, infinity and NaN go the
  // general way, where any precision gives them exactly.
  if (y == 1.5 && x > 0 && ext::isFinite(x)) return threeHalvesPower(x);
  if (ext::rint(y) == y && ext::fabs(y) < 4) return smallWholePower(x, ext::wholeToInt64(y));
  return correctlyRoundedPow(x, y);
}

}  // namespace

SoftExtended soft::pow(SoftExtended x, SoftExtended y) {
  return reproduciblePow(x, y);
}

// The C library's power where Extended is the x87 type on Linux; elsewhere
// the software type's power, or (MinGW-w64, whose C library's power is not
// glibc's) the same roads on the x87 type.
Extended ext::pow(Extended x, Extended y) {
#if !VELMORA_EXTENDED_SOFT && !defined(__MINGW32__)
  return ::powl(x, y);
#else
  return reproduciblePow(x, y);
#endif
}

}  // namespace velmora
