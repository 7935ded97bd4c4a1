// One try of the searches of nodig and verdediging: the runs of one army
// against one stack, with the fixed luck or with RUNS random lucks, and how
// many of them ended. nodig asks that enough end, verdediging that enough do
// not.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "analysis/Analysis.h"
#include "analysis/ParallelRuns.h"

namespace velmora {

// The tries of a search: 0, then 1, 2, 4, ... and the largest count; then
// about 31 halvings.
inline constexpr std::uint64_t EstimatedTries = 64;

// What one try adds to the meter of a search: 1 for a fixed-luck run, else
// one for each of the certainty's runs, so that a search whose every try
// fights a million runs still moves its bar while a try goes.
inline std::uint64_t triedWork(const std::optional<RunCertainty>& certainty) {
  return certainty ? std::max<std::uint64_t>(certainty->runs, 1) : 1;
}

// The runs of one try with MAX = `clears`: one run at `luck` when there is no
// certainty, else the certainty's runs, spread over the threads. The meter
// hears triedWork(certainty) of each try, run by run as they end. None when cancelled; throws the
// HandlerError of the first run that raised one (settling the armies raises in run 0).
std::optional<TriedRuns> tryRuns(const BattleInput& input, int clears, const TypedLuck& luck,
                                 const std::optional<RunCertainty>& certainty,
                                 const RunControl& control, ProgressMeter& meter);

// Whether `count` of the runs is at least `percent` percent of them.
inline bool reaches(std::uint64_t count, std::uint64_t runs, int percent) {
  return count * 100 >= static_cast<std::uint64_t>(percent) * runs;
}

}  // namespace velmora
