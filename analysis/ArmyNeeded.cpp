// nodig: the smallest count of one attacking unit that does the job.
#include <algorithm>

#include "analysis/Analysis.h"
#include "analysis/Generator.h"
#include "analysis/ParallelRuns.h"

namespace velmora {
namespace {

constexpr std::uint64_t RunsPerChunk = 64;

// The tries of the search: 0, then 1, 2, 4, ... 2^30 and the largest count;
// then about 31 halvings.
constexpr std::uint64_t EstimatedTries = 64;

class FixedOrFailing final : public LuckSource {
 public:
  explicit FixedOrFailing(const TypedLuck& luck) : luck_(luck) {}
  // Geluk1 is read where the first clear reads its luck, so an error before
  // that point in the clear comes first.
  double draw() override {
    if (luck_.error) throw *luck_.error;
    return luck_.percent;
  }

 private:
  const TypedLuck& luck_;
};

// ok(n) for the count already in `input`; the meter counts the tries.
std::optional<bool> ok(const BattleInput& input, const ArmyNeededRequest& request,
                       const RunControl& control, ProgressMeter& meter) {
  if (control.cancelled()) return std::nullopt;
  const int max = std::clamp(request.clears, 1, MaxAnalysisClears);
  const BattleState begun = begunRun(input);
  if (!request.certainty) {
    FixedOrFailing luck(request.luck);
    bool ended = false;
    try {
      ended = clearsUntilEnd(input, begun, luck, max, control) > 0;
    } catch (const RunCancelled&) {
      return std::nullopt;
    }
    meter.add(1);
    meter.report();
    return ended;
  }
  const ArmyNeededRequest::Certainty& z = *request.certainty;
  FirstError error;
  bool cancelled = false;
  const RunControl silent;  // the tries are the progress, not the runs
  ProgressMeter inner(silent, 1);
  const std::vector<std::uint64_t> ended =
      runTasks(control, z.runs, RunsPerChunk, 1, inner, error, cancelled, std::uint64_t{0},
               [&](std::uint64_t& count, std::uint64_t run) {
                 RunLuck luck(runStart(z.seed, run));
                 if (clearsUntilEnd(input, begun, luck, max, control) > 0) ++count;
               });
  if (cancelled) return std::nullopt;
  if (error.raised()) throw *error.error;
  std::uint64_t total = 0;
  for (std::uint64_t t : ended) total += t;
  meter.add(1);
  meter.report();
  return total * 100 >= static_cast<std::uint64_t>(z.percent) * z.runs;
}

}  // namespace

std::optional<bool> armyNeededOk(const BattleInput& input, const ArmyNeededRequest& request,
                                 const RunControl& control) {
  ProgressMeter meter(control, 1);
  return ok(input, request, control, meter);
}

std::optional<ArmyNeededResult> nodig(const BattleInput& input, const ArmyNeededRequest& request,
                                      const RunControl& control) {
  ProgressMeter meter(control, EstimatedTries);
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
