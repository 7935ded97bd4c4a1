// verdediging: the smallest number of defence villages of the build-up under
// "Defence opbouw:" whose stack still stands after the clears asked for.
#include <algorithm>
#include <limits>

#include "analysis/Analysis.h"
#include "analysis/Tries.h"

namespace velmora {
namespace {

// holds(v) for the stack already in `input`; the meter counts the tries.
std::optional<bool> holds(const BattleInput& input, const DefenceNeededRequest& request,
                          const RunControl& control, ProgressMeter& meter) {
  const std::optional<TriedRuns> tried =
      tryRuns(input, request.clears, request.luck, request.certainty, control, meter);
  if (!tried) return std::nullopt;
  return defenceNeededDid(request, *tried);
}

}  // namespace

std::optional<BattleInput> withVillages(const BattleInput& input, const Opbouw& opbouw,
                                        std::int64_t villages) {
  BattleInput trial = input;
  for (std::size_t i = 0; i < opbouw.size(); ++i) {
    const std::int64_t total = villages * opbouw[i];
    if (total < std::numeric_limits<std::int32_t>::min() ||
        total > std::numeric_limits<std::int32_t>::max()) {
      return std::nullopt;
    }
    // A defender's edit reads a count below 0 as 0, as "Simuleren" would
    // read the text "Troepen invullen" writes.
    trial.def[OpbouwEenheden[i]] = static_cast<std::int32_t>(std::max<std::int64_t>(total, 0));
  }
  return trial;
}

std::optional<bool> defenceHolds(const BattleInput& input, const DefenceNeededRequest& request,
                                 const RunControl& control) {
  ProgressMeter meter(control, triedWork(request.certainty));
  return holds(input, request, control, meter);
}

std::optional<std::int32_t> defenceNeededGrowth(const BattleInput& input, const Opbouw& opbouw,
                                                std::int32_t hi) {
  // Twice as many villages would put a count beyond what the defender's
  // edits hold: the search stops before it.
  if (hi == DefenceNeededLimit || !withVillages(input, opbouw, std::int64_t{hi} * 2)) {
    return std::nullopt;
  }
  return hi * 2;
}

bool defenceNeededDid(const DefenceNeededRequest& request, const TriedRuns& tried) {
  const std::uint64_t standing = tried.runs - tried.ended;
  if (!request.certainty) return standing > 0;
  return reaches(standing, tried.runs, request.certainty->percent);
}

std::optional<DefenceNeededResult> verdediging(const BattleInput& input,
                                               const DefenceNeededRequest& request,
                                               const RunControl& control) {
  ProgressMeter meter(control, EstimatedTries * triedWork(request.certainty));
  // Every count the search tries fits the defender's counts: 0, each doubling
  // only once it fits, and every halving lies below a count that did.
  CountSearch search;
  while (!search.over()) {
    const std::optional<bool> held =
        holds(*withVillages(input, request.opbouw, search.next()), request, control, meter);
    if (!held) return std::nullopt;
    search.feed(*held,
                [&](std::int32_t hi) { return defenceNeededGrowth(input, request.opbouw, hi); });
  }
  return DefenceNeededResult{search.answer()};
}

}  // namespace velmora
