// "Nieuw" gives the window as it opens: every input, switch, result, grid
// row and the focus, whatever was typed, ticked and run before.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "form/Form1.h"
#include "script/ScriptRunner.h"

namespace velmora {
namespace {

std::string windowOf(TForm1& form, const std::string& script = "") {
  std::istringstream in(script + "focus\ndump\ngrid StringGrid1\ngrid StringGrid2\n");
  std::ostringstream out, err;
  ScriptRunner(form, out, err).run(in);
  return out.str();
}

TEST(StartAnew, GivesTheWindowAsItOpens) {
  TForm1 opening(1), used(1);
  const std::string fresh = windowOf(opening);
  windowOf(used,
           "check CheckBox4\ncheck CheckBox6\ncheck CheckBox8\nset Att3 9000\nset Muur 5\n"
           "click Button1\ntab\ntab\nset DefOp1 100\nclick Button3\n");
  ASSERT_NE(windowOf(used), fresh);
  used.startAnew();
  EXPECT_EQ(windowOf(used), fresh);
  EXPECT_EQ(used.resultsAge(), TForm1::ResultsAge::None);
  // The window works on as a fresh one does.
  EXPECT_EQ(windowOf(used, "click Button2\n"), windowOf(opening, "click Button2\n"));
}

}  // namespace
}  // namespace velmora
