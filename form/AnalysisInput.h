// What the analysis reads from the window: the input of the "Simuleren" that
// is shown, and Geluk1 as a fixed luck. Reading changes nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/Analysis.h"
#include "form/Form1.h"
#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"
#include "planning/DefenceFiller.h"

namespace velmora {

// Raises what "Simuleren" raises while it reads the window.
inline BattleInput analyseInput(TForm1& form) {
  return form.readBattleInput(form.shownWorld());
}

// Geluk1 as a fixed-luck run reads it; an error in reading it is kept for the
// point of the first clear where the luck is read.
inline TypedLuck typedLuckOrError(TForm1& form) {
  TypedLuck luck;
  try {
    luck.percent = form.typedLuck();
  } catch (const HandlerError& e) {
    luck.error = e;
  }
  return luck;
}

// The build-up of one defence village, DefOp1 to DefOp4 read strictly as
// "Troepen invullen" reads them: a text that does not parse raises its
// error.
inline Opbouw typedBuildUp(TForm1& form) {
  Opbouw opbouw{};
  for (int n = 1; n <= 4; ++n) {
    opbouw[static_cast<std::size_t>(n - 1)] = parseIntegerStrict(form.control("DefOp", n).text());
  }
  return opbouw;
}

// What a result of the analysis was worked out from, as the window holds it
// now; nothing when the window cannot be read, which gives no result at all.
// A result whose basis the window no longer gives is stale.
inline std::optional<BattleInput> analysisBasis(TForm1& form) {
  try {
    return analyseInput(form);
  } catch (const HandlerError&) {
    return std::nullopt;
  }
}

// What an answer of `nodig` for unit `unit` depends on: the input without
// the unit's own count (taking the answer over writes it) and, for a
// fixed-luck run, the luck as typed.
struct ArmyNeededBasis {
  BattleInput input;
  TypedLuck luck;

  bool operator==(const ArmyNeededBasis& other) const {
    return input == other.input && luck.percent == other.luck.percent &&
           luck.error == other.luck.error;
  }
};

// The basis of an answer for `unit` from an input already read.
inline ArmyNeededBasis armyNeededBasisOf(BattleInput input, int unit, TypedLuck luck) {
  input.att[static_cast<std::size_t>(unit)] = 0;
  return {std::move(input), std::move(luck)};
}

inline std::optional<ArmyNeededBasis> armyNeededBasis(TForm1& form, int unit, bool fixedLuck) {
  std::optional<BattleInput> input = analysisBasis(form);
  if (!input) return std::nullopt;
  return armyNeededBasisOf(std::move(*input), unit,
                           fixedLuck ? typedLuckOrError(form) : TypedLuck{});
}

// Att1 to Att12: the attacker counts whose unit `nodig` can vary; 0 for any
// other name.
inline int attackerUnit(std::string_view name) {
  for (int u = 1; u <= AantalEenheden; ++u) {
    if (name.size() > 3 && name.substr(0, 3) == "Att" && name.substr(3) == std::to_string(u)) {
      return u;
    }
  }
  return 0;
}

}  // namespace velmora
