// A window with pinned luck for the analysis tests, and velmora-script lines
// run against it in-process.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "form/AnalysisInput.h"
#include "form/Form1.h"
#include "script/ScriptRunner.h"

namespace velmora::test {

struct ScriptUit {
  int status;
  std::string out, err;
};

// Each call makes its own runner, but the form is the caller's and keeps its state, so a second
// script continues where the first ended. threads 0 means one per hardware thread.
inline ScriptUit script(TForm1& form, const std::string& text, unsigned threads = 0) {
  std::istringstream in(text);
  std::ostringstream out, err;
  ScriptRunner runner(form, out, err);
  runner.setThreads(threads);
  const int status = runner.run(in);
  return {status, out.str(), err.str()};
}

class AnalyseVenster : public ::testing::Test {
 protected:
  TForm1 form{20240601};

  void zet(std::string_view naam, std::string_view tekst) {
    form.setText(form.control(naam), tekst);
  }
  void vink(std::string_view naam, bool aan = true) { form.check(form.control(naam), aan); }
  BattleInput invoer() { return analyseInput(form); }
  // Gives every named control's state and value as one string, handy for comparing the window
  // before and after an action.
  std::string dump() { return script(form, "dump\n").out; }
};

}  // namespace velmora::test
