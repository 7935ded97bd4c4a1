// The script runner in-process, with handlers that fail: errors are results
// that the script prints, and the script goes on.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "form/FormTable.h"
#include "numbers/CheckedArithmetic.h"
#include "script/ScriptRunner.h"

namespace velmora {
namespace {

// Runs scripts against a window in memory and checks the status, the printed output and the fault
// text. The run helper wraps the script and both outputs in string streams and collects what the
// runner leaves there. The button of this window writes a running count to Clear3 and then throws,
// on enter as on click, so a script can read how often the handler ran.
class FailingWindow : public Window {
 public:
  FailingWindow() : Window(formLayout()) {
    const auto fail = [this] {
      setText(control("Clear3"), std::to_string(++runs));
      throw HandlerError(ErrorKind::RealArithmetic, Overloop);
    };
    bindClick("Button2", fail);
    bindEnter("Button2", fail);
  }
  int runs = 0;
};

struct Result {
  int status;
  std::string out, err;
};

// The window is taken by reference, so a test can still inspect it after the script has ended.
Result run(Window& window, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = ScriptRunner(window, out, err).run(in);
  return {status, out.str(), err.str()};
}

TEST(ScriptRunner, PrintsHandlerErrorsAndGoesOn) {
  FailingWindow w;
  // The press fires enter and then click, which gives two errors and a count of 2; the lone click
  // brings it to 3.
  const Result r = run(w, "enter Muur\npress Button2\nget Clear3\nclick Button2\nget Clear3\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "error: Floating point overflow.\n"
            "error: Floating point overflow.\n"
            "2\n"
            "error: Floating point overflow.\n"
            "3\n");
  EXPECT_EQ(r.err, "");
}

TEST(ScriptRunner, StopsAtAFaultWithWhatWasPrintedBefore) {
  FailingWindow w;
  const Result r = run(w, "get Muur\r\n\r\n#x\nset Muur 5\ncheck Button2\nget Muur\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "20\n");
  EXPECT_EQ(r.err, "line 5: Button2 is a button\n");
  EXPECT_EQ(w.control("Muur").text(), "5");
}

TEST(ScriptRunner, NamesEveryKindInItsFaults) {
  const std::pair<const char*, const char*> cases[] = {
      {"set Label19 x", "Label19 is a label"},
      {"click Muur", "Muur is an edit"},
      {"grid CheckBox1", "CheckBox1 is a check box"},
      {"check Button3", "Button3 is a button"},
      {"set StringGrid1", "StringGrid1 is a string grid"},
      {"uncheck Memo1", "Memo1 is a memo"},
      {"dump now", "unexpected text after dump"},
      {"backtab ", "unexpected text after backtab"}};
  for (const auto& [line, message] : cases) {
    FailingWindow w;
    const Result r = run(w, line);
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_EQ(r.err, std::string("line 1: ") + message + "\n") << line;
  }
}

TEST(ScriptRunner, GridPrintsCellsJoinedByTabs) {
  Window w(formLayout());
  StringGrid& grid = *w.control("StringGrid2").grid();
  grid.setCell(1, 0, "Kazerne:");
  grid.setCell(0, 2, "Stack:");
  grid.setCell(3, 2, "1,5");
  const Result r = run(w, "grid StringGrid2\nget StringGrid2");
  // Four cells are joined by three tabs, so the empty middle row prints as three tabs and nothing
  // else.
  EXPECT_EQ(r.out, "rows 3 cols 4\n\tKazerne:\t\t\n\t\t\t\nStack:\t\t\t1,5\nrows=3\n");
}

}  // namespace
}  // namespace velmora
