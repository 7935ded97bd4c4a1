// Number texts: how the window reads and shows integers and reals, and the
// three small number functions every calculation shares. The decimal
// separator is always the comma; nothing here depends on the locale.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/CheckedArithmetic.h"

namespace velmora {

namespace detail {
// The value of an integer text, or NoInteger. A packed result: an optional
// built behind a call goes through memory, which stalls every reader.
inline constexpr std::int64_t NoInteger = INT64_MIN;
std::int64_t integerValue(std::string_view text);
}  // namespace detail

// Integer text: leading spaces, an optional sign, decimal digits or a hex
// number after "$", "x", "X", "0x" or "0X" (up to eight significant digits,
// taken as the 32-bit pattern). Nothing may follow the digits. Empty when the
// text does not parse.
inline std::optional<std::int32_t> parseInteger(std::string_view text) {
  const std::int64_t value = detail::integerValue(text);
  if (value == detail::NoInteger) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// The strict read of the defence filler: a text that does not parse raises
// "'TEXT' is not a valid integer value".
std::int32_t parseIntegerStrict(std::string_view text);

// Real text: leading and trailing spaces, an optional sign, digits with at
// most one decimal comma, an optional exponent. Parsed in extended precision;
// a value beyond even that range gives infinity, which raises "Floating point
// overflow" when it is stored into a double. Empty when the text does not
// parse.
std::optional<Extended> parseReal(std::string_view text);

// Integer to text: plain decimal digits, "-" before a negative value.
std::string formatInteger(std::int64_t value);

// Real to text: rounded to 15 significant digits, fixed notation for 0 and for
// magnitudes from 0.0001 with at most 15 digits before the comma, scientific
// otherwise ("5E-5", "1,5E20"); trailing zeros dropped.
std::string formatReal(Extended value);

// A double to text with exactly `decimals` decimals (0 to 9) and a comma: its
// exact value rounded, halves away from zero ("12,63" for 12.625 exactly). For
// magnitudes below 2^53.
std::string formatFixed(double value, int decimals);

// Rounds to `decimalen` decimals, halves away from zero, on the value as held.
// Inline: an extended argument passed to a call goes through memory.
inline double Afronden(int decimalen, Extended waarde) {
  Extended p = 1;
  for (int d = 0; d < decimalen; ++d) p *= 10;
  for (int d = 0; d > decimalen; --d) p /= 10;
  const Extended half = waarde >= 0 ? 0.5 : -0.5;
  const std::int64_t n = real::trunc(waarde * p + half);
  return real::store(static_cast<Extended>(n) / p);
}

// A copy of the text with every "." among its first six characters replaced
// by ",", so a typed real may use the dot too.
std::string PuntNaarKomma(std::string_view tekst);

}  // namespace velmora
