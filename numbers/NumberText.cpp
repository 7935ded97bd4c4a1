// Integer texts, integer display and the three shared number functions. Real
// texts are read and shown in ReeleTekst.cpp.
#include "numbers/NumberText.h"

#include <charconv>
#include <cmath>

#include "numbers/CheckedArithmetic.h"

namespace velmora {

namespace {

constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Up to eight significant hex digits spell a 32-bit pattern; leading zeros
// are free.
std::optional<std::uint32_t> hexPattern(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t pattern = 0;
  int significant = 0;
  for (char c : digits) {
    const int v = hexValue(c);
    if (v < 0) return std::nullopt;
    if (pattern == 0 && v == 0) continue;
    if (++significant > 8) return std::nullopt;
    pattern = pattern << 4 | static_cast<std::uint32_t>(v);
  }
  return pattern;
}

// Decimal digits as a magnitude; anything beyond 2^31 is out of range for
// either sign, so the magnitude stops growing there.
std::optional<std::int64_t> decimalMagnitude(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  constexpr std::int64_t limit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (char c : digits) {
    if (!isDigit(c)) return std::nullopt;
    if (magnitude <= limit) magnitude = magnitude * 10 + (c - '0');
  }
  return magnitude;
}

// The digits after a hex prefix ("$", "x", "X", "0x", "0X"); nothing for a
// decimal text.
std::optional<std::string_view> hexDigits(std::string_view rest) {
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
    return rest.substr(1);
  if (rest.starts_with("0x") || rest.starts_with("0X")) return rest.substr(2);
  return std::nullopt;
}

}  // namespace

namespace detail {

std::int64_t integerValue(std::string_view text) {
  // Nearly every text read is a count of a few plain digits; nine of them
  // never leave the 32-bit range.
  if (!text.empty() && text.size() <= 9) {
    std::int32_t value = 0;
    std::size_t k = 0;
    for (; k < text.size() && isDigit(text[k]); ++k) value = value * 10 + (text[k] - '0');
    if (k == text.size()) return value;
  }

  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  const std::string_view rest = text.substr(i);
  if (const auto hex = hexDigits(rest)) {
    const auto pattern = hexPattern(*hex);
    if (!pattern) return NoInteger;
    const auto value = static_cast<std::int32_t>(*pattern);
    return negative ? i32::neg(value) : value;
  }
  const auto magnitude = decimalMagnitude(rest);
  if (!magnitude) return NoInteger;
  const std::int64_t value = negative ? -*magnitude : *magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return NoInteger;
  return value;
}

}  // namespace detail

std::int32_t parseIntegerStrict(std::string_view text) {
  const auto value = parseInteger(text);
  // The error box shows the message as a C string: the text is named up to a
  // NUL byte, so the message never ends inside it.
  const std::string_view named = text.substr(0, text.find('\0'));
  if (!value) {
    throw HandlerError(ErrorKind::Conversion,
                       "'" + std::string(named) + "' is not a valid integer value");
  }
  return *value;
}

std::string formatFixed(double value, int decimals) {
  const bool negative = value < 0;
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  // |value| = mantissa × 2^shift exactly; times 10^decimals in 128 bits.
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int shift = exponent - 53;
  std::uint64_t scale = 1;
  for (int d = 0; d < decimals; ++d) scale *= 10;
  const std::uint64_t low32 = (mantissa & 0xFFFFFFFFu) * scale;
  const std::uint64_t high32 = (mantissa >> 32) * scale;
  std::uint64_t lo = (high32 << 32) + low32;
  std::uint64_t hi = (high32 >> 32) + (lo < low32 ? 1 : 0);
  std::uint64_t whole = 0;
  if (shift >= 0) {
    whole = lo << shift;  // within 2^53 × 10^decimals: no bit leaves the low half
  } else if (const int right = -shift; right < 128) {
    // The bits below the point go; the highest of them rounds up, a half
    // included.
    const auto bit = [&](int at) { return at < 64 ? (lo >> at) & 1 : (hi >> (at - 64)) & 1; };
    const bool up = bit(right - 1) != 0;
    if (right >= 64) {
      whole = hi >> (right - 64);
    } else {
      whole = (lo >> right) | (right == 0 ? 0 : hi << (64 - right));
    }
    whole += up ? 1 : 0;
  }
  std::string digits = std::to_string(whole);
  if (digits.size() <= static_cast<std::size_t>(decimals)) {
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  }
  if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), ",");
  return negative ? "-" + digits : digits;
}

std::string formatInteger(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string PuntNaarKomma(std::string_view tekst) {
  std::string result(tekst);
  for (std::size_t i = 0; i < result.size() && i < 6; ++i)
    if (result[i] == '.') result[i] = ',';
  return result;
}

}  // namespace velmora
