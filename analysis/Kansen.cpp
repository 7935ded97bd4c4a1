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

struct Telling {
  std::vector<std::uint64_t> perClears;  // [k]: ended after k clears; [0]: did not end
};

struct ExactSom {
  std::int64_t exact1 = 0;
  std::int64_t exact2 = 0;
};

BattleState begin(const BattleInput& input) {
  BattleState state;
  ClearObserver niemand;
  beginRun(input, state, niemand);
  return state;
}

// One first luck (v1 = `index` - 250 tenths): its one-clear run, and when
// that does not end, its 501 two-clear runs, each from a copy of the state
// after the first clear.
void exactVoorGeluk(const BattleInput& input, const BattleState& begun, std::uint64_t index,
                    ExactSom& som) {
  ClearObserver niemand;
  const int v1 = static_cast<int>(index) - 250;
  const std::int64_t w1 = gelukGewicht(v1);
  BattleState eerste = begun;
  FixedLuck geluk1(gelukVanTienden(v1));
  if (fightClear(input, eerste, geluk1, niemand) == 0) {
    som.exact1 += w1;
    som.exact2 += w1 * GewichtTotaal;
    return;
  }
  std::int64_t tweede = 0;
  for (int k = 0; k < AantalGelukken; ++k) {
    const int v2 = k - 250;
    BattleState state = eerste;
    FixedLuck geluk2(gelukVanTienden(v2));
    try {
      if (fightClear(input, state, geluk2, niemand) == 0) tweede += gelukGewicht(v2);
    } catch (const HandlerError& e) {
      throw TaskError{static_cast<std::uint64_t>(k) + 1, e};
    }
  }
  som.exact2 += w1 * tweede;
}

}  // namespace

std::optional<KansenUitkomst> kansen(const BattleInput& input, const KansenVraag& vraag,
                                     const RunControl& control) {
  const int max = std::clamp(vraag.max, 1, MaxAnalyseClears);
  // Settling the armies raises what it raises in every run, so in run 0 first.
  const BattleState begun = begin(input);

  ProgressMeter meter(control, vraag.runs + AantalGelukken * ExactWork);
  FirstError fout;
  bool cancelled = false;
  const Telling leeg{std::vector<std::uint64_t>(static_cast<std::size_t>(max) + 1, 0)};
  const std::vector<Telling> tellingen =
      runTasks(control, vraag.runs, RunsPerChunk, 1, meter, fout, cancelled, leeg,
               [&](Telling& telling, std::uint64_t run) {
                 RunLuck luck(runStart(vraag.seed, run));
                 ++telling.perClears[static_cast<std::size_t>(
                     clearsUntilEnd(input, begun, luck, max, control))];
               });
  if (cancelled) return std::nullopt;
  if (fout.raised()) throw *fout.error;

  const std::vector<ExactSom> sommen = runTasks(
      control, AantalGelukken, 1, ExactWork, meter, fout, cancelled, ExactSom{},
      [&](ExactSom& som, std::uint64_t index) { exactVoorGeluk(input, begun, index, som); });
  if (cancelled) return std::nullopt;
  if (fout.raised()) throw *fout.error;

  KansenUitkomst uit;
  uit.vraag = vraag;
  uit.vraag.max = max;
  std::vector<std::uint64_t> totaal(static_cast<std::size_t>(max) + 1, 0);
  for (const Telling& t : tellingen) {
    for (std::size_t k = 0; k < totaal.size(); ++k) totaal[k] += t.perClears[k];
  }
  uit.meer = totaal[0];
  std::size_t laatste = totaal.size() - 1;
  while (laatste > 0 && totaal[laatste] == 0) --laatste;
  uit.perClears.assign(totaal.begin() + 1,
                       totaal.begin() + static_cast<std::ptrdiff_t>(laatste) + 1);

  for (std::size_t q = 0; q < KansenPercentielen.size(); ++q) {
    const std::uint64_t nodigTal = static_cast<std::uint64_t>(KansenPercentielen[q]) * vraag.runs;
    std::uint64_t binnen = 0;
    for (std::size_t k = 0; k < uit.perClears.size(); ++k) {
      binnen += uit.perClears[k];
      if (binnen * 100 >= nodigTal) {
        uit.percentielen[q] = static_cast<int>(k) + 1;
        break;
      }
    }
  }
  for (const ExactSom& s : sommen) {
    uit.exact1 += s.exact1;
    uit.exact2 += s.exact2;
  }
  return uit;
}

}  // namespace velmora
