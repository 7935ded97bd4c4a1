// How each edit's text becomes a number: the default for a text that is no
// number and the range the game allows. The readers take their numbers
// through these rules, and the window's input hints ask the same rules
// whether a text is read as typed, so the two can never disagree.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"
#include "planning/DefenceFiller.h"

namespace velmora {

// A number read from a text, and whether it is the number the text spells.
template <typename T>
struct ReadNumber {
  T value;
  bool asTyped;  // false when the text gave the default or was clamped
};

// An integer edit: no integer text gives `fallback`; above `high` becomes
// `high`, then below `low` becomes `low`.
struct IntegerRule {
  std::int32_t fallback;
  std::int32_t low = std::numeric_limits<std::int32_t>::min();
  std::int32_t high = std::numeric_limits<std::int32_t>::max();

  ReadNumber<std::int32_t> read(std::string_view text) const {
    const std::optional<std::int32_t> typed = parseInteger(text);
    if (!typed) return {fallback, false};
    std::int32_t value = *typed;
    if (value > high) value = high;
    if (value < low) value = low;
    return {value, value == *typed};
  }
};

// A real edit, typed with a comma or with a dot in its first six characters.
// A typed value beyond the range of a double raises "Floating point overflow"
// as it is kept.
struct RealRule {
  double fallback;
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();

  double clamp(double value) const {
    if (value > high) value = high;
    if (value < low) value = low;
    return value;
  }

  ReadNumber<double> read(std::string_view text) const {
    const std::optional<Extended> typed = parseReal(PuntNaarKomma(text));
    if (!typed) return {fallback, false};
    const double stored = real::store(*typed);
    const double value = clamp(stored);
    return {value, value == stored};
  }
};

inline constexpr IntegerRule TroepenRule{0, 0};  // no upper limit
inline constexpr IntegerRule TechRule{1, 1, 3};
inline constexpr IntegerRule MuurRule{0, 0, 20};
inline constexpr IntegerRule BoerRule{30, 1, 30};
// Not the 1500 the field starts with: an unreadable limit means no limit to
// speak of. 0 and negative limits pass unchanged.
inline constexpr IntegerRule LimietRule{10000};
inline constexpr RealRule MoraalRule{100, 30, 100};
inline constexpr RealRule GelukRule{0, -25, 25};  // a drawn luck is clamped too
inline constexpr RealRule DorpenRule{1};
inline constexpr RealRule SnelheidRule{1};
inline constexpr RealRule BoerPercRule{100};

// The share of the stack that the farm limit covers, from the percentage in
// BoerPerc, as "Troepen invullen" takes it.
inline ReadNumber<double> BoerderijAandeel(std::string_view text) {
  const ReadNumber<double> percent = BoerPercRule.read(text);
  const double share = LimietAandeel(percent.value);
  return {share, percent.asTyped && share == real::store(Extended(percent.value) / 100)};
}

}  // namespace velmora
