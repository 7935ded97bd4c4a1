// Extended values and reference results for the tests of the numbers, taken
// from outside our own code: the C library's long double functions where
// Extended is the x87 type, Boost.Multiprecision's conversions and functions
// where it is the software type. A test written with them means
// the same on every platform, whatever long double is there.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "numbers/Extended.h"
#if VELMORA_EXTENDED_SOFT
#include "tests/support/BoostExtended.h"
#endif

namespace velmora::reference {

inline Extended quietNaN() {
  return std::numeric_limits<Extended>::quiet_NaN();
}

#if VELMORA_EXTENDED_SOFT

// A hexadecimal text ("0x1p63", "0x1.8p-2"): the digits into a 64-bit
// mantissa, so the value is exact for up to 16 significant hex digits.
inline Extended readHex(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  text.remove_prefix(2);
  std::uint64_t mantissa = 0;
  int exponent = 0;
  bool fraction = false;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'p' && text[i] != 'P'; ++i) {
    if (text[i] == '.') {
      fraction = true;
      continue;
    }
    const char c = text[i];
    const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    mantissa = mantissa << 4 | static_cast<std::uint64_t>(digit);
    if (fraction) exponent -= 4;
  }
  if (i < text.size()) exponent += std::stoi(std::string(text.substr(i + 1)));
  if (mantissa == 0) return 0;
  while ((mantissa >> 63) == 0) {
    mantissa <<= 1;
    --exponent;
  }
  const Extended value = ext::fromParts(mantissa, exponent);
  return negative ? -value : value;
}

// A decimal text with a dot, correctly rounded.
inline Extended read(std::string_view text) {
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (digits.starts_with("0x") || digits.starts_with("0X")) return readHex(text);
  return fromBoost(BoostExtended(std::string(text)));
}

// printf's "%.*Le": `decimals` digits after the point, exponent "e+NN".
inline std::string scientific(const Extended& value, int decimals) {
  return toBoost(value).str(decimals, std::ios::scientific);
}

inline Extended nearbyInt(const Extended& x) {
  return ext::rint(x);
}
inline Extended trunc(const Extended& x) {
  return fromBoost(boost::multiprecision::trunc(toBoost(x)));
}
inline Extended ceil(const Extended& x) {
  return fromBoost(boost::multiprecision::ceil(toBoost(x)));
}
inline Extended nextUp(const Extended& x) {
  return fromBoost(boost::math::float_next(toBoost(x)));
}
inline bool signBit(const Extended& x) {
  return x.signBit();
}
// A whole value within the 64-bit range as an integer.
inline std::int64_t toInt64(const Extended& x) {
  return toBoost(x).convert_to<std::int64_t>();
}

#else

inline Extended read(std::string_view text) {
  return std::strtold(std::string(text).c_str(), nullptr);
}

inline std::string scientific(long double value, int decimals) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.*Le", decimals, value);
  return buffer;
}

inline long double nearbyInt(long double x) {
  return ::nearbyintl(x);
}
inline long double trunc(long double x) {
  return ::truncl(x);
}
inline long double ceil(long double x) {
  return ::ceill(x);
}
inline long double nextUp(long double x) {
  return ::nextafterl(x, __builtin_huge_vall());
}
inline bool signBit(long double x) {
  return std::signbit(x);
}
inline std::int64_t toInt64(long double x) {
  return static_cast<std::int64_t>(x);
}

#endif

}  // namespace velmora::reference

namespace velmora {

// 0.1_x, 1e4000_x, 0x1p63_x: an extended value as the literal's text says it,
// correctly rounded to the 64-bit mantissa, on every platform (a long double
// literal is a plain double on some).
template <char... Text>
Extended operator""_x() {
  static constexpr char text[] = {Text..., '\0'};
  return reference::read(text);
}

}  // namespace velmora
