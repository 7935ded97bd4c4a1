// kansen: how many clears an attack needs when every clear draws its luck.
#include <algorithm>

#include "analysis/Analysis.h"
#include "analysis/Generator.h"
#include "analysis/ParallelRuns.h"

namespace velmora {
namespace {

// Runs per chunk: small enough to spread a few thousand runs over the threads
// and to answer a cancel quickly, large enough that taking a chunk costs nothing.
constexpr std::uint64_t RunsPerChunk = 256;
// What one first luck of the exact part costs, in runs of about two clears.
constexpr std::uint64_t ExactWork = 250;

struct RunCounts {
  std::vector<std::uint64_t> perClears;  // [k]: ended after k clears; [0]: did not end
};

struct ExactSums {
  std::int64_t exact1 = 0;
  std::int64_t exact2 = 0;
};

// One first luck (v1 = `index` - 250 tenths): its one-clear run, and when
// that does not end, its 501 two-clear runs, each from a copy of the state
// after the first clear.
void exactForFirstLuck(const BattleInput& input, const BattleState& begun, std::uint64_t index,
                       ExactSums& sums) {
  ClearObserver nobody;
  const int v1 = static_cast<int>(index) - 250;
  const std::int64_t w1 = luckWeight(v1);
  BattleState afterFirst = begun;
  FixedLuck firstLuck(luckOfTenths(v1));
  if (fightClear(input, afterFirst, firstLuck, nobody) == 0) {
    sums.exact1 += w1;
    sums.exact2 += w1 * WeightTotal;
    return;
  }
  // The 501 second clears all meet the wall the first one left.
  primeWallWork(input, afterFirst);
  std::int64_t secondWeights = 0;
  for (int k = 0; k < LuckCount; ++k) {
    const int v2 = k - 250;
    BattleState state = afterFirst;
    FixedLuck secondLuck(luckOfTenths(v2));
    try {
      if (fightClear(input, state, secondLuck, nobody) == 0) secondWeights += luckWeight(v2);
    } catch (const HandlerError& e) {
      throw TaskError{static_cast<std::uint64_t>(k) + 1, e};
    }
  }
  sums.exact2 += w1 * secondWeights;
}

}  // namespace

std::optional<ChancesResult> kansen(const BattleInput& input, const ChancesRequest& request,
                                    const RunControl& control) {
  const int max = std::clamp(request.max, 1, MaxAnalysisClears);
  // Settling the armies raises what it raises in every run, so in run 0 first.
  const BattleState begun = begunRun(input);

  ProgressMeter meter(control, request.runs + LuckCount * ExactWork);
  FirstError error;
  bool cancelled = false;
  const RunCounts empty{std::vector<std::uint64_t>(static_cast<std::size_t>(max) + 1, 0)};
  const std::vector<RunCounts> counts =
      runTasks(control, request.runs, RunsPerChunk, 1, meter, error, cancelled, empty,
               [&](RunCounts& count, std::uint64_t run) {
                 RunLuck luck(runStart(request.seed, run));
                 ++count.perClears[static_cast<std::size_t>(
                     clearsUntilEnd(input, begun, luck, max, control))];
               });
  if (cancelled) return std::nullopt;
  if (error.raised()) throw *error.error;

  const std::vector<ExactSums> exactSums = runTasks(
      control, LuckCount, 1, ExactWork, meter, error, cancelled, ExactSums{},
      [&](ExactSums& sums, std::uint64_t index) { exactForFirstLuck(input, begun, index, sums); });
  if (cancelled) return std::nullopt;
  if (error.raised()) throw *error.error;

  ChancesResult result;
  result.request = request;
  result.request.max = max;
  std::vector<std::uint64_t> total(static_cast<std::size_t>(max) + 1, 0);
  for (const RunCounts& t : counts) {
    for (std::size_t k = 0; k < total.size(); ++k) total[k] += t.perClears[k];
  }
  result.meer = total[0];
  std::size_t last = total.size() - 1;
  while (last > 0 && total[last] == 0) --last;
  result.perClears.assign(total.begin() + 1, total.begin() + static_cast<std::ptrdiff_t>(last) + 1);

  for (std::size_t q = 0; q < ChancesPercentiles.size(); ++q) {
    const std::uint64_t needed = static_cast<std::uint64_t>(ChancesPercentiles[q]) * request.runs;
    std::uint64_t within = 0;
    for (std::size_t k = 0; k < result.perClears.size(); ++k) {
      within += result.perClears[k];
      if (within * 100 >= needed) {
        result.percentiles[q] = static_cast<int>(k) + 1;
        break;
      }
    }
  }
  for (const ExactSums& s : exactSums) {
    result.exact1 += s.exact1;
    result.exact2 += s.exact2;
  }
  return result;
}

}  // namespace velmora
