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
struct Gelezen {
  T waarde;
  bool zoalsGetypt;  // false when the text gave the default or was clamped
};

// An integer edit: no integer text gives `standaard`; above `hoog` becomes
// `hoog`, then below `laag` becomes `laag`.
struct GetalRegel {
  std::int32_t standaard;
  std::int32_t laag = std::numeric_limits<std::int32_t>::min();
  std::int32_t hoog = std::numeric_limits<std::int32_t>::max();

  Gelezen<std::int32_t> lees(std::string_view tekst) const {
    const std::optional<std::int32_t> getypt = parseInteger(tekst);
    if (!getypt) return {standaard, false};
    std::int32_t waarde = *getypt;
    if (waarde > hoog) waarde = hoog;
    if (waarde < laag) waarde = laag;
    return {waarde, waarde == *getypt};
  }
};

// A real edit, typed with a comma or with a dot in its first six characters.
// A typed value beyond the range of a double raises "Floating point overflow"
// as it is kept.
struct ReeelRegel {
  double standaard;
  double laag = -std::numeric_limits<double>::infinity();
  double hoog = std::numeric_limits<double>::infinity();

  double klem(double waarde) const {
    if (waarde > hoog) waarde = hoog;
    if (waarde < laag) waarde = laag;
    return waarde;
  }

  Gelezen<double> lees(std::string_view tekst) const {
    const std::optional<Extended> getypt = parseReal(PuntNaarKomma(tekst));
    if (!getypt) return {standaard, false};
    const double bewaard = real::store(*getypt);
    const double waarde = klem(bewaard);
    return {waarde, waarde == bewaard};
  }
};

inline constexpr GetalRegel TroepenRegel{0, 0};  // no upper limit
inline constexpr GetalRegel TechRegel{1, 1, 3};
inline constexpr GetalRegel MuurRegel{0, 0, 20};
inline constexpr GetalRegel BoerRegel{30, 1, 30};
// Not the 1500 the field starts with: an unreadable limit means no limit to
// speak of. 0 and negative limits pass unchanged.
inline constexpr GetalRegel LimietRegel{10000};
inline constexpr ReeelRegel MoraalRegel{100, 30, 100};
inline constexpr ReeelRegel GelukRegel{0, -25, 25};  // a drawn luck is clamped too
inline constexpr ReeelRegel DorpenRegel{1};
inline constexpr ReeelRegel SnelheidRegel{1};
inline constexpr ReeelRegel BoerPercRegel{100};

// The share of the stack that the farm limit covers, from the percentage in
// BoerPerc, as "Troepen invullen" takes it.
inline Gelezen<double> BoerderijAandeel(std::string_view tekst) {
  const Gelezen<double> procent = BoerPercRegel.lees(tekst);
  const double aandeel = LimietAandeel(procent.waarde);
  return {aandeel, procent.zoalsGetypt && aandeel == real::store(Extended(procent.waarde) / 100)};
}

}  // namespace velmora
