// The software extended real: the x87 80-bit format's values (sign, a 64-bit
// mantissa with its top bit set, the exponent range 2^-16382 up to below
// 2^16384, signed zeros, infinities and NaN) and its roundings to nearest with
// halves to even, in plain integer arithmetic. It stands in for long double
// where the hardware has no such type (ARM, MSVC, the web), so every platform
// shows the same figures. Below 2^-16382 the x87 type still has subnormals,
// this type a zero of the same sign: no figure of the game comes near, and a
// typed text that small stores into a double as 0 either way.
//
// The 128-bit steps (the product of two mantissas, a 128-bit value divided by
// a mantissa) use unsigned __int128 where the compiler has it and four 32-bit
// products where it has not (MSVC) or where they cost less (WebAssembly).
// Both are always built: the operators take the platform's, the tests run
// every operation with each. The compiler's quotient starts from a double's
// estimate; the portable one takes 32-bit digits, so each checks the other.
#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <type_traits>

// The few steps worth a copy at every call: out of line, their arguments and
// the remainder go through memory and the processor cannot overlap them with
// the caller's own arithmetic.
#if defined(__GNUC__)
#define VELMORA_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define VELMORA_ALWAYS_INLINE inline
#endif

// The operations themselves, in line at every call where a value handed to a
// function goes through memory (WebAssembly passes a struct by its address,
// so an out-of-line sum stores and loads both operands and its result);
// elsewhere the compiler's own choice is the faster.
#if defined(__wasm__)
#define VELMORA_OPERATION_INLINE VELMORA_ALWAYS_INLINE
#else
#define VELMORA_OPERATION_INLINE inline
#endif

#if defined(__SIZEOF_INT128__) && !defined(VELMORA_PORTABLE_WIDE)
#define VELMORA_HAS_INT128 1
#else
#define VELMORA_HAS_INT128 0
#endif

namespace velmora {

// The bits of a double and back. The web toolchain's library predates
// std::bit_cast; its compiler has the builtin the standard one is made of.
template <class To, class From>
constexpr To bitCast(const From& from) {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

// A finite, non-zero value as mantissa x 2^exponent with the mantissa's top
// bit set.
struct ExtendedParts {
  bool negative = false;
  std::uint64_t mantissa = 0;
  int exponent = 0;
};

namespace wide {

// high x 2^64 + low.
struct U128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

// 64-bit halves and 32-bit products only.
struct Portable {
  static constexpr U128 multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t Half = 0xFFFFFFFF;
    const std::uint64_t a0 = a & Half, a1 = a >> 32, b0 = b & Half, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & Half) + (p10 & Half);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & Half)};
  }

  // (high x 2^64 + low) / d for a divisor with its top bit set and
  // high < d, so the quotient fits 64 bits: two steps of 32-bit digits, each
  // digit estimated from the divisor's top half and corrected at most twice.
  static constexpr std::uint64_t divide(std::uint64_t high, std::uint64_t low, std::uint64_t d,
                                        std::uint64_t& remainder) {
    constexpr std::uint64_t Base = std::uint64_t{1} << 32;
    const std::uint64_t d1 = d >> 32, d0 = d & (Base - 1);
    const std::uint64_t n1 = low >> 32, n0 = low & (Base - 1);
    std::uint64_t q1 = high / d1;
    std::uint64_t rest = high - q1 * d1;
    while (q1 >= Base || q1 * d0 > (rest << 32 | n1)) {
      --q1;
      rest += d1;
      if (rest >= Base) break;
    }
    const std::uint64_t middle = (high << 32 | n1) - q1 * d;  // modulo 2^64: the true value fits
    std::uint64_t q0 = middle / d1;
    rest = middle - q0 * d1;
    while (q0 >= Base || q0 * d0 > (rest << 32 | n0)) {
      --q0;
      rest += d1;
      if (rest >= Base) break;
    }
    remainder = (middle << 32 | n0) - q0 * d;
    return q1 << 32 | q0;
  }
};

// The steps of a quotient or a root that need no division instruction: a
// double's estimate to about 50 bits, then the remainder of that estimate,
// exact in 128 bits, for the last bits. A 128-bit division is a long
// microcoded instruction on x86-64 (a library call elsewhere); a double's
// division and a few 64-bit products cost a fraction of it.
namespace estimate {

// high x 2^64 + low to within 2^-52 of itself, from signed conversions only:
// an unsigned one branches on the top bit.
inline double approximate(std::uint64_t high, std::uint64_t low) {
  return static_cast<double>(static_cast<std::int64_t>(high >> 1)) * 0x1p65 +
         static_cast<double>(static_cast<std::int64_t>(low >> 1)) * 2.0;
}

// A double from 0 to 2^64 (and a little beyond) as a whole number within 5
// of it, below 2^64: a quarter of it fits a signed integer, and 2^64 itself
// comes back as 2^64 - 1.
inline std::uint64_t whole(double x) {
  const auto quarter = static_cast<std::uint64_t>(static_cast<std::int64_t>(x * 0.25));
  return (quarter << 2) - (quarter >> 62);
}

// The whole part of a double from -2^15 to 2^15 after taking 2^-20 off it:
// where the double lies within 2^-20 of a value x, floor(x) is this or one
// more.
inline std::int64_t floorBelow(double x) {
  constexpr double Shift = 0x1p20;
  return static_cast<std::int64_t>(x + (Shift - 0x1p-20)) - static_cast<std::int64_t>(Shift);
}

// A signed 128-bit value below 2^78 in size (two's complement), divided by
// 2^16: it fits a signed 64-bit integer.
inline std::int64_t scaledDown(U128 x) {
  return static_cast<std::int64_t>(x.high << 48 | x.low >> 16);
}

constexpr U128 subtract(U128 a, U128 b) {
  return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}
constexpr bool negative(U128 x) {
  return x.high >> 63 != 0;
}
constexpr bool less(U128 a, U128 b) {
  return a.high != b.high ? a.high < b.high : a.low < b.low;
}

// x plus a signed step, held within 0 to 2^64 - 1 (an estimate one past
// either end must not wrap round to the other), without a branch.
inline std::uint64_t stepped(std::uint64_t x, std::int64_t step) {
  const std::uint64_t sum = x + static_cast<std::uint64_t>(step);
  const std::uint64_t down = static_cast<std::uint64_t>(step) >> 63;
  const std::uint64_t carry = sum < x ? 1 : 0;
  const std::uint64_t above = carry & (down ^ 1), below = (carry ^ 1) & down;
  return (sum | (0 - above)) & ~(0 - below);
}

// (high x 2^64 + low) / d as Wide's divide gives it (d with its top bit
// set, high < d), with Wide's products only. The first estimate lies within
// 2^14 of the quotient, so the remainder it leaves lies below 2^78 in size;
// that remainder over d, in doubles again, lies within 2^-30 of its true
// value, which puts the quotient one below or on the mark; the exact
// remainder settles that last unit without a branch. The loops only guard
// the bounds.
template <class Multiply>
VELMORA_ALWAYS_INLINE std::uint64_t divide(std::uint64_t high, std::uint64_t low, std::uint64_t d,
                                           std::uint64_t& remainder) {
  const U128 n{high, low};
  const double divisor = approximate(0, d);
  const double inverse = 1.0 / divisor;
  std::uint64_t q = whole(approximate(high, low) / divisor);
  U128 r = subtract(n, Multiply::multiply(q, d));
  q = stepped(q, floorBelow(static_cast<double>(scaledDown(r)) * (0x1p16 * inverse)));
  r = subtract(n, Multiply::multiply(q, d));
  while (negative(r)) r = subtract(n, Multiply::multiply(--q, d));
  const std::uint64_t up = less(r, {0, d}) ? 0 : 1;
  q += up;
  r = subtract(r, {0, d & (0 - up)});
  while (!less(r, {0, d})) r = subtract(n, Multiply::multiply(++q, d));
  remainder = r.low;
  return q;
}

}  // namespace estimate

#if VELMORA_HAS_INT128
__extension__ typedef unsigned __int128 UInt128;

// The compiler's 128-bit integer: one multiplication instruction on x86-64
// and 64-bit ARM; the quotient from a double's estimate and two products.
struct Native {
  static constexpr U128 multiply(std::uint64_t a, std::uint64_t b) {
    const UInt128 p = static_cast<UInt128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
  }

  static constexpr std::uint64_t divide(std::uint64_t high, std::uint64_t low, std::uint64_t d,
                                        std::uint64_t& remainder) {
    if (!std::is_constant_evaluated()) return estimate::divide<Native>(high, low, d, remainder);
    const UInt128 n = static_cast<UInt128>(high) << 64 | low;
    const auto q = static_cast<std::uint64_t>(n / d);
    remainder = static_cast<std::uint64_t>(n - static_cast<UInt128>(q) * d);
    return q;
  }
};
#endif

// WebAssembly multiplies 64 by 64 bits to 64 only, and divides 64 bits by 64
// in one instruction: there the compiler's 128-bit product is a library call
// that forms a whole 128 x 128 product, and the portable steps, four 32-bit
// products in line and a quotient of two 32-bit digits, cost less than
// Native's (under node a quotient takes less than half the time).
#if VELMORA_HAS_INT128 && !defined(__wasm__)
using Platform = Native;
#else
using Platform = Portable;
#endif

// floor(sqrt(n)) of n = high x 2^64 + low, at least 2^126, and the rest
// n - root^2 (at most 2 root, so below 2^65).
struct WholeRoot {
  std::uint64_t root = 0;
  U128 rest;
};

template <class Wide>
WholeRoot wholeRoot(std::uint64_t high, std::uint64_t low) {
  // A double's root to within 2^13, then one Newton step, r + (n - r^2) / 2r,
  // with the double's inverse instead of a division: one below the root or
  // on it, as in estimate::divide.
  const U128 n{high, low};
  const auto restOf = [&](std::uint64_t x) { return estimate::subtract(n, Wide::multiply(x, x)); };
  const double root = std::sqrt(estimate::approximate(high, low));
  std::uint64_t r = estimate::whole(root);
  U128 rest = restOf(r);  // below 2^78 in size
  const double step = static_cast<double>(estimate::scaledDown(rest)) * (0x1p15 / root);
  r = estimate::stepped(r, estimate::floorBelow(step));
  rest = restOf(r);
  // floor(sqrt(n)) exactly: down while r^2 > n, up while (r+1)^2 <= n, that
  // is while n - r^2 >= 2 r + 1.
  const auto beyond = [](U128 x, std::uint64_t y) {
    return y != ~std::uint64_t{0} && !estimate::less(x, {y >> 63, y << 1 | 1});
  };
  while (estimate::negative(rest)) rest = restOf(--r);
  const std::uint64_t up = beyond(rest, r) ? 1 : 0;
  rest = estimate::subtract(rest, {(r >> 63) & (0 - up), (r << 1 | 1) & (0 - up)});
  r += up;
  while (beyond(rest, r)) rest = restOf(++r);
  return {r, rest};
}

}  // namespace wide

class SoftExtended {
 public:
  static constexpr int MinExponent = -16382;  // of the top mantissa bit
  static constexpr int MaxExponent = 16383;

  constexpr SoftExtended() = default;  // +0

  // Exact: every double is an extended value.
  constexpr SoftExtended(double d) {  // NOLINT: converts implicitly as long double does
    const auto bits = bitCast<std::uint64_t>(d);
    negative_ = (bits >> 63) != 0;
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (static_cast<unsigned>(biased - 1) < 0x7FE) [[likely]] {  // a normal double
      exponent_ = biased - 1023;
      mantissa_ = bits << 11 | TopBit;
    } else if (biased == 0x7FF) {
      exponent_ = SpecialExponent;
      mantissa_ = fraction == 0 ? 0 : QuietNaN;
    } else if (fraction != 0) {  // a subnormal double: fraction x 2^-1074
      const int shift = std::countl_zero(fraction);
      exponent_ = 63 - shift - 1074;
      mantissa_ = fraction << shift;
    }
  }

  // Exact for every integer up to 64 bits.
  template <std::integral T>
  constexpr SoftExtended(T n) {  // NOLINT: converts implicitly as long double does
    std::uint64_t magnitude = static_cast<std::uint64_t>(n);
    if constexpr (std::is_signed_v<T>) {
      negative_ = n < 0;
      if (negative_) magnitude = 0 - magnitude;
    }
    if (magnitude != 0) {
      const int shift = std::countl_zero(magnitude);
      exponent_ = 63 - shift;
      mantissa_ = magnitude << shift;
    }
  }

  explicit operator double() const { return toDouble(); }

  static constexpr SoftExtended infinity(bool negative = false) {
    return {negative, SpecialExponent, 0};
  }
  static constexpr SoftExtended quietNaN() { return {false, SpecialExponent, QuietNaN}; }

  // mantissa x 2^exponent for any mantissa: exact within the range, beyond it
  // infinity, below it +0.
  static constexpr SoftExtended fromParts(std::uint64_t mantissa, int exponent) {
    if (mantissa == 0) return {};
    const int shift = std::countl_zero(mantissa);
    const long long top = static_cast<long long>(exponent) + 63 - shift;
    if (top > MaxExponent) return infinity();
    if (top < MinExponent) return {};
    return {false, static_cast<int>(top), mantissa << shift};
  }
  // A finite, non-zero value's parts (a zero's mantissa is 0).
  constexpr ExtendedParts toParts() const { return {negative_, mantissa_, exponent_ - 63}; }

  constexpr bool isNan() const { return exponent_ == SpecialExponent && mantissa_ != 0; }
  constexpr bool isInf() const { return exponent_ == SpecialExponent && mantissa_ == 0; }
  constexpr bool isFinite() const { return exponent_ != SpecialExponent; }
  constexpr bool isZero() const { return exponent_ == ZeroExponent; }
  constexpr bool signBit() const { return negative_; }
  constexpr SoftExtended absolute() const { return {false, exponent_, mantissa_}; }

  // The nearest whole number, halves to even; the sign of a zero stays.
  constexpr SoftExtended rint() const {
    if (!isFinite() || isZero() || exponent_ >= 63) return *this;
    if (exponent_ < -1) return zero(negative_);
    if (exponent_ == -1)
      return mantissa_ == TopBit ? zero(negative_) : SoftExtended(negative_, 0, TopBit);
    const int fraction = 63 - exponent_;  // 1 to 63 bits below the point
    std::uint64_t whole = mantissa_ >> fraction;
    const std::uint64_t rest = mantissa_ << (64 - fraction);
    if (rest > TopBit || (rest == TopBit && (whole & 1) != 0)) ++whole;  // at most 2^63
    SoftExtended r(whole);
    r.negative_ = negative_;
    return r;
  }

  // Whether a whole value lies within the signed 64-bit range: below 2^63 in
  // size, or -2^63. Infinities and NaN do not.
  constexpr bool wholeFitsInt64() const {
    return exponent_ < 63 || (negative_ && exponent_ == 63 && mantissa_ == TopBit);
  }

  // A whole value below 2^63 in size (or -2^63) as an integer.
  constexpr std::int64_t wholeToInt64() const {
    if (isZero() || exponent_ < 0) return 0;
    const std::uint64_t magnitude = mantissa_ >> (63 - exponent_);
    return static_cast<std::int64_t>(negative_ ? 0 - magnitude : magnitude);
  }

  // Rounded to the nearest double, halves to even; beyond the double range
  // the infinity of its sign.
  constexpr double toDouble() const {
    if (static_cast<unsigned>(exponent_ + 1022) <= 1022 + 1023) [[likely]] {
      // The rounded mantissa with its top bit, 2^52 to 2^53, added to the
      // exponent field one below its value: the top bit brings the field up
      // by one, a carry to 2^53 by one more, and a carry beyond 2^1023 gives
      // the field of infinity.
      std::uint64_t kept = mantissa_ >> 11;
      const std::uint64_t dropped = mantissa_ & 0x7FF;
      // Halves to even without a branch: the rounding of one value tells
      // nothing of the next.
      kept += static_cast<std::uint64_t>(dropped > 0x400) |
              (static_cast<std::uint64_t>(dropped == 0x400) & kept & 1);
      const std::uint64_t sign = static_cast<std::uint64_t>(negative_) << 63;
      return bitCast<double>(sign | ((static_cast<std::uint64_t>(exponent_ + 1022) << 52) + kept));
    }
    if (!isFinite()) {
      if (isNan()) return std::numeric_limits<double>::quiet_NaN();
      return negative_ ? -std::numeric_limits<double>::infinity()
                       : std::numeric_limits<double>::infinity();
    }
    if (isZero()) return negative_ ? -0.0 : 0.0;
    if (exponent_ < -1022) return subnormalDouble();
    std::uint64_t kept = mantissa_ >> 11;
    const std::uint64_t dropped = mantissa_ & 0x7FF;
    int exponent = exponent_;
    // Halves to even without a branch: the rounding of one value tells
    // nothing of the next.
    kept += static_cast<std::uint64_t>(dropped > 0x400) |
            (static_cast<std::uint64_t>(dropped == 0x400) & kept & 1);
    if (kept >> 53) [[unlikely]] {
      kept >>= 1;
      ++exponent;
    }
    if (exponent > 1023) {
      return negative_ ? -std::numeric_limits<double>::infinity()
                       : std::numeric_limits<double>::infinity();
    }
    const std::uint64_t bits = (negative_ ? std::uint64_t{1} << 63 : 0) |
                               static_cast<std::uint64_t>(exponent + 1023) << 52 |
                               (kept & ((std::uint64_t{1} << 52) - 1));
    return bitCast<double>(bits);
  }

  // The four operations and the square root, each correctly rounded, with
  // the 128-bit steps of Wide. The operators use the platform's.
  template <class Wide>
  VELMORA_OPERATION_INLINE static constexpr SoftExtended sum(SoftExtended a, SoftExtended b);
  template <class Wide>
  VELMORA_OPERATION_INLINE static constexpr SoftExtended product(SoftExtended a, SoftExtended b);
  template <class Wide>
  VELMORA_OPERATION_INLINE static constexpr SoftExtended quotient(SoftExtended a, SoftExtended b);
  template <class Wide>
  static SoftExtended root(SoftExtended a);

  VELMORA_OPERATION_INLINE friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
    return sum<wide::Platform>(a, b);
  }
  VELMORA_OPERATION_INLINE friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
    return sum<wide::Platform>(a, -b);
  }
  VELMORA_OPERATION_INLINE friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
    return product<wide::Platform>(a, b);
  }
  VELMORA_OPERATION_INLINE friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
    return quotient<wide::Platform>(a, b);
  }
  friend constexpr SoftExtended operator-(SoftExtended a) {
    a.negative_ = !a.negative_;
    return a;
  }
  friend constexpr SoftExtended operator+(SoftExtended a) { return a; }
  VELMORA_OPERATION_INLINE constexpr SoftExtended& operator+=(SoftExtended b) {
    return *this = *this + b;
  }
  VELMORA_OPERATION_INLINE constexpr SoftExtended& operator-=(SoftExtended b) {
    return *this = *this - b;
  }
  VELMORA_OPERATION_INLINE constexpr SoftExtended& operator*=(SoftExtended b) {
    return *this = *this * b;
  }
  VELMORA_OPERATION_INLINE constexpr SoftExtended& operator/=(SoftExtended b) {
    return *this = *this / b;
  }

  // NaN is unordered and unequal to everything, itself included; the two
  // zeros are equal.
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    if (a.isNan() || b.isNan()) return false;
    if (a.isZero() && b.isZero()) return true;
    return a.negative_ == b.negative_ && a.exponent_ == b.exponent_ && a.mantissa_ == b.mantissa_;
  }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) {
    if (a.isNan() || b.isNan() || (a.isZero() && b.isZero())) return false;
    if (a.negative_ != b.negative_) return a.negative_;
    return a.negative_ ? smallerMagnitude(b, a) : smallerMagnitude(a, b);
  }
  friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) { return a < b || a == b; }
  friend constexpr bool operator>=(SoftExtended a, SoftExtended b) { return b < a || a == b; }

  // The standard's names, so that code for either real type reads alike.
  friend SoftExtended sqrt(SoftExtended a) { return root<wide::Platform>(a); }
  friend constexpr bool isnan(SoftExtended a) { return a.isNan(); }
  friend constexpr bool isinf(SoftExtended a) { return a.isInf(); }
  friend constexpr bool isfinite(SoftExtended a) { return a.isFinite(); }
  friend constexpr SoftExtended rint(SoftExtended a) { return a.rint(); }
  friend constexpr SoftExtended fabs(SoftExtended a) { return a.absolute(); }
  friend constexpr SoftExtended abs(SoftExtended a) { return fabs(a); }
  // a x 2^n, exact within the range; beyond it the infinity, below it the
  // zero of a's sign.
  friend constexpr SoftExtended ldexp(SoftExtended a, int n) {
    if (!a.isFinite() || a.isZero()) return a;
    const long long e = static_cast<long long>(a.exponent_) + n;
    if (e > MaxExponent) return infinity(a.negative_);
    if (e < MinExponent) return zero(a.negative_);
    return {a.negative_, static_cast<int>(e), a.mantissa_};
  }

  // The sign, the mantissa in hexadecimal and the exponent of its top bit,
  // for test messages: "-0x8000000000000000p0".
  friend std::ostream& operator<<(std::ostream& out, const SoftExtended& x);

 private:
  static constexpr int ZeroExponent = MinExponent - 1;
  static constexpr int SpecialExponent = MaxExponent + 1;
  static constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t QuietNaN = TopBit | TopBit >> 1;

  constexpr SoftExtended(bool negative, int exponent, std::uint64_t mantissa)
      : mantissa_(mantissa), exponent_(exponent), negative_(negative) {}

  static constexpr SoftExtended zero(bool negative) { return {negative, ZeroExponent, 0}; }

  static constexpr bool smallerMagnitude(SoftExtended a, SoftExtended b) {
    return (a.exponent_ < b.exponent_) |
           ((a.exponent_ == b.exponent_) & (a.mantissa_ < b.mantissa_));
  }

  // Finite and not zero.
  constexpr bool isNormal() const {
    return static_cast<unsigned>(exponent_ - MinExponent) <=
           static_cast<unsigned>(MaxExponent - MinExponent);
  }

  // mantissa (top bit set) x 2^(exponent - 63), with `below` the next 64
  // bits, their last one set where anything non-zero lay further down:
  // rounded to nearest with halves to even, then checked against the range.
  static constexpr SoftExtended rounded(bool negative, int exponent, std::uint64_t mantissa,
                                        std::uint64_t below) {
    const std::uint64_t up = static_cast<std::uint64_t>(below > TopBit) |
                             (static_cast<std::uint64_t>(below == TopBit) & mantissa & 1);
    return roundedUp(negative, exponent, mantissa, up);
  }

  // mantissa + up (0 or 1), checked against the range. Branches only where
  // the figures of the game never go: the rounding itself is arithmetic.
  static constexpr SoftExtended roundedUp(bool negative, int exponent, std::uint64_t mantissa,
                                          std::uint64_t up) {
    mantissa += up;
    if (mantissa == 0) [[unlikely]] {
      mantissa = TopBit;
      ++exponent;
    }
    if (exponent > MaxExponent || exponent < MinExponent) [[unlikely]]
      return exponent > MaxExponent ? infinity(negative) : zero(negative);
    return {negative, exponent, mantissa};
  }

  // The rare end of toDouble: a double below 2^-1022 keeps fewer bits, the
  // last one weighing 2^-1074.
  double subnormalDouble() const;

  std::uint64_t mantissa_ = 0;
  std::int32_t exponent_ = ZeroExponent;
  bool negative_ = false;
};

template <class Wide>
VELMORA_OPERATION_INLINE constexpr SoftExtended SoftExtended::sum(SoftExtended a, SoftExtended b) {
  if (!a.isNormal() || !b.isNormal()) [[unlikely]] {
    if (a.isNan() || b.isNan()) return quietNaN();
    if (a.isInf() && b.isInf() && a.negative_ != b.negative_) return quietNaN();
    if (a.isInf() || b.isInf()) return a.isInf() ? a : b;
    if (b.isZero()) return a.isZero() ? zero(a.negative_ && b.negative_) : a;
    return b;
  }
  // The larger first, chosen without a branch: which of two figures is the
  // larger tells nothing of the next two. Field by field: a choice between
  // whole values goes through memory where the compiler passes them there
  // (WebAssembly).
  const bool swap = smallerMagnitude(a, b);
  const std::uint64_t larger = swap ? b.mantissa_ : a.mantissa_;
  const std::uint64_t smaller = swap ? a.mantissa_ : b.mantissa_;
  const int largerExponent = swap ? b.exponent_ : a.exponent_;
  const int smallerExponent = swap ? a.exponent_ : b.exponent_;
  const bool negative = swap ? b.negative_ : a.negative_;
  // The smaller mantissa in the 128 bits from the larger's top bit down;
  // what falls below them leaves the last bit set.
  const auto apart = static_cast<unsigned>(largerExponent - smallerExponent);
  std::uint64_t high = 0, low = 0;
  if (apart < 64) [[likely]] {
    high = smaller >> apart;
    low = (smaller << 1) << (63 - apart);  // 0 where apart is 0
  } else if (apart == 64) {
    low = smaller;
  } else if (apart < 128) {
    low = smaller >> (apart - 64);
    if ((smaller << (128 - apart)) != 0) low |= 1;
  } else {
    low = 1;
  }
  int exponent = largerExponent;
  if (a.negative_ == b.negative_) {
    std::uint64_t top = larger + high;
    // A carry into bit 64 moves everything one place to the right.
    const bool carry = top < high;
    low = carry ? (low >> 1) | (top << 63) | (low & 1) : low;
    top = carry ? (top >> 1) | TopBit : top;
    exponent += carry ? 1 : 0;
    return rounded(negative, exponent, top, low);
  }
  const std::uint64_t borrow = low != 0 ? 1 : 0;
  low = 0 - low;
  std::uint64_t top = larger - high - borrow;
  if (top == 0) {
    // Only operands at most one place apart come here, and their difference
    // is exact.
    if (low == 0) return {};  // x - x is +0
    top = low;
    low = 0;
    exponent -= 64;
  }
  const int shift = std::countl_zero(top);
  top = top << shift | (low >> 1) >> (63 - shift);
  low <<= shift;
  exponent -= shift;
  return rounded(negative, exponent, top, low);
}

template <class Wide>
VELMORA_OPERATION_INLINE constexpr SoftExtended SoftExtended::product(SoftExtended a,
                                                                      SoftExtended b) {
  const bool negative = a.negative_ != b.negative_;
  if (!a.isNormal() || !b.isNormal()) [[unlikely]] {
    if (a.isNan() || b.isNan()) return quietNaN();
    if (a.isInf() || b.isInf()) return a.isZero() || b.isZero() ? quietNaN() : infinity(negative);
    return zero(negative);
  }
  // Both mantissas lie in [2^63, 2^64): the product in [2^126, 2^128).
  wide::U128 p = Wide::multiply(a.mantissa_, b.mantissa_);
  const int shift = p.high >> 63 == 0 ? 1 : 0;
  p.high = p.high << shift | (p.low >> 63 & static_cast<std::uint64_t>(shift));
  p.low <<= shift;
  return rounded(negative, a.exponent_ + b.exponent_ + 1 - shift, p.high, p.low);
}

template <class Wide>
VELMORA_OPERATION_INLINE constexpr SoftExtended SoftExtended::quotient(SoftExtended a,
                                                                       SoftExtended b) {
  const bool negative = a.negative_ != b.negative_;
  if (!a.isNormal() || !b.isNormal()) [[unlikely]] {
    if (a.isNan() || b.isNan()) return quietNaN();
    if (a.isInf()) return b.isInf() ? quietNaN() : infinity(negative);
    if (b.isInf()) return zero(negative);
    if (b.isZero()) return a.isZero() ? quietNaN() : infinity(negative);
    return zero(negative);
  }
  // By a power of two (the halving of a wall, say) the quotient is exact.
  if (b.mantissa_ == TopBit) return roundedUp(negative, a.exponent_ - b.exponent_, a.mantissa_, 0);
  // A 64-bit quotient with its top bit set: a's mantissa shifted by 63
  // places where it is the larger, by 64 where it is the smaller.
  const int larger = a.mantissa_ >= b.mantissa_ ? 1 : 0;
  const std::uint64_t high = a.mantissa_ >> larger;
  const std::uint64_t low = (a.mantissa_ << 63) & (0 - static_cast<std::uint64_t>(larger));
  std::uint64_t remainder = 0;
  const std::uint64_t q = Wide::divide(high, low, b.mantissa_, remainder);
  // The remainder against half the divisor decides: above half a unit, or
  // at it with an odd quotient (a quotient of two mantissas never lies
  // exactly halfway, but the rule costs nothing).
  const std::uint64_t rest = b.mantissa_ - remainder;
  const std::uint64_t up = static_cast<std::uint64_t>(remainder > rest) |
                           (static_cast<std::uint64_t>(remainder == rest) & q & 1);
  return roundedUp(negative, a.exponent_ - b.exponent_ - 1 + larger, q, up);
}

template <class Wide>
SoftExtended SoftExtended::root(SoftExtended a) {
  if (a.isNan()) return quietNaN();
  if (a.isZero()) return a;
  if (a.negative_) return quietNaN();
  if (a.isInf()) return a;
  // a = n x 2^(2 r - 126) with n = mantissa x 2^63 or x 2^64 as the exponent
  // is even or odd: the root is sqrt(n) x 2^(r - 63), sqrt(n) in [2^63, 2^64).
  const int odd = a.exponent_ & 1;
  const std::uint64_t high = a.mantissa_ >> (1 - odd);
  const std::uint64_t low = odd ? 0 : a.mantissa_ << 63;
  const wide::WholeRoot whole = wide::wholeRoot<Wide>(high, low);
  // The root of a whole number is never a half: n - r^2 > r rounds up.
  const bool up = whole.rest.high != 0 || whole.rest.low > whole.root;
  return roundedUp(false, a.exponent_ >> 1, whole.root, up ? 1 : 0);
}

}  // namespace velmora

template <>
struct std::numeric_limits<velmora::SoftExtended> {
  using T = velmora::SoftExtended;
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = false;
  static constexpr bool is_iec559 = false;
  static constexpr bool is_bounded = true;
  static constexpr int radix = 2;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int min_exponent = T::MinExponent + 1;
  static constexpr int max_exponent = T::MaxExponent + 1;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr T min() { return T::fromParts(1, T::MinExponent); }
  static constexpr T max() { return T::fromParts(~std::uint64_t{0}, T::MaxExponent - 63); }
  static constexpr T lowest() { return -max(); }
  static constexpr T epsilon() { return T::fromParts(1, -63); }
  static constexpr T round_error() { return 0.5; }
  static constexpr T infinity() { return T::infinity(); }
  static constexpr T quiet_NaN() { return T::quietNaN(); }
  static constexpr T denorm_min() { return min(); }
};
