// The analysis tests' window: a WindowTest that reads its window as the
// analyses do, and velmora-script lines run against it in-process.
#pragma once

#include <sstream>
#include <string>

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

class AnalysisTest : public WindowTest {
 protected:
  BattleInput readInput() { return analyseInput(form); }
  std::string dump() { return script(form, "dump\n").out; }
};

}  // namespace velmora::test
