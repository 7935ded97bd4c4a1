// Checked arithmetic. A handler that meets a real-arithmetic fault stops at
// that operation with the message the user sees in the error box; 32-bit
// integer arithmetic of the game wraps in two's complement.
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "numbers/Extended.h"
#include "numbers/HandlerError.h"

namespace velmora {

inline constexpr const char* DivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* OngeldigeBewerking = "Invalid floating point operation";
inline constexpr const char* Overloop = "Floating point overflow";

namespace real {

// The rare ends of the checks below, out of line so that the common path of
// every caller stays a few instructions long.
namespace detail {
[[noreturn]] void divideByZero(Extended a);
void checkQuotient(Extended a, Extended q);  // q is not finite
[[noreturn]] void storeFault(Extended x);
[[noreturn]] void wholeFault();

// A whole value has no fraction left, so converting it in the current
// rounding mode (llrint, one fistp) gives it exactly, without the two
// control-word switches of a truncating cast.
inline std::int64_t toInt64(Extended whole) {
  if (!ext::wholeFitsInt64(whole)) [[unlikely]]
    wholeFault();
  return ext::wholeToInt64(whole);
}
}  // namespace detail

// a / b in extended precision: x / 0 raises "Floating point division by
// zero", 0 / 0 "Invalid floating point operation", a quotient of finite values
// beyond the extended range "Floating point overflow".
inline Extended divide(Extended a, Extended b) {
  if (ext::isZero(b)) [[unlikely]]
    detail::divideByZero(a);
  const Extended q = a / b;
  if (!ext::isFinite(q)) [[unlikely]]
    detail::checkQuotient(a, q);
  return q;
}

// base raised to exp; a negative base with a fractional exponent (or any NaN)
// raises "Invalid floating point operation", zero to a negative exponent
// "Floating point division by zero", a result of a finite base beyond the
// extended range "Floating point overflow".
Extended power(Extended base, Extended exp);

// Stores an extended value into a double: beyond the double range (infinity
// included) raises "Floating point overflow"; NaN raises "Invalid floating
// point operation".
inline double store(Extended x) {
  const double d = ext::toDouble(x);
  if (!std::isfinite(d)) [[unlikely]]
    detail::storeFault(x);
  return d;
}

// store(divide(a, b)) for two doubles, the same double and the same errors:
// the extended quotient rounded once more.
double storedQuotient(double a, double b);

// store(power(base, exp)), the same double and the same errors. For the loss
// exponent 1.5 and a base below 1, as a loss ratio has it, it takes a short
// road where that gives the same double (see the definition).
double storedPower(Extended base, Extended exp);

// Round: nearest integer, halves to even. Beyond the signed 64-bit range (or
// NaN) raises "Invalid floating point operation". std::rint rounds in the
// current mode, which the program never changes from nearest with halves to
// even: nearbyint without its care for the inexact flag, which nothing here
// reads, and many times faster.
inline std::int64_t round(Extended x) {
  return detail::toInt64(ext::rint(x));
}

// Trunc: drops the fraction, same range rule as round. truncl switches the
// x87 rounding mode there and back, which costs more than the rest of a loss
// ratio; rounding to nearest and stepping back by one where that went past the
// value gives the same whole number (the step is exact: a value with a
// fraction lies far below 2^64).
inline std::int64_t trunc(Extended x) {
  const Extended r = ext::rint(x);
  if (x >= 0 ? r > x : r < x) return detail::toInt64(x >= 0 ? r - 1 : r + 1);
  return detail::toInt64(r);
}

// Ceil: rounds up, same range rule as round; found from the nearest whole
// number as trunc is.
inline std::int64_t ceil(Extended x) {
  const Extended r = ext::rint(x);
  return detail::toInt64(r < x ? r + 1 : r);
}

}  // namespace real

namespace i32 {

// 32-bit arithmetic that wraps like the game's, without signed overflow.
constexpr std::int32_t wrap(std::int64_t x) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(x)));
}
constexpr std::int32_t add(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t sub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t mul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
constexpr std::int32_t neg(std::int32_t a) {
  return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
}

}  // namespace i32

// A rounded real stored into a 32-bit count keeps its low 32 bits.
inline std::int32_t roundCount(Extended x) {
  return i32::wrap(real::round(x));
}

}  // namespace velmora
