#include <algorithm>

#include "analysis/Analysis.h"
#include "analysis/Generator.h"
#include "analysis/ParallelRuns.h"
#include "analysis/PlatformThreads.h"
#include "battle/Luck.h"
#include "numbers/NumberText.h"

namespace velmora {

double luckOfDraw(std::uint64_t x) {
  const double r = static_cast<double>(x >> 11) * 0x1.0p-53;
  return GelukBegrensd(GelukUitTrekking(r));
}

unsigned threadCount(const RunControl& control) {
  if (!platform::HasThreads) return 1;  // a pinned number changes no figure
  if (control.threads > 0) return control.threads;
  return platform::hardwareThreads();
}

BattleState begunRun(const BattleInput& input) {
  BattleState state;
  ClearObserver nobody;  // the analysis watches nothing
  beginRun(input, state, nobody);
  return state;
}

int clearsUntilEnd(const BattleInput& input, const BattleState& begun, LuckSource& luck, int max,
                   const RunControl& control) {
  BattleState state = begun;
  return fightUntilEnd(input, state, luck, max, control);
}

int fightUntilEnd(const BattleInput& input, BattleState& state, LuckSource& luck, int max,
                  const RunControl& control) {
  ClearObserver nobody;  // the analysis watches nothing
  // A long run looks at the cancel flag now and then, not at every clear.
  constexpr int CancelCheckEvery = 1024;
  for (int clear = 1; clear <= max; ++clear) {
    if (clear % CancelCheckEvery == 0 && control.cancelled()) throw RunCancelled{};
    if (fightClear(input, state, luck, nobody) == 0) return clear;
  }
  return 0;
}

}  // namespace velmora
