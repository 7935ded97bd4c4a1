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
  if (!request.certainty) return tried->ended > 0;
  return reaches(tried->ended, tried->runs, request.certainty->percent);
}

}  // namespace

std::optional<bool> armyNeededOk(const BattleInput& input, const ArmyNeededRequest& request,
                                 const RunControl& control) {
  ProgressMeter meter(control, triedWork(request.certainty));
  return ok(input, request, control, meter);
}

std::optional<ArmyNeededResult> nodig(const BattleInput& input, const ArmyNeededRequest& request,
                                      const RunControl& control) {
  ProgressMeter meter(control, EstimatedTries * triedWork(request.certainty));
  BattleInput trial = input;
  const auto okFor = [&](std::int32_t n) {
    trial.att[request.unit] = n;
    return ok(trial, request, control, meter);
  };

  const std::optional<bool> zero = okFor(0);
  if (!zero) return std::nullopt;
  if (*zero) return ArmyNeededResult{0};

  std::int32_t lo = 0;
  std::int32_t hi = 1;
  for (;;) {
    const std::optional<bool> done = okFor(hi);
    if (!done) return std::nullopt;
    if (*done) break;
    if (hi == ArmyNeededLimit) return ArmyNeededResult{std::nullopt};
    lo = hi;
    hi = hi == (std::int32_t{1} << 30) ? ArmyNeededLimit : hi * 2;
  }
  while (hi - lo > 1) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    const std::optional<bool> done = okFor(mid);
    if (!done) return std::nullopt;
    (*done ? hi : lo) = mid;
  }
  return ArmyNeededResult{hi};
}

}  // namespace velmora
