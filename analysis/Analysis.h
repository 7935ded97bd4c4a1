// Chances and the army needed: many runs of the engine with a luck per clear
// from each run's own generator, instead of one run at one luck.
//
//   BattleInput (read once, as "Simuleren" reads the window)
//        │
//        v
//   kansen: RUNS random-luck runs ──> clears needed per run ──> counts, percentiles
//           501 first clears, 501 second clears from each ──> exact 1- and 2-clear chances
//   nodig:  ok(n) for counts n of one unit, doubling then halving ──> smallest n
//
// A run is the clear loop of "Simuleren" without its closing steps and
// without the stop rule: it ends when its stop value is 0, or did not end
// after MAX clears. The runs are spread over threads; every result is the
// same for any number of threads. An error inside a run is a HandlerError:
// the one of the first run (in the order each analysis defines) is rethrown.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/Engine.h"
#include "numbers/CheckedArithmetic.h"

namespace velmora {

// How an analysis runs: on how many threads, whether it should stop, and
// where its progress goes.
struct RunControl {
  unsigned threads = 0;  // 0: one per hardware thread
  // Set by anyone at any time; the analysis stops within a few thousand clears.
  const std::atomic<bool>* cancel = nullptr;
  // The share done, 0 to 1, now and then; always called on the calling thread.
  std::function<void(double)> progress;

  bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
};

inline constexpr std::uint32_t MaxAnalysisRuns = 1000000;
inline constexpr int MaxAnalysisClears = 100000;

// The percentiles of kansen, in percent.
inline constexpr std::array<int, 4> ChancesPercentiles{50, 90, 95, 99};

// The 501 lucks a draw can give, -25.0 to 25.0 in tenths.
inline constexpr int LuckCount = 501;
// The luck of v tenths: the double nearest to v / 10.
inline double luckOfTenths(int tenths) {
  return tenths / 10.0;
}
// A draw gives the two ends half as often as every luck between.
inline int luckWeight(int tenths) {
  return tenths == -250 || tenths == 250 ? 1 : 2;
}
inline constexpr int WeightTotal = 1000;

struct ChancesRequest {
  std::uint32_t runs = 10000;
  std::uint64_t seed = 0;
  int max = 100;
};

struct ChancesResult {
  ChancesRequest request;
  // perClears[k - 1]: the runs that ended after exactly k clears, for k from 1
  // to the largest k after which some run ended (empty when none did).
  std::vector<std::uint64_t> perClears;
  std::uint64_t meer = 0;  // the runs that did not end within MAX clears
  // For each of ChancesPercentiles: the smallest k for which the runs that
  // ended within k clears are at least that percent of all; none when no k is.
  std::array<std::optional<int>, ChancesPercentiles.size()> percentiles{};
  std::int64_t exact1 = 0;  // in thousandths: ends after 1 clear
  std::int64_t exact2 = 0;  // in millionths: ends within 2 clears
};

// None when cancelled. Throws the HandlerError of the first run that raised
// one: runs 0 to RUNS - 1, then the exact runs by first luck, each one-clear
// run before its two-clear runs.
std::optional<ChancesResult> kansen(const BattleInput& input, const ChancesRequest& request,
                                    const RunControl& control = {});

// Geluk1 as the fixed luck of `nodig`, or the error that reading it raised.
struct TypedLuck {
  double percent = 0;
  std::optional<HandlerError> error;
};

struct ArmyNeededRequest {
  int unit = Bijl;  // 1..12
  int clears = 1;   // MAX of every run
  // A fixed-luck run when `certainty` is empty, else `runs` random-luck runs
  // of which at least `percent` percent must end.
  TypedLuck luck;
  struct Certainty {
    int percent = 90;
    std::uint32_t runs = 1000;
    std::uint64_t seed = 0;
  };
  std::optional<Certainty> certainty;
};

inline constexpr std::int32_t ArmyNeededLimit = 2147483647;

struct ArmyNeededResult {
  std::optional<std::int32_t> count;  // none: not even ArmyNeededLimit does it
};

// The smallest count n of the unit for which ok(n): 0 when ok(0), else
// doubling from 1 until ok, then halving between the last two tries. None
// when cancelled; throws the HandlerError of the first run in the search's
// order that raised one.
std::optional<ArmyNeededResult> nodig(const BattleInput& input, const ArmyNeededRequest& request,
                                      const RunControl& control = {});

// ok(n) alone, for a count already set in `input`: does the fixed-luck run
// end, or do enough random-luck runs end? None when cancelled.
std::optional<bool> armyNeededOk(const BattleInput& input, const ArmyNeededRequest& request,
                                 const RunControl& control = {});

// --- Pieces of a run, for tests and benchmarks ---------------------------------

// The state every run starts from: the armies settled as beginRun does it,
// once for all runs. Raises what settling raises.
BattleState begunRun(const BattleInput& input);

// The clears after which a run from `begun` (as begunRun left it) ended, or 0
// when it did not end within `max`. Throws RunCancelled when asked to stop.
struct RunCancelled {};
int clearsUntilEnd(const BattleInput& input, const BattleState& begun, LuckSource& luck, int max,
                   const RunControl& control);

}  // namespace velmora
