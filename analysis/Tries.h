// One try of the searches of nodig and verdediging: the runs of one army
// against one stack, with the fixed luck or with RUNS random lucks, and how
// many of them ended. nodig asks that enough end, verdediging that enough do
// not.
#pragma once

#include <cstdint>
#include <optional>

#include "analysis/Analysis.h"
#include "analysis/ParallelRuns.h"

namespace velmora {

struct TriedRuns {
  std::uint64_t ended = 0;
  std::uint64_t runs = 0;
};

// The tries of a search: 0, then 1, 2, 4, ... and the largest count; then
// about 31 halvings.
inline constexpr std::uint64_t EstimatedTries = 64;

// The runs of one try with MAX = `clears`: one run at `luck` when there is no
// certainty, else the certainty's runs, spread over the threads. The meter
// counts the tries. None when cancelled; throws the HandlerError of the first
// run that raised one (settling the armies raises in run 0).
std::optional<TriedRuns> tryRuns(const BattleInput& input, int clears, const TypedLuck& luck,
                                 const std::optional<RunCertainty>& certainty,
                                 const RunControl& control, ProgressMeter& meter);

// Whether `count` of the runs is at least `percent` percent of them.
inline bool reaches(std::uint64_t count, std::uint64_t runs, int percent) {
  return count * 100 >= static_cast<std::uint64_t>(percent) * runs;
}

}  // namespace velmora
