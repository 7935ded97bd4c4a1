// Checked arithmetic. A handler that meets a real-arithmetic fault stops at
// that operation with the message the user sees in the error box; 32-bit
// integer arithmetic of the game wraps in two's complement.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmora {

// An error that ends the running handler. what() is the message without the
// full stop that the error box adds.
class HandlerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* DeelDoorNul = "Floating point division by zero";
inline constexpr const char* OngeldigeBewerking = "Invalid floating point operation";
inline constexpr const char* Overloop = "Floating point overflow";

namespace real {

// a / b in extended precision: x / 0 raises "Floating point division by
// zero", 0 / 0 "Invalid floating point operation", a quotient of finite values
// beyond the extended range "Floating point overflow".
long double divide(long double a, long double b);

// base raised to exp; a negative base with a fractional exponent (or any NaN)
// raises "Invalid floating point operation", zero to a negative exponent
// "Floating point division by zero", a result of a finite base beyond the
// extended range "Floating point overflow".
long double power(long double base, long double exp);

// Stores an extended value into a double: beyond the double range (infinity
// included) raises "Floating point overflow"; NaN raises "Invalid floating
// point operation".
double store(long double x);

// Round: nearest integer, halves to even. Beyond the signed 64-bit range (or
// NaN) raises "Invalid floating point operation".
std::int64_t round(long double x);

// Trunc: drops the fraction, same range rule as round.
std::int64_t trunc(long double x);

// Ceil: rounds up, same range rule as round.
std::int64_t ceil(long double x);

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
inline std::int32_t roundCount(long double x) {
  return i32::wrap(real::round(x));
}

}  // namespace velmora
