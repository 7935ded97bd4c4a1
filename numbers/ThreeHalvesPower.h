// x^1.5, the loss exponent of most worlds, correctly rounded in integers:
// the root of x cubed. For x = m x 2^e, x^3 = m^3 x 2^(3e) is a 192-bit whole
// number times a power of two, and its root to 64 bits with a sticky bit
// needs nothing wider than 256 bits.
#pragma once

#include <cstdint>

#include "numbers/Extended.h"

namespace velmora {

namespace wide {

// limb[0] + limb[1] x 2^64 + limb[2] x 2^128 + limb[3] x 2^192.
struct U256 {
  std::uint64_t limb[4] = {0, 0, 0, 0};
};

// a += v x 2^(64 at), the carry running up to the top limb.
constexpr void addAt(U256& a, U128 v, int at) {
  std::uint64_t carry = v.high;
  a.limb[at] += v.low;
  if (a.limb[at] < v.low) ++carry;  // no wrap: a product's high half is below 2^64 - 1
  for (int i = at + 1; i < 4 && carry != 0; ++i) {
    a.limb[i] += carry;
    carry = a.limb[i] < carry ? 1 : 0;
  }
}

constexpr bool less(const U256& a, const U256& b) {
  for (int i = 3; i >= 0; --i)
    if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i];
  return false;
}

constexpr bool equal(const U256& a, const U256& b) {
  return !less(a, b) && !less(b, a);
}

// r^2 for r below 2^128.
template <class Wide>
constexpr U256 square(U128 r) {
  U256 s;
  addAt(s, Wide::multiply(r.low, r.low), 0);
  const U128 cross = Wide::multiply(r.low, r.high);
  addAt(s, cross, 1);
  addAt(s, cross, 1);
  addAt(s, Wide::multiply(r.high, r.high), 2);
  return s;
}

constexpr U128 increment(U128 r) {
  return {r.high + (r.low == ~std::uint64_t{0} ? 1 : 0), r.low + 1};
}
constexpr U128 decrement(U128 r) {
  return {r.high - (r.low == 0 ? 1 : 0), r.low - 1};
}

}  // namespace wide

// mantissa x 2^exponent (top bit set) raised to 1.5 as mantissa x 2^exponent
// (top bit set), rounded to nearest with halves to even, the exponent
// unbounded: the caller checks the range.
template <class Wide>
ExtendedParts threeHalvesPower(std::uint64_t mantissa, int exponent) {
  constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;
  const std::uint64_t m = mantissa;
  // N = m^3 x 2^s with 3 exponent - s even: s = 64 for an even exponent, 63
  // for an odd one, so N lies in [2^252, 2^256) and x^1.5 = sqrt(N) x
  // 2^((3 exponent - s) / 2), the root in [2^126, 2^128).
  const int odd = exponent & 1;
  const int shift = 64 - odd;
  // N = m^2 n with n = m x 2^s: sqrt(N) = m sqrt(n), and with t = floor(sqrt(n))
  // and n = t^2 + rest, m sqrt(n) = m t + m rest / (t + sqrt(n)). The last
  // term is m (rest / 2) / t to within two units.
  const std::uint64_t high = m >> odd;
  const std::uint64_t low = odd != 0 ? m << 63 : 0;
  const wide::WholeRoot t = wide::wholeRoot<Wide>(high, low);          // t.root >= 2^63
  const std::uint64_t halfRest = t.rest.high << 63 | t.rest.low >> 1;  // at most t.root
  const wide::U128 scaledRest = Wide::multiply(m, halfRest);           // below t.root x 2^64
  std::uint64_t unused = 0;
  const std::uint64_t correction = Wide::divide(scaledRest.high, scaledRest.low, t.root, unused);
  wide::U128 r = Wide::multiply(m, t.root);
  r.low += correction;
  if (r.low < correction && ++r.high == 0) r = {~std::uint64_t{0}, ~std::uint64_t{0}};

  // N itself: m^3 (192 bits) moved up by s places.
  wide::U256 n;
  const wide::U128 m2 = Wide::multiply(m, m);
  wide::addAt(n, Wide::multiply(m, m2.low), 1);
  wide::addAt(n, Wide::multiply(m, m2.high), 2);
  if (odd != 0) {
    for (int i = 0; i < 3; ++i) n.limb[i] = n.limb[i] >> 1 | n.limb[i + 1] << 63;
    n.limb[3] >>= 1;
  }
  // floor(sqrt(N)) exactly: the estimate lies within a few units of it.
  while (wide::less(n, wide::square<Wide>(r))) r = wide::decrement(r);
  while (!(r.high == ~std::uint64_t{0} && r.low == ~std::uint64_t{0}) &&
         !wide::less(n, wide::square<Wide>(wide::increment(r))))
    r = wide::increment(r);
  const std::uint64_t inexact = wide::equal(wide::square<Wide>(r), n) ? 0 : 1;

  // The top 64 bits of the root, then the next 64 with the last one set
  // where anything non-zero lay further down.
  const int below = r.high >> 63 != 0 ? 64 : 63;
  std::uint64_t top = r.high;
  std::uint64_t rest = r.low;
  if (below == 63) {
    top = r.high << 1 | r.low >> 63;
    rest = r.low << 1;
  }
  rest |= inexact;
  top += static_cast<std::uint64_t>(rest > TopBit) |
         (static_cast<std::uint64_t>(rest == TopBit) & top & 1);
  int resultExponent = below + (3 * exponent - shift) / 2;
  if (top == 0) {
    top = TopBit;
    ++resultExponent;
  }
  return {false, top, resultExponent};
}

// x^1.5 for a finite x above zero, of either real type, by the road above
// with Wide's 128-bit steps.
template <class Wide = wide::Platform, ext::ExtendedReal Real>
Real threeHalvesPower(Real x) {
  const ExtendedParts p = ext::toParts(x);
  const ExtendedParts r = threeHalvesPower<Wide>(p.mantissa, p.exponent);
  return ext::fromParts<Real>(r.mantissa, r.exponent);
}

}  // namespace velmora
