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
constexpr std::uint64_t GeschatteStappen = 64;

class FixedOrFailing final : public LuckSource {
 public:
  explicit FixedOrFailing(const VasteGeluk& geluk) : geluk_(geluk) {}
  // Geluk1 is read where the first clear reads its luck, so an error before
  // that point in the clear comes first.
  double draw() override {
    if (geluk_.fout) throw *geluk_.fout;
    return geluk_.percent;
  }

 private:
  const VasteGeluk& geluk_;
};

BattleState begin(const BattleInput& input) {
  BattleState state;
  ClearObserver niemand;
  beginRun(input, state, niemand);
  return state;
}

// ok(n) for the count already in `input`; the meter counts the tries.
std::optional<bool> ok(const BattleInput& input, const NodigVraag& vraag, const RunControl& control,
                       ProgressMeter& meter) {
  if (control.cancelled()) return std::nullopt;
  const int max = std::clamp(vraag.clears, 1, MaxAnalyseClears);
  const BattleState begun = begin(input);
  if (!vraag.zekerheid) {
    FixedOrFailing geluk(vraag.geluk);
    bool geeindigd = false;
    try {
      geeindigd = clearsUntilEnd(input, begun, geluk, max, control) > 0;
    } catch (const RunCancelled&) {
      return std::nullopt;
    }
    meter.add(1);
    meter.report();
    return geeindigd;
  }
  const NodigVraag::Zekerheid& z = *vraag.zekerheid;
  FirstError fout;
  bool cancelled = false;
  const RunControl stil;  // the tries are the progress, not the runs
  ProgressMeter binnen(stil, 1);
  const std::vector<std::uint64_t> geeindigd =
      runTasks(control, z.runs, RunsPerChunk, 1, binnen, fout, cancelled, std::uint64_t{0},
               [&](std::uint64_t& telling, std::uint64_t run) {
                 RunLuck luck(runStart(z.seed, run));
                 if (clearsUntilEnd(input, begun, luck, max, control) > 0) ++telling;
               });
  if (cancelled) return std::nullopt;
  if (fout.raised()) throw *fout.error;
  std::uint64_t totaal = 0;
  for (std::uint64_t t : geeindigd) totaal += t;
  meter.add(1);
  meter.report();
  return totaal * 100 >= static_cast<std::uint64_t>(z.percent) * z.runs;
}

}  // namespace

std::optional<bool> nodigOk(const BattleInput& input, const NodigVraag& vraag,
                            const RunControl& control) {
  ProgressMeter meter(control, 1);
  return ok(input, vraag, control, meter);
}

std::optional<NodigUitkomst> nodig(const BattleInput& input, const NodigVraag& vraag,
                                   const RunControl& control) {
  ProgressMeter meter(control, GeschatteStappen);
  BattleInput probeer = input;
  const auto okVoor = [&](std::int32_t n) {
    probeer.att[vraag.eenheid] = n;
    return ok(probeer, vraag, control, meter);
  };

  const std::optional<bool> nul = okVoor(0);
  if (!nul) return std::nullopt;
  if (*nul) return NodigUitkomst{0};

  std::int32_t lo = 0;
  std::int32_t hi = 1;
  for (;;) {
    const std::optional<bool> goed = okVoor(hi);
    if (!goed) return std::nullopt;
    if (*goed) break;
    if (hi == NodigGrens) return NodigUitkomst{std::nullopt};
    lo = hi;
    hi = hi == (std::int32_t{1} << 30) ? NodigGrens : hi * 2;
  }
  while (hi - lo > 1) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    const std::optional<bool> goed = okVoor(mid);
    if (!goed) return std::nullopt;
    (*goed ? hi : lo) = mid;
  }
  return NodigUitkomst{hi};
}

}  // namespace velmora
