// What "Benodigde verdediging" offers and answers, in the words every face
// shows: the clears the stack is to stand, the answer as defence villages of
// the build-up under "Defence opbouw:" and the stack they give, taking that
// stack over into the window, and what an answer was worked out from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/Analysis.h"
#include "form/Form1.h"
#include "planning/DefenceFiller.h"
#include "window/Window.h"

namespace velmora {

// The clears the stack is to stand when the player asks nothing else.
inline constexpr int DefenceNeededClears = 1;

// The build-up's units as the captions under "Defence opbouw:" name them, in
// the build-up's order.
inline constexpr std::array<std::string_view, 4> OpbouwNamen{"Speer", "Zwaard", "Boog", "Zware"};

// The stack of `villages` villages of the build-up, per unit of the build-up:
// what "Troepen invullen" writes into Def1, Def2, Def4 and Def8 for that many
// villages.
std::array<std::int64_t, 4> villageStack(const Opbouw& opbouw, std::int32_t villages);

// "4 dorpen: 4000 Speer, 4000 Zwaard, 2000 Zware" (a unit of which the stack
// gets none is left out), "1 dorp: …", for 0 villages that the stack stands
// without the build-up, or "Niet haalbaar: …" naming what it was to stand.
std::string defenceNeededAnswer(const DefenceNeededRequest& request,
                                const DefenceNeededResult& result);

// What the answer's stack stands: "De stack staat nog na 1 clear met geluk 0."
// or "… na 2 clears in minstens 90 % van 1000 runs (seed 7)."
std::string defenceNeededCondition(const DefenceNeededRequest& request);

// "Overnemen in het venster": the stack of the answer typed into Def1, Def2,
// Def4 and Def8, as the user would type what "Troepen invullen" writes.
// Returns the boxes it raised.
Errors takeOverDefenceNeeded(Window& window, const Opbouw& opbouw, std::int32_t villages);

// What an answer of `verdediging` depends on: the input without the four
// counts the build-up fills (taking the answer over writes them), the
// build-up and, for a fixed-luck run, the luck as typed.
struct DefenceNeededBasis {
  BattleInput input;
  Opbouw opbouw{};
  TypedLuck luck;

  bool operator==(const DefenceNeededBasis& other) const {
    return input == other.input && opbouw == other.opbouw && luck.percent == other.luck.percent &&
           luck.error == other.luck.error;
  }
};

// The basis of an answer from an input and a build-up already read.
DefenceNeededBasis defenceNeededBasisOf(BattleInput input, const Opbouw& opbouw, TypedLuck luck);

// The basis the window gives now; nothing when the window or the build-up
// cannot be read, which gives no answer at all.
std::optional<DefenceNeededBasis> defenceNeededBasis(TForm1& form, bool fixedLuck);

}  // namespace velmora
