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
  // The 501 second clears all meet the wall and the stack the first one left.
  primeClearWork(input, afterFirst);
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

// The error of tasks numbered from 0 in one runTasks call, in the numbers
// of the analysis' order, which start at `first`.
FirstError shifted(FirstError error, std::uint64_t first) {
  if (error.raised()) error.task += first;
  return error;
}

}  // namespace

std::vector<TaskRange> shareTasks(std::uint64_t count, unsigned parts) {
  parts = std::max(parts, 1u);
  std::vector<TaskRange> ranges;
  ranges.reserve(parts);
  std::uint64_t from = 0;
  for (unsigned p = 0; p < parts; ++p) {
    const std::uint64_t size = count / parts + (p < count % parts ? 1 : 0);
    ranges.push_back({from, from + size});
    from += size;
  }
  return ranges;
}

std::vector<ChancesShare> shareChances(std::uint32_t runs, unsigned parts) {
  const std::vector<TaskRange> runRanges = shareTasks(runs, parts);
  // The first lucks from the last part back, so that the parts that take
  // one run more take one first luck fewer.
  std::vector<TaskRange> luckRanges = shareTasks(LuckCount, parts);
  std::vector<ChancesShare> shares;
  for (std::size_t p = 0; p < runRanges.size(); ++p) {
    const TaskRange lucks = luckRanges[runRanges.size() - 1 - p];
    shares.push_back({runRanges[p], lucks, runRanges[p].size() + lucks.size() * ExactWork});
  }
  return shares;
}

std::optional<ChancesPart> kansenPart(const BattleInput& input, const ChancesRequest& request,
                                      TaskRange runs, TaskRange lucks, const RunControl& control) {
  const int max = std::clamp(request.max, 1, MaxAnalysisClears);
  runs.to = std::min<std::uint64_t>(runs.to, request.runs);
  lucks.to = std::min<std::uint64_t>(lucks.to, LuckCount);
  ChancesPart part;
  part.perClears.assign(static_cast<std::size_t>(max) + 1, 0);
  ProgressMeter meter(control, runs.size() + lucks.size() * ExactWork);
  if (runs.size() + lucks.size() == 0) {
    meter.report();
    return part;
  }
  // Settling the armies raises what it raises in every run, so in run 0 first.
  std::optional<BattleState> settled;
  try {
    settled = begunRun(input);
  } catch (const HandlerError& e) {
    part.error = {0, 0, e};
    return part;
  }
  const BattleState& begun = *settled;

  FirstError error;
  bool cancelled = false;
  const RunCounts empty{std::vector<std::uint64_t>(static_cast<std::size_t>(max) + 1, 0)};
  const std::vector<RunCounts> counts =
      runTasks(control, runs.size(), RunsPerChunk, 1, meter, error, cancelled, empty,
               [&](RunCounts& count, std::uint64_t i) {
                 RunLuck luck(runStart(request.seed, runs.from + i));
                 ++count.perClears[static_cast<std::size_t>(
                     clearsUntilEnd(input, begun, luck, max, control))];
               });
  if (cancelled) return std::nullopt;
  part.error = shifted(error, runs.from);
  if (part.error.raised()) return part;
  for (const RunCounts& t : counts) {
    for (std::size_t k = 0; k < part.perClears.size(); ++k) part.perClears[k] += t.perClears[k];
  }

  const std::vector<ExactSums> exactSums =
      runTasks(control, lucks.size(), 1, ExactWork, meter, error, cancelled, ExactSums{},
               [&](ExactSums& sums, std::uint64_t i) {
                 exactForFirstLuck(input, begun, lucks.from + i, sums);
               });
  if (cancelled) return std::nullopt;
  part.error = shifted(error, request.runs + lucks.from);
  for (const ExactSums& s : exactSums) {
    part.exact1 += s.exact1;
    part.exact2 += s.exact2;
  }
  meter.report();
  return part;
}

ChancesResult mergeChances(const ChancesRequest& request, const std::vector<ChancesPart>& parts) {
  FirstError error;
  for (const ChancesPart& part : parts) error.keepFirst(part.error);
  if (error.raised()) throw *error.error;

  const int max = std::clamp(request.max, 1, MaxAnalysisClears);
  ChancesResult result;
  result.request = request;
  result.request.max = max;
  std::vector<std::uint64_t> total(static_cast<std::size_t>(max) + 1, 0);
  for (const ChancesPart& part : parts) {
    for (std::size_t k = 0; k < total.size() && k < part.perClears.size(); ++k) {
      total[k] += part.perClears[k];
    }
    result.exact1 += part.exact1;
    result.exact2 += part.exact2;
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
  return result;
}

std::optional<ChancesResult> kansen(const BattleInput& input, const ChancesRequest& request,
                                    const RunControl& control) {
  const std::optional<ChancesPart> whole =
      kansenPart(input, request, {0, request.runs}, {0, LuckCount}, control);
  if (!whole) return std::nullopt;
  return mergeChances(request, {*whole});
}

}  // namespace velmora
