/*
 * Fights the runs of one try and counts how many end within the clears allowed. Without certainty
 * that is one run at the typed luck; with it, the runs are spread over the threads, each drawing
 * from the stream of its own number. The same runs can also be fought in separate ranges, whose
 * errors travel inside the parts until mergeTries adds up the counts or throws.
 */
#include "analysis/Tries.h"

#include <algorithm>
#include <vector>

#include "analysis/Generator.h"

namespace velmora {
namespace {

constexpr std::uint64_t RunsPerChunk = 64;

// The runs `runs` of a try with certainty, from the state `begun`.
std::optional<TriesPart> triesIn(const BattleInput& input, int max, const BattleState& begun,
                                 const RunCertainty& z, TaskRange runs, const RunControl& control,
                                 ProgressMeter& meter) {
  FirstError error;
  bool cancelled = false;
  const std::vector<std::uint64_t> ended =
      runTasks(control, runs.size(), RunsPerChunk, 1, meter, error, cancelled, std::uint64_t{0},
               [&](std::uint64_t& count, std::uint64_t i) {
                 // The stream follows the run's number in the whole try, not its place in the
                 // range, so splitting the runs differently changes no luck.
                 RunLuck draws(runStart(z.seed, runs.from + i));
                 if (clearsUntilEnd(input, begun, draws, max, control) > 0) ++count;
               });
  if (cancelled) return std::nullopt;
  TriesPart part;
  if (error.raised()) {
    part.error = error;
    // runTasks counts from 0 within the range: task 3 of a range from 1000 is run 1003. Errors of
    // different parts can only be ordered by that number.
    part.error.task += runs.from;
    return part;
  }
  for (std::uint64_t t : ended) part.ended += t;
  return part;
}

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
  const std::optional<TriesPart> part = triesIn(input, max, begun, z, {0, z.runs}, control, meter);
  if (!part) return std::nullopt;
  if (part->error.raised()) throw *part->error.error;
  // During the runs only the calling thread reports, after its own chunks, so this shows what
  // other threads finished last.
  meter.report();
  return TriedRuns{part->ended, z.runs};
}

std::optional<TriesPart> tryRunsPart(const BattleInput& input, int clears,
                                     const RunCertainty& certainty, TaskRange runs,
                                     const RunControl& control) {
  runs.to = std::min<std::uint64_t>(runs.to, certainty.runs);
  ProgressMeter meter(control, runs.size());
  if (runs.size() == 0) {
    meter.report();
    return TriesPart{};
  }
  std::optional<BattleState> begun;
  try {
    begun = begunRun(input);
  } catch (const HandlerError& e) {
    TriesPart part;
    part.error = {0, 0, e};  // settling the armies raises in run 0
    return part;
  }
  const std::optional<TriesPart> part = triesIn(input, std::clamp(clears, 1, MaxAnalysisClears),
                                                *begun, certainty, runs, control, meter);
  meter.report();
  return part;
}

// The parts must cover each run exactly once: the total comes from the certainty, so a range left
// out would count as runs that did not end.
TriedRuns mergeTries(const RunCertainty& certainty, const std::vector<TriesPart>& parts) {
  FirstError error;
  TriedRuns tried{0, certainty.runs};
  for (const TriesPart& part : parts) {
    error.keepFirst(part.error);
    tried.ended += part.ended;
  }
  if (error.raised()) throw *error.error;
  return tried;
}

}  // namespace velmora
