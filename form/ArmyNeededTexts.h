// What "Benodigd leger" offers and answers, in the words every face shows:
// the attacking units it can count (those whose column the window shows),
// the caption of the fixed luck, and the answer sentence.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Analysis.h"
#include "window/Window.h"

namespace velmora {

struct AttackerUnit {
  int eenheid;       // 1 to 12
  std::string name;  // as its grid column shows it, without the colon: "Bijl", "LCav."
};

// The units whose attacker edit the window shows, in unit order.
std::vector<AttackerUnit> armyNeededUnits(const Window& window);

// The name of unit `eenheid` (1 to 12) as the answer gives it.
std::string unitName(int eenheid);

// "Vast geluk, zoals getypt: 0": the luck a fixed-luck run reads, as typed.
std::string fixedLuckCaption(const Window& window);

// How the runs of a search went: "1 clear met geluk 25" for a fixed luck
// (the luck the run read, clamped), "2 clears in minstens 90 % van 1000 runs
// (seed 7)" with certainty.
std::string clearsAndLuck(int clears, const std::optional<RunCertainty>& certainty,
                          const TypedLuck& luck);

// "Minstens 8757 Bijl: 1 clear met geluk 0", or "Niet haalbaar: …" when not
// even ArmyNeededLimit of the unit does it. A fixed-luck answer names the
// luck the run read (clamped), a certain one its percent, runs and seed.
std::string armyNeededAnswer(const ArmyNeededRequest& request, const ArmyNeededResult& result);

// "Overnemen in het venster": the answer's count typed into the unit's
// attacker edit, as the user would type it. Returns the boxes it raised.
Errors takeOverArmyNeeded(Window& window, int eenheid, std::int32_t count);

}  // namespace velmora
