// A build-time table that cannot be computed stops the simulation before
// either grid or any output edit changes.
#include <gtest/gtest.h>

#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

// A bad input and the error it must raise: before goes in ahead of the good run, while text goes
// into field only for the run that has to fail.
struct ErrorCase {
  const char* name;
  Fields before;  // before both runs
  const char* field;
  const char* text;
  const char* error;
};
void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.name;
}

// Each test takes its case and its world from one tuple, so both worlds are held to the same error
// texts.
class BuildTimeError : public WindowTest,
                       public ::testing::WithParamInterface<std::tuple<ErrorCase, World>> {
 protected:
  // Reads the edits as text, so even a rewrite of the same number in another format would count as
  // a change.
  Texts outputs() {
    Texts all = losses();
    for (const char* name : {"Clear1", "Clear2", "Clear3", "Stack1", "AantalDorp", "Snelheid"}) {
      all.push_back(text(name));
    }
    return all;
  }
};

TEST_P(BuildTimeError, StopsTheRunWithBothGridsUnchanged) {
  const auto& [c, world] = GetParam();
  enterWorld(form, world);
  type(c.before);
  // Fills both grids under the case's own before fields; NoVillagesNoSpeer thus shows that Def1 at
  // 0 alone raises nothing.
  ASSERT_TRUE(simulate(world).empty());
  const Texts resultsBefore = cells(results());
  const Texts timesBefore = cells(buildTimes());

  // A different army too, so that a run that went on would show.
  type("Att3", "7000");
  type(c.field, c.text);
  // Has to follow the typing, because field is itself one of these edits; only what the failing
  // run writes may show up as a difference.
  const Texts outputsBefore = outputs();
  EXPECT_EQ(simulate(world), arithmeticFault(c.error));

  // Still the figures of the first run: neither cleared nor partly filled for the army of 7000.
  EXPECT_EQ(cells(results()), resultsBefore);
  EXPECT_EQ(cells(buildTimes()), timesBefore);
  EXPECT_EQ(outputs(), outputsBefore);
}

// Snelheid 0,004 is not zero as typed but fails just as 0 does, once rounded. 1E30 and 1E-20 can
// be read as doubles; they fail later, when a result is too large to round.
const ErrorCase ErrorCases[] = {
    {"SpeedZero", {}, "Snelheid", "0", "Floating point division by zero."},
    {"SpeedRoundsToZero", {}, "Snelheid", "0,004", "Floating point division by zero."},
    {"NoVillages", {}, "AantalDorp", "0", "Floating point division by zero."},
    {"NoVillagesNoSpeer", {{"Def1", "0"}}, "AantalDorp", "0", "Invalid floating point operation."},
    {"SpeedBeyondRounding", {}, "Snelheid", "1E30", "Invalid floating point operation."},
    {"DaysBeyondRounding", {}, "AantalDorp", "1E-20", "Invalid floating point operation."},
    {"SpeedBeyondDouble", {}, "Snelheid", "1E400", "Floating point overflow."},
};

INSTANTIATE_TEST_SUITE_P(Runs, BuildTimeError,
                         ::testing::Combine(::testing::ValuesIn(ErrorCases),
                                            ::testing::Values(World::Standaard, World::Boog)),
                         [](const auto& info) {
                           // These names become part of the test name, so a new case may use only
                           // letters, digits and underscores.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == World::Boog ? "WithArchers" : "");
                         });

}  // namespace
}  // namespace velmora::test
