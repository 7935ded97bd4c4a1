// Chances, the army and the defence needed, and the best army: many runs of
// the engine, with a luck per clear from each run's own generator or at the
// typed luck, instead of one run at one luck.
//
//   BattleInput (read once, as "Simuleren" reads the window)
//        │
//        v
//   kansen: RUNS random-luck runs ──> clears needed per run ──> counts, percentiles
//           501 first clears, 501 second clears from each ──> exact 1- and 2-clear chances
//   nodig:  ok(n) for counts n of one unit, doubling then halving ──> smallest n
//   verdediging: holds(v) for v defence villages of the build-up, doubling
//           then halving ──> smallest v
//   beste:  one fixed-luck run per mix of units for a farm-space budget, scored
//           as "Aantal clears nodig" ──> the first of the best mixes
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
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "battle/Engine.h"
#include "numbers/CheckedArithmetic.h"
#include "planning/DefenceFiller.h"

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

// The first error of some numbered tasks: the lowest task that raised one,
// and within it the lowest step (a task that fights several runs in order
// says which one failed); an analysis rethrows the first of all.
struct FirstError {
  std::uint64_t task = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t step = 0;
  std::optional<HandlerError> error;

  bool raised() const { return task != std::numeric_limits<std::uint64_t>::max(); }
  bool before(const FirstError& other) const {
    return task != other.task ? task < other.task : step < other.step;
  }
  void keepFirst(const FirstError& other) {
    if (other.raised() && other.before(*this)) *this = other;
  }
};

// The tasks [from, to) of an analysis, in its order.
struct TaskRange {
  std::uint64_t from = 0;
  std::uint64_t to = 0;

  std::uint64_t size() const { return to > from ? to - from : 0; }
};

// `count` tasks shared out among `parts` ranges of sizes that differ by one
// at most, the larger first; a range is empty when there are more parts than
// tasks.
std::vector<TaskRange> shareTasks(std::uint64_t count, unsigned parts);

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

// --- kansen in parts, for a face that spreads the runs over workers that
// share no memory (the page's): each part counts some of the runs and of the
// exact first lucks, and the parts added up are kansen's result -------------

// Errors come in kansen's order: its tasks are the runs 0 to RUNS - 1, then
// the first lucks as RUNS + their index (0 to LuckCount - 1), the one-clear
// run step 0 and the two-clear run of second luck k step k + 1.
struct ChancesPart {
  // [k]: the part's runs that ended after k clears, [0]: those that did not
  // end within MAX; MAX + 1 entries.
  std::vector<std::uint64_t> perClears;
  std::int64_t exact1 = 0;  // the weights as ChancesResult sums them
  std::int64_t exact2 = 0;
  FirstError error;  // the part's first; its counts do not count then
};

// The runs `runs` and the first lucks `lucks` (0 to LuckCount - 1) of kansen.
// None when cancelled.
std::optional<ChancesPart> kansenPart(const BattleInput& input, const ChancesRequest& request,
                                      TaskRange runs, TaskRange lucks,
                                      const RunControl& control = {});

// kansen's result from parts that between them hold every run and every
// first luck once, in any order; throws the first error of all.
ChancesResult mergeChances(const ChancesRequest& request, const std::vector<ChancesPart>& parts);

// What each of `parts` parts of kansen takes: a share of the runs and of the
// first lucks, and its work in runs of about two clears, so that the parts'
// progress adds up to the whole's.
struct ChancesShare {
  TaskRange runs;
  TaskRange lucks;
  std::uint64_t work = 0;
};
std::vector<ChancesShare> shareChances(std::uint32_t runs, unsigned parts);

// Geluk1 as the fixed luck of `nodig`, or the error that reading it raised.
struct TypedLuck {
  double percent = 0;
  std::optional<HandlerError> error;
};

// How sure a search must be: of `runs` random-luck runs with seed `seed`, at
// least `percent` percent must do what the search asks.
struct RunCertainty {
  int percent = 90;
  std::uint32_t runs = 1000;
  std::uint64_t seed = 0;
};

// One try of a search: how many of its runs ended.
struct TriedRuns {
  std::uint64_t ended = 0;
  std::uint64_t runs = 0;
};

// Some of the runs of one try with certainty, by run number: how many of
// them ended within `clears`, and the first error among them.
struct TriesPart {
  std::uint64_t ended = 0;
  FirstError error;
};
// None when cancelled.
std::optional<TriesPart> tryRunsPart(const BattleInput& input, int clears,
                                     const RunCertainty& certainty, TaskRange runs,
                                     const RunControl& control = {});
// The try from parts that between them hold each of its runs once; throws
// the first error of all.
TriedRuns mergeTries(const RunCertainty& certainty, const std::vector<TriesPart>& parts);

// The search of nodig and verdediging, one try at a time, so that a face
// which runs each try elsewhere follows the same rule: 0 first; when that
// does not do it, 1, doubling until a try does it; then halving between the
// last two tries. The answer is the smallest count tried that did it.
struct CountSearch {
  enum class Phase : std::uint8_t { Zero, Doubling, Halving, Found, NotFound };
  // The count doubling goes to after `hi`; none where the search gives up.
  using Growth = std::function<std::optional<std::int32_t>(std::int32_t hi)>;

  Phase phase = Phase::Zero;
  std::int32_t lo = 0;
  std::int32_t hi = 0;
  std::uint64_t tries = 0;  // fed so far

  bool over() const { return phase == Phase::Found || phase == Phase::NotFound; }
  // The count to try; only while not over.
  std::int32_t next() const;
  // What the try of next() said: whether it did what the search asks.
  void feed(bool did, const Growth& grow);
  // Once over: the count, none when no count tried did it.
  std::optional<std::int32_t> answer() const;
};

struct ArmyNeededRequest {
  int unit = Bijl;  // 1..12
  int clears = 1;   // MAX of every run
  // A fixed-luck run when `certainty` is empty, else `runs` random-luck runs
  // of which at least `percent` percent must end.
  TypedLuck luck;
  using Certainty = RunCertainty;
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

// How nodig's counts grow: doubling, and the largest count after 2^30.
std::optional<std::int32_t> armyNeededGrowth(std::int32_t hi);
// Whether a try of nodig did it: the fixed-luck run ended, or enough runs.
bool armyNeededDid(const ArmyNeededRequest& request, const TriedRuns& tried);

// ok(n) alone, for a count already set in `input`: does the fixed-luck run
// end, or do enough random-luck runs end? None when cancelled.
std::optional<bool> armyNeededOk(const BattleInput& input, const ArmyNeededRequest& request,
                                 const RunControl& control = {});

// --- verdediging: the defence villages that make the stack hold --------------

struct DefenceNeededRequest {
  // Speer, Zwaard, Boog and Zware of one village, as "Troepen invullen" reads
  // DefOp1 to DefOp4.
  Opbouw opbouw{};
  int clears = 1;  // MAX of every run
  // A fixed-luck run when `certainty` is empty, else `runs` random-luck runs
  // of which at least `percent` percent must not end.
  TypedLuck luck;
  std::optional<RunCertainty> certainty;
};

// The search doubles up to this many villages at most.
inline constexpr std::int32_t DefenceNeededLimit = std::int32_t{1} << 30;

struct DefenceNeededResult {
  // None: no count of villages tried holds, or the next would not fit the
  // defender's counts.
  std::optional<std::int32_t> villages;
};

// The input with the stack of `villages` villages of the build-up: Def1,
// Def2, Def4 and Def8 as their edits read the decimal texts of the products
// (below 0 is 0); every other field as it is. None when a product lies
// outside the 32-bit counts.
std::optional<BattleInput> withVillages(const BattleInput& input, const Opbouw& opbouw,
                                        std::int64_t villages);

// The smallest count v of villages for which holds(v): 0 when holds(0),
// else doubling from 1 until it holds, then halving between the last two
// tries. None when cancelled; throws the HandlerError of the first run in
// the search's order that raised one.
std::optional<DefenceNeededResult> verdediging(const BattleInput& input,
                                               const DefenceNeededRequest& request,
                                               const RunControl& control = {});

// How verdediging's villages grow: doubling while the stack fits the
// defender's counts and DefenceNeededLimit.
std::optional<std::int32_t> defenceNeededGrowth(const BattleInput& input, const Opbouw& opbouw,
                                                std::int32_t hi);
// Whether a try of verdediging held: the fixed-luck run did not end, or
// enough runs did not.
bool defenceNeededDid(const DefenceNeededRequest& request, const TriedRuns& tried);

// holds(v) alone, for a stack already set in `input`: is the stack still
// standing after the fixed-luck run, or after enough random-luck runs? None
// when cancelled.
std::optional<bool> defenceHolds(const BattleInput& input, const DefenceNeededRequest& request,
                                 const RunControl& control = {});

// --- beste: the best mix of attacking units for a farm-space budget ---------

inline constexpr std::int32_t MaxBestArmyFarm = 1000000;
inline constexpr std::uint64_t MaxBestArmies = 1000000;

struct BestArmyRequest {
  std::int32_t farm = 1;   // the budget of farm space, 1 to MaxBestArmyFarm
  std::int32_t step = 1;   // a divisor of `farm`: each unit gets whole steps of it
  int max = 100;           // MAX of every run
  std::vector<int> units;  // the attacker units of the mix (1..12), in the order given
  TypedLuck luck;          // the fixed luck of every run
};

// The candidates: the ways to share `steps` steps among `units` units, the
// binomial coefficient of steps + units - 1 over units - 1; saturated at
// MaxBestArmies + 1, so "more than MaxBestArmies" can be told.
std::uint64_t bestArmyCount(std::int64_t steps, int units);

// The steps of each unit in candidate `index`: the first unit from all the
// steps down to none, and for each of its counts the rest in the same order.
std::vector<std::int64_t> bestArmySteps(std::int64_t steps, int units, std::uint64_t index);

// How a candidate's run did, as "Aantal clears nodig" scores it: the clears it
// ended after, then the farm space lost in the last clear (VerliesGrootte) as
// a share of the army's farm space (ClearGrootte, 1 when it was 0).
struct BestArmyScore {
  int clears = 0;  // 0: the run did not end
  std::int32_t verlies = 0;
  std::int32_t plaats = 1;
  double aantalClears = 0;  // Clear3: Afronden(2, verlies / plaats + clears) - 1

  // Ended before not ended, then fewer clears, then the smaller share,
  // compared exactly.
  bool betterThan(const BestArmyScore& other) const;
};

struct BestArmy {
  std::uint64_t index = 0;           // the candidate, in the order above
  std::vector<std::int32_t> counts;  // per unit of the request, in its order
  BestArmyScore score;
};

struct BestArmyResult {
  std::optional<BestArmy> army;  // none: no candidate's run ended
};

// The first of the best candidates, each army being the input with the
// edits of the request's units holding (k × step) div BoerderijPlaats for k
// of its steps. The request is as velmora-script takes it: 2 to 4 distinct
// units and at most MaxBestArmies candidates. None when cancelled; throws the
// HandlerError of the first candidate, in their order, whose run raised one.
std::optional<BestArmyResult> beste(const BattleInput& input, const BestArmyRequest& request,
                                    const RunControl& control = {});

// beste in parts, for a face whose workers share no memory: each part runs
// the candidates of a range of indices and keeps the first of its best; the
// first of the parts' best, by score then lowest index, is beste's army.
// Errors come by candidate index.
struct BestArmyPart {
  std::optional<std::uint64_t> index;  // none: no run of the part ended
  BestArmyScore score;
  FirstError error;
};

// How many candidates beste runs for the request, unsaturated.
std::uint64_t bestArmyCandidates(const BestArmyRequest& request);
// None when cancelled.
std::optional<BestArmyPart> bestePart(const BattleInput& input, const BestArmyRequest& request,
                                      TaskRange candidates, const RunControl& control = {});
// beste's result from parts that between them hold every candidate once, in
// any order; throws the first error of all.
BestArmyResult mergeBest(const BestArmyRequest& request, const std::vector<BestArmyPart>& parts);

// The score of one candidate's run, for an army already set in `input`.
BestArmyScore bestArmyScore(const BattleInput& input, const BestArmyRequest& request);

// --- Pieces of a run, for tests and benchmarks ---------------------------------

// The state every run starts from: the armies settled as beginRun does it,
// once for all runs. Raises what settling raises.
BattleState begunRun(const BattleInput& input);

// The clears after which a run from `begun` (as begunRun left it) ended, or 0
// when it did not end within `max`. Throws RunCancelled when asked to stop.
struct RunCancelled {};
int clearsUntilEnd(const BattleInput& input, const BattleState& begun, LuckSource& luck, int max,
                   const RunControl& control);
// The same on `state` itself, which the run leaves as its last clear left it.
int fightUntilEnd(const BattleInput& input, BattleState& state, LuckSource& luck, int max,
                  const RunControl& control);

}  // namespace velmora
