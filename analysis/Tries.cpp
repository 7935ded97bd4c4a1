#include "analysis/Tries.h"

#include <algorithm>
#include <vector>

#include "analysis/Generator.h"

namespace velmora {
namespace {

constexpr std::uint64_t RunsPerChunk = 64;

}  // namespace

std::optional<TriedRuns> tryRuns(const BattleInput& input, int clears, const TypedLuck& luck,
                                 const std::optional<RunCertainty>& certainty,
                                 const RunControl& control, ProgressMeter& meter) {
  if (control.cancelled()) return std::nullopt;
  const int max = std::clamp(clears, 1, MaxAnalysisClears);
  const BattleState begun = begunRun(input);
  if (!certainty) {
    FixedOrFailing fixed(luck);
    bool ended = false;
    try {
      ended = clearsUntilEnd(input, begun, fixed, max, control) > 0;
    } catch (const RunCancelled&) {
      return std::nullopt;
    }
    meter.add(1);
    meter.report();
    return TriedRuns{ended ? 1u : 0u, 1};
  }
  const RunCertainty& z = *certainty;
  FirstError error;
  bool cancelled = false;
  const std::vector<std::uint64_t> ended =
      runTasks(control, z.runs, RunsPerChunk, 1, meter, error, cancelled, std::uint64_t{0},
               [&](std::uint64_t& count, std::uint64_t run) {
                 RunLuck draws(runStart(z.seed, run));
                 if (clearsUntilEnd(input, begun, draws, max, control) > 0) ++count;
               });
  if (cancelled) return std::nullopt;
  if (error.raised()) throw *error.error;
  std::uint64_t total = 0;
  for (std::uint64_t t : ended) total += t;
  meter.report();
  return TriedRuns{total, z.runs};
}

}  // namespace velmora
