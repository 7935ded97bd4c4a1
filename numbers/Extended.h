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

#if defined(VELMORA_SOFT_EXTENDED) || \
    !(defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__)))
#define VELMORA_EXTENDED_SOFT 1
#include <boost/multiprecision/cpp_bin_float.hpp>

namespace boost::multiprecision::backends {

using VelmoraExtendedBackend = cpp_bin_float<64, digit_base_2, void, std::int16_t, -16382, 16383>;

// Sum and difference of two extended values. Boost 1.74 rounds a difference
// wrongly when the smaller operand lies exactly 65 binary places below the
// larger one: it turns "larger less a little under half a unit" into an
// exact half and then rounds that tie to even. These overloads, chosen over
// Boost's templates for this one type, give the correctly rounded result.
void eval_add(VelmoraExtendedBackend& result, const VelmoraExtendedBackend& a,
              const VelmoraExtendedBackend& b);
void eval_subtract(VelmoraExtendedBackend& result, const VelmoraExtendedBackend& a,
                   const VelmoraExtendedBackend& b);
inline void eval_add(VelmoraExtendedBackend& result, const VelmoraExtendedBackend& a) {
  eval_add(result, result, a);
}
inline void eval_subtract(VelmoraExtendedBackend& result, const VelmoraExtendedBackend& a) {
  eval_subtract(result, result, a);
}

}  // namespace boost::multiprecision::backends
#else
#define VELMORA_EXTENDED_SOFT 0
#endif

namespace velmora {

#if VELMORA_EXTENDED_SOFT
// Normal values only: below 2^-16382 the x87 type still has subnormals, this
// type none. No figure of the game comes near; a typed text that small stores
// into a double as 0 either way.
using Extended =
    boost::multiprecision::number<boost::multiprecision::backends::VelmoraExtendedBackend,
                                  boost::multiprecision::et_off>;
#else
using Extended = long double;
#endif

namespace ext {

// mantissa x 2^exponent, exact wherever the value is a normal extended value.
Extended fromParts(std::uint64_t mantissa, int exponent);

// A finite, non-zero value as mantissa x 2^exponent with the mantissa's top
// bit set.
struct Parts {
  bool negative = false;
  std::uint64_t mantissa = 0;
  int exponent = 0;
};
Parts toParts(Extended x);

// x raised to y as the x87 power of x86-64 Linux gives it wherever that is
// reproducible: a whole exponent below 4 in size by the same steps of
// multiplication; any other exponent correctly rounded, which the x87 power
// misses by one unit in about one result in ten (see the wall tables in
// battle/Formulas.cpp for the values that matter most). No error checks:
// real::power does those.
Extended pow(Extended x, Extended y);

#if VELMORA_EXTENDED_SOFT
inline Extended infinity() {
  return std::numeric_limits<Extended>::infinity();
}
inline bool isNan(const Extended& x) {
  return boost::multiprecision::isnan(x);
}
inline bool isInf(const Extended& x) {
  return boost::multiprecision::isinf(x);
}
inline bool isFinite(const Extended& x) {
  return boost::multiprecision::isfinite(x);
}
inline Extended fabs(const Extended& x) {
  return boost::multiprecision::abs(x);
}
// The nearest whole number, halves to even.
Extended rint(const Extended& x);
// A whole value within the signed 64-bit range as an integer.
std::int64_t wholeToInt64(const Extended& x);
// Rounded to the nearest double, halves to even; beyond the double range the
// infinity of its sign.
double toDouble(const Extended& x);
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
