// What "Beste leger" offers, checks and answers, in the words every face
// shows: the attacking units it can mix and which of them it ticks at first,
// the farm-space budget and the step it starts with, how many armies a choice
// tries or why it cannot start, the answer beside the army as typed, taking
// the answer over into the window, and what an answer was worked out from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Analysis.h"
#include "form/Form1.h"
#include "window/Window.h"

namespace velmora {

inline constexpr int BestArmyMinUnits = 2;
inline constexpr int BestArmyMaxUnits = 4;
// The clears each army may take when the player asks nothing else.
inline constexpr int BestArmyClears = 100;

struct BestArmyChoice {
  int eenheid;       // 1 to 12
  std::string name;  // as its grid column shows it, without the colon: "Bijl", "LCav."
  bool ticked;       // at first: the window holds some of it, and it is no Scout or Edelman
};

// The units whose attacker edit the window shows, in unit order. Scouts and
// noblemen are never ticked at first: they fight little for their farm
// space, and a mix is worth trying only with units that do.
std::vector<BestArmyChoice> bestArmyChoices(TForm1& form);

// The farm space the window's attackers of `units` take, count times
// BoerderijPlaats as the counts are typed, within 1 to MaxBestArmyFarm: the
// budget to start from, so that the answer is an army of the same size.
std::int32_t bestArmyDefaultFarm(TForm1& form, const std::vector<int>& units);

// About 1 % of the budget, as a divisor of it: of the divisors of `farm` the
// one nearest to farm / 100, the larger of two as near; at least 1.
std::int32_t bestArmyDefaultStep(std::int32_t farm);

// The step once the budget went from `oldFarm` to `newFarm`: a step the
// player left as it started follows the budget, one of their own stays.
std::int32_t bestArmyStepAfter(std::int32_t oldFarm, std::int32_t newFarm, std::int32_t step);

// What a choice of budget, step and units (their count) tries before Start:
// the armies and the line that says so, or why Start is off.
struct BestArmyOffer {
  std::uint64_t armies = 0;  // as bestArmyCount gives it: MaxBestArmies + 1 is "more"
  bool startable = false;
  std::string text;  // "21115 legers om te proberen." or the fault
};
BestArmyOffer bestArmyOffer(std::int32_t farm, std::int32_t step, int units);

// A run of the dialog: the best army, and the army as typed scored the same
// way (one fixed-luck run with the same MAX), so the two can stand side by
// side.
struct BestArmyAnswer {
  BestArmyResult best;
  BestArmyScore typed;
  std::optional<std::string> typedError;  // the box the typed army's run raised, if any
};

// beste for the request on `input`, then the typed army's run. None when
// cancelled; throws what beste throws.
std::optional<BestArmyAnswer> bestArmyRun(const BattleInput& input, const BestArmyRequest& request,
                                          const RunControl& control = {});

struct BestArmyTexts {
  std::string answer;  // "19300 Bijl, 0 LCav., 220 Ram", or "Niet haalbaar: …"
  std::string clears;  // "Aantal clears nodig: 0,89"; empty when not feasible
  std::string typed;   // "Het leger zoals het getypt was: 1,07"
};
BestArmyTexts bestArmyTexts(const BestArmyRequest& request, const BestArmyAnswer& answer);

// "Overnemen in het venster": the answer's counts typed into the attacker
// edits of the request's units, as the user would type them. Returns the
// boxes it raised.
Errors takeOverBestArmy(Window& window, const std::vector<int>& units,
                        const std::vector<std::int32_t>& counts);

// What an answer of `beste` depends on: the input without the counts of the
// units it mixes (taking the answer over writes them) and the luck as typed.
struct BestArmyBasis {
  BattleInput input;
  TypedLuck luck;

  bool operator==(const BestArmyBasis& other) const {
    return input == other.input && luck.percent == other.luck.percent &&
           luck.error == other.luck.error;
  }
};

BestArmyBasis bestArmyBasisOf(BattleInput input, const std::vector<int>& units, TypedLuck luck);
// Nothing when the window cannot be read, which gives no answer at all.
std::optional<BestArmyBasis> bestArmyBasis(TForm1& form, const std::vector<int>& units);

}  // namespace velmora
