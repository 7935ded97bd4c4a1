// beste: of every mix of the named units that spends a farm-space budget in
// whole steps, the one whose fixed-luck run clears the stack in the fewest
// clears, counted as "Aantal clears nodig" counts them.
#include <algorithm>
#include <limits>

#include "analysis/Analysis.h"
#include "analysis/Generator.h"
#include "analysis/ParallelRuns.h"

namespace velmora {
namespace {

// Candidates per chunk: each is one run of a clear or two, so a chunk is
// short enough to answer a cancel at once and to spread a few hundred
// candidates over the threads.
constexpr std::uint64_t ArmiesPerChunk = 32;

// The binomial coefficient of n over k, saturated at the largest 64-bit
// value. Each step's value is itself a binomial coefficient, so every
// division is exact.
std::uint64_t binomial(std::uint64_t n, std::uint64_t k) {
  if (k > n) return 0;
  k = std::min(k, n - k);
  constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 1;
  for (std::uint64_t i = 1; i <= k; ++i) {
    const std::uint64_t factor = n - k + i;
    if (value > most / factor) return most;
    value = value * factor / i;
  }
  return value;
}

// The ways to share `steps` steps among `parts` units. They are also the
// mixes of `parts` units over more steps in which the first unit leaves at
// most `steps` of them to the others.
std::uint64_t mixes(std::int64_t steps, int parts) {
  return binomial(static_cast<std::uint64_t>(steps) + static_cast<std::uint64_t>(parts) - 1,
                  static_cast<std::uint64_t>(parts) - 1);
}

struct Best {
  std::optional<std::uint64_t> index;  // none: no run ended yet
  BestArmyScore score;

  // The first of the best: a better score, or as good and earlier.
  void offer(std::uint64_t candidate, const BestArmyScore& other) {
    if (other.clears == 0) return;
    if (!index || other.betterThan(score) || (!score.betterThan(other) && candidate < *index)) {
      index = candidate;
      score = other;
    }
  }
};

BestArmyScore scoreOf(const BattleInput& input, const TypedLuck& typed, int max,
                      const RunControl& control) {
  BattleState state = begunRun(input);
  FixedOrFailing luck(typed);
  const int clears = fightUntilEnd(input, state, luck, max, control);
  if (clears == 0) return {};
  // The closing steps of "Simuleren", with nothing written.
  ClearObserver nobody;
  closeRun(input, state, nobody);
  return {clears, state.VerliesGrootte, state.ClearGrootte, state.AantalClears};
}

// The counts of a candidate: each unit's steps of farm space in whole units.
std::vector<std::int32_t> countsOf(const BestArmyRequest& request,
                                   const std::vector<std::int64_t>& steps) {
  std::vector<std::int32_t> counts(steps.size());
  for (std::size_t u = 0; u < steps.size(); ++u) {
    counts[u] =
        static_cast<std::int32_t>(steps[u] * request.step / BoerderijPlaats[request.units[u]]);
  }
  return counts;
}

}  // namespace

bool BestArmyScore::betterThan(const BestArmyScore& other) const {
  if (clears == 0) return false;
  if (other.clears == 0) return true;
  if (clears != other.clears) return clears < other.clears;
  // verlies / plaats against other.verlies / other.plaats, in whole numbers.
  // A farm space that wrapped below 0 turns both signs, so that the
  // comparison stays that of the shares.
  std::int64_t v = verlies, c = plaats, w = other.verlies, d = other.plaats;
  if (c < 0) v = -v, c = -c;
  if (d < 0) w = -w, d = -d;
  return v * d < w * c;
}

std::uint64_t bestArmyCount(std::int64_t steps, int units) {
  if (steps < 0 || units < 1) return 0;
  return std::min(mixes(steps, units), MaxBestArmies + 1);
}

std::vector<std::int64_t> bestArmySteps(std::int64_t steps, int units, std::uint64_t index) {
  std::vector<std::int64_t> mix(static_cast<std::size_t>(std::max(units, 0)), 0);
  if (mix.empty()) return mix;
  std::int64_t rest = steps;
  for (int p = 0; p + 1 < units; ++p) {
    const int parts = units - p;
    // The unit leaves the fewest steps j to the others for which the mixes
    // leaving at most j reach past the index; those leaving fewer come first.
    std::int64_t low = 0, high = rest;
    while (low < high) {
      const std::int64_t j = low + (high - low) / 2;
      if (mixes(j, parts) > index) {
        high = j;
      } else {
        low = j + 1;
      }
    }
    if (low > 0) index -= mixes(low - 1, parts);
    mix[static_cast<std::size_t>(p)] = rest - low;
    rest = low;
  }
  mix.back() = rest;
  return mix;
}

BestArmyScore bestArmyScore(const BattleInput& input, const BestArmyRequest& request) {
  return scoreOf(input, request.luck, std::clamp(request.max, 1, MaxAnalysisClears), {});
}

std::uint64_t bestArmyCandidates(const BestArmyRequest& request) {
  const int units = static_cast<int>(request.units.size());
  const std::int64_t steps = request.step > 0 ? request.farm / request.step : 0;
  return units > 0 ? mixes(steps, units) : 0;
}

std::optional<BestArmyPart> bestePart(const BattleInput& input, const BestArmyRequest& request,
                                      TaskRange candidates, const RunControl& control) {
  const int max = std::clamp(request.max, 1, MaxAnalysisClears);
  const int units = static_cast<int>(request.units.size());
  const std::int64_t steps = request.step > 0 ? request.farm / request.step : 0;
  candidates.to = std::min(candidates.to, bestArmyCandidates(request));

  ProgressMeter meter(control, candidates.size());
  FirstError error;
  bool cancelled = false;
  const std::vector<Best> bests =
      runTasks(control, candidates.size(), ArmiesPerChunk, 1, meter, error, cancelled, Best{},
               [&](Best& best, std::uint64_t i) {
                 const std::uint64_t index = candidates.from + i;
                 const std::vector<std::int32_t> counts =
                     countsOf(request, bestArmySteps(steps, units, index));
                 BattleInput trial = input;
                 for (int u = 0; u < units; ++u) {
                   trial.att[request.units[static_cast<std::size_t>(u)]] =
                       counts[static_cast<std::size_t>(u)];
                 }
                 best.offer(index, scoreOf(trial, request.luck, max, control));
               });
  if (cancelled) return std::nullopt;
  BestArmyPart part;
  if (error.raised()) {
    part.error = error;
    part.error.task += candidates.from;
    return part;
  }
  // Each thread kept the first of its best; the first of theirs is the
  // first of all, whichever thread took which chunk.
  Best first;
  for (const Best& b : bests) {
    if (b.index) first.offer(*b.index, b.score);
  }
  part.index = first.index;
  part.score = first.score;
  meter.report();
  return part;
}

BestArmyResult mergeBest(const BestArmyRequest& request, const std::vector<BestArmyPart>& parts) {
  FirstError error;
  Best first;
  for (const BestArmyPart& part : parts) {
    error.keepFirst(part.error);
    if (part.index) first.offer(*part.index, part.score);
  }
  if (error.raised()) throw *error.error;
  if (!first.index) return BestArmyResult{};
  const int units = static_cast<int>(request.units.size());
  const std::int64_t steps = request.step > 0 ? request.farm / request.step : 0;
  return BestArmyResult{BestArmy{
      *first.index, countsOf(request, bestArmySteps(steps, units, *first.index)), first.score}};
}

std::optional<BestArmyResult> beste(const BattleInput& input, const BestArmyRequest& request,
                                    const RunControl& control) {
  const std::optional<BestArmyPart> whole =
      bestePart(input, request, {0, bestArmyCandidates(request)}, control);
  if (!whole) return std::nullopt;
  return mergeBest(request, {*whole});
}

}  // namespace velmora
