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
#include <cstdint>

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

#if VELMORA_EXTENDED_SOFT
// mantissa x 2^exponent, exact wherever the value is a normal extended value.
inline Extended fromParts(std::uint64_t mantissa, int exponent) {
  return SoftExtended::fromParts(mantissa, exponent);
}
inline Parts toParts(Extended x) {
  return x.toParts();
}
#else
Extended fromParts(std::uint64_t mantissa, int exponent);
Parts toParts(Extended x);
#endif

// x raised to y as the x87 power of x86-64 Linux gives it wherever that is
// reproducible: a whole exponent below 4 in size by the same steps of
// multiplication; any other exponent correctly rounded, which the x87 power
// misses by one unit in about one result in ten (see the wall tables in
// battle/Formulas.cpp for the values that matter most). No error checks:
// real::power does those.
#if VELMORA_EXTENDED_SOFT
inline Extended pow(Extended x, Extended y) {
  return soft::pow(x, y);
}
#else
Extended pow(Extended x, Extended y);
#endif

#if VELMORA_EXTENDED_SOFT
inline Extended infinity() {
  return SoftExtended::infinity();
}
inline bool isNan(Extended x) {
  return x.isNan();
}
inline bool isInf(Extended x) {
  return x.isInf();
}
inline bool isFinite(Extended x) {
  return x.isFinite();
}
// Either zero; unlike x == 0, no test for NaN first.
inline bool isZero(Extended x) {
  return x.isZero();
}
inline Extended fabs(Extended x) {
  return x.absolute();
}
// The nearest whole number, halves to even.
inline Extended rint(Extended x) {
  return x.rint();
}
// A whole value within the signed 64-bit range as an integer.
inline std::int64_t wholeToInt64(Extended x) {
  return x.wholeToInt64();
}
// Rounded to the nearest double, halves to even; beyond the double range the
// infinity of its sign.
inline double toDouble(Extended x) {
  return x.toDouble();
}
#else
inline Extended infinity() {
  return __builtin_huge_vall();
}
inline bool isNan(long double x) {
  return std::isnan(x);
}
inline bool isInf(long double x) {
  return std::isinf(x);
}
inline bool isFinite(long double x) {
  return std::isfinite(x);
}
inline bool isZero(long double x) {
  return x == 0;
}
inline long double fabs(long double x) {
  return std::fabs(x);
}
// rint rounds in the current mode, which the program never changes from
// nearest with halves to even.
inline long double rint(long double x) {
  return std::rint(x);
}
// One fistp: the value has no fraction, so the rounding mode plays no part.
inline std::int64_t wholeToInt64(long double x) {
  return std::llrint(x);
}
inline double toDouble(long double x) {
  return static_cast<double>(x);
}
#endif

}  // namespace ext
}  // namespace velmora
