// The analysis tests' window: a WindowTest that reads its window as the
// analyses do, and velmora-script lines run against it in-process.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Analysis.h"
#include "form/AnalysisInput.h"
#include "script/ScriptRunner.h"
#include "tests/support/WindowTest.h"

namespace velmora::test {

struct ScriptResult {
  int status;
  std::string out, err;
};

inline ScriptResult script(TForm1& form, const std::string& text, unsigned threads = 0) {
  std::istringstream in(text);
  std::ostringstream out, err;
  ScriptRunner runner(form, out, err);
  runner.setThreads(threads);
  const int status = runner.run(in);
  return {status, out.str(), err.str()};
}

// A "Beste leger" question: `farm` farm space in steps of `step` over the
// mix of `units`, at most `max` clears a run.
inline BestArmyRequest bestMix(std::int32_t farm, std::int32_t step, int max,
                               std::vector<int> units) {
  BestArmyRequest request;
  request.farm = farm;
  request.step = step;
  request.max = max;
  request.units = std::move(units);
  return request;
}

class AnalysisTest : public WindowTest {
 protected:
  BattleInput readInput() { return analyseInput(form); }
  std::string dump() { return script(form, "dump\n").out; }
};

}  // namespace velmora::test
