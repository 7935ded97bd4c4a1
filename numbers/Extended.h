// The extended real of every formula: a 64-bit mantissa, the exponent range
// of the x87 80-bit type, each operation rounded to nearest with halves to
// even. Where the compiler gives long double that very type (GCC and Clang on
// x86 and x86-64, MinGW included) Extended is long double and the x87 unit
// does the work; elsewhere (ARM, where long double is a plain double or a
// 128-bit quad, and MSVC) a software type gives the same roundings, so every
// platform shows the same figures. VELMORA_SOFT_EXTENDED forces the software
// type on x86 too, to test it against the hardware.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>

#include "numbers/SoftExtended.h"

#if defined(VELMORA_SOFT_EXTENDED) || \
    !(defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__)))
#define VELMORA_EXTENDED_SOFT 1
#else
#define VELMORA_EXTENDED_SOFT 0
#endif

namespace velmora {

#if VELMORA_EXTENDED_SOFT
using Extended = SoftExtended;
#else
using Extended = long double;
#endif

// The software type's power as ext::pow describes it, built on every
// platform: the tests hold it against the x87 power where both exist.
namespace soft {
SoftExtended pow(SoftExtended x, SoftExtended y);
}  // namespace soft

namespace ext {

// A finite, non-zero value as mantissa x 2^exponent with the mantissa's top
// bit set.
using Parts = ExtendedParts;

// Either real type: the software one on every build, long double where it is
// the x87 type. What follows is written once for both, where both have the
// operation under the standard's name (the software type as free functions
// beside its class), and per type where each has its own cheaper way.
template <class Real>
concept ExtendedReal = std::same_as<Real, SoftExtended> ||
    (!VELMORA_EXTENDED_SOFT && std::same_as<Real, long double>);

// mantissa x 2^exponent, exact wherever the value is a normal extended value.
template <ExtendedReal Real = Extended>
Real fromParts(std::uint64_t mantissa, int exponent) {
  if constexpr (std::same_as<Real, SoftExtended>)
    return SoftExtended::fromParts(mantissa, exponent);
  else
    return std::ldexp(static_cast<long double>(mantissa), exponent);
}
inline Parts toParts(SoftExtended x) {
  return x.toParts();
}
#if !VELMORA_EXTENDED_SOFT
inline Parts toParts(long double x) {
  Parts p;
  p.negative = x < 0;
  int e = 0;
  const long double f = std::frexp(std::fabs(x), &e);
  p.mantissa = static_cast<std::uint64_t>(std::ldexp(f, 64));
  p.exponent = e - 64;
  return p;
}
#endif

// x raised to y as the x87 power of x86-64 Linux gives it wherever that is
// reproducible: a whole exponent below 4 in size by the same steps of
// multiplication; any other exponent correctly rounded, which the x87 power
// misses by one unit in about one result in ten (see the wall tables in
// battle/Formulas.cpp for the values that matter most). No error checks:
// real::power does those.
Extended pow(Extended x, Extended y);

inline Extended infinity() {
  return std::numeric_limits<Extended>::infinity();
}
template <ExtendedReal Real>
bool isNan(Real x) {
  using std::isnan;
  return isnan(x);
}
template <ExtendedReal Real>
bool isInf(Real x) {
  using std::isinf;
  return isinf(x);
}
template <ExtendedReal Real>
bool isFinite(Real x) {
  using std::isfinite;
  return isfinite(x);
}
template <ExtendedReal Real>
Real fabs(Real x) {
  using std::fabs;
  return fabs(x);
}
// The nearest whole number, halves to even: the program never changes the
// x87 rounding mode from that.
template <ExtendedReal Real>
Real rint(Real x) {
  using std::rint;
  return rint(x);
}
// Rounded to the nearest double, halves to even; beyond the double range the
// infinity of its sign.
template <ExtendedReal Real>
double toDouble(Real x) {
  return static_cast<double>(x);
}

// Either zero; unlike x == 0, no test for NaN first.
inline bool isZero(SoftExtended x) {
  return x.isZero();
}
// A whole value within the signed 64-bit range as an integer.
inline std::int64_t wholeToInt64(SoftExtended x) {
  return x.wholeToInt64();
}
// Whether a whole value lies within the signed 64-bit range: below 2^63 in
// size, or -2^63. Infinities and NaN do not.
inline bool wholeFitsInt64(SoftExtended x) {
  return x.wholeFitsInt64();
}
// The 64 bits of the mantissa, the top one set for a finite value other
// than zero.
inline std::uint64_t mantissa(SoftExtended x) {
  return x.toParts().mantissa;
}
#if !VELMORA_EXTENDED_SOFT
inline bool isZero(long double x) {
  return x == 0;
}
// One fistp: the value has no fraction, so the rounding mode plays no part.
inline std::int64_t wholeToInt64(long double x) {
  return std::llrint(x);
}
// 2^63, the first magnitude beyond the signed 64-bit range; NaN fails too.
inline bool wholeFitsInt64(long double x) {
  return x >= -0x1p63 && x < 0x1p63;
}
// The low 8 bytes of the x87 format.
inline std::uint64_t mantissa(long double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}
#endif

}  // namespace ext
}  // namespace velmora
