// nodig: the smallest count of one attacking unit that does the job.
#include "analysis/Analysis.h"
#include "analysis/Tries.h"

namespace velmora {
namespace {

// ok(n) for the count already in `input`.
std::optional<bool> ok(const BattleInput& input, const ArmyNeededRequest& request,
                       const RunControl& control, ProgressMeter& meter) {
  const std::optional<TriedRuns> tried =
      tryRuns(input, request.clears, request.luck, request.certainty, control, meter);
  if (!tried) return std::nullopt;
  return armyNeededDid(request, *tried);
}

}  // namespace

std::optional<bool> armyNeededOk(const BattleInput& input, const ArmyNeededRequest& request,
                                 const RunControl& control) {
  // One try is the whole job here, so the meter's total is the work of a single try.
  ProgressMeter meter(control, triedWork(request.certainty));
  return ok(input, request, control, meter);
}

std::optional<std::int32_t> armyNeededGrowth(std::int32_t hi) {
  if (hi == ArmyNeededLimit) return std::nullopt;
  // Doubling 2^30 would overflow the signed 32-bit count, so the step after it goes to 2^31 - 1;
  // when that fails too, the empty result above ends the search.
  return hi == (std::int32_t{1} << 30) ? ArmyNeededLimit : hi * 2;
}

bool armyNeededDid(const ArmyNeededRequest& request, const TriedRuns& tried) {
  // Without certainty the try is one fixed-luck run, so a single ended run decides it.
  if (!request.certainty) return tried.ended > 0;
  return reaches(tried.ended, tried.runs, request.certainty->percent);
}

std::optional<ArmyNeededResult> nodig(const BattleInput& input, const ArmyNeededRequest& request,
                                      const RunControl& control) {
  // How many tries the search takes depends on its outcomes, so the meter's total is an estimate.
  ProgressMeter meter(control, EstimatedTries * triedWork(request.certainty));
  BattleInput trial = input;
  CountSearch search;
  while (!search.over()) {
    // Only this unit's count changes between tries; the rest of the army stays as the input has
    // it.
    trial.att[request.unit] = search.next();
    const std::optional<TriedRuns> tried =
        tryRuns(trial, request.clears, request.luck, request.certainty, control, meter);
    if (!tried) return std::nullopt;
    // If 5 is the smallest count that does it, the tries are 0, 1, 2, 4, 8, then 6 and 5.
    search.feed(armyNeededDid(request, *tried), armyNeededGrowth);
  }
  return ArmyNeededResult{search.answer()};
}

}  // namespace velmora
