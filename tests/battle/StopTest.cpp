// A run that would never end stops: after a clear that changes nothing while
// the luck is fixed, or after clear 100000. What the window shows of such a
// run, in both worlds; which clear each rule stops at is the engine's table.
#include <gtest/gtest.h>

#include "numbers/NumberText.h"
#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

struct StopCase {
  const char* name;
  World world;
  Fields fields;
  std::vector<const char*> ticks;  // besides "Met boog" for the world with archers
  const char* error;
  const char* clear3;
  int clears;  // rows of the run
};
void PrintTo(const StopCase& c, std::ostream* os) {
  *os << c.name;
}

class Stop : public WindowTest, public ::testing::WithParamInterface<StopCase> {};

// The rows so far stay, each a clear of the same run: the luck within its
// bounds, the stack never growing nor beaten; the error says why; no input changes.
TEST_P(Stop, ShowsTheRowsSoFarAndSaysWhy) {
  const StopCase& c = GetParam();
  enterWorld(form, c.world);
  for (const char* box : c.ticks) tick(box);
  type(c.fields);
  const EditTexts before = editTexts();

  // A stop is a result: every face shows it as information, not as a fault.
  EXPECT_EQ(simulate(c.world), (Errors{{ErrorKind::Information, c.error}}));

  EXPECT_EQ(text("Clear3"), c.clear3);
  ASSERT_EQ(results().rowCount(), c.clears + 2);
  EXPECT_EQ(results().cell(0, c.clears), std::to_string(c.clears));
  EXPECT_EQ(row(c.clears + 1), Texts(17, ""));
  std::int64_t stack = std::stoll(text("Stack1"));
  for (int r = 1; r <= c.clears; ++r) {
    const auto luck = parseReal(results().cell(14, r));
    ASSERT_TRUE(luck.has_value()) << "row " << r;
    ASSERT_GE(*luck, -25) << "row " << r;
    ASSERT_LE(*luck, 25) << "row " << r;
    const std::int64_t left = std::stoll(std::string(results().cell(15, r)));
    ASSERT_LE(left, stack) << "row " << r;
    ASSERT_GT(left, 0) << "row " << r;  // the stack is never beaten
    stack = left;
  }
  if (form.control("CheckBox7").checked()) {
    EXPECT_EQ(text("Geluk1"), results().cell(14, c.clears));
  }
  expectUnchanged(before, simulationWrites());
}

const char* const NeverBeaten =
    "Clear 1 verandert niets meer: deze aanval verslaat de stack nooit.";
const char* const WallStays =
    "Clear 1 verandert niets meer: met deze aanval gaat de muur nooit omlaag.";
const char* const StackStands = "Gestopt na 100000 clears: de stack is nog niet verslagen.";
const char* const WallStillUp = "Gestopt na 100000 clears: de muur is nog niet omlaag.";
const char* const Infinite = "\u221e";
const char* const Capped = "> 100000";
constexpr World Standard = World::Standaard;
constexpr World Archers = World::Boog;

// No attack at all meets a level-20 wall: not one defender falls.
const Fields NoArmy{{"Att3", "0"}, {"Att6", "0"}, {"Att9", "0"}};
const Fields ScoutsOnly{{"Att3", "0"}, {"Att6", "0"}, {"Att9", "0"},  {"Att5", "100"},
                        {"Def1", "0"}, {"Def8", "0"}, {"Def5", "150"}};
// So strong that it loses no rams: between stacks the wall never falls.
const Fields NoRamLost{{"Att3", "10000000"}};
// About one Speer a clear against a million.
const Fields OneSpeerAClear{
    {"Att3", "100"}, {"Att6", "0"}, {"Att9", "0"}, {"Def1", "1000000"}, {"Def8", "0"}};
const Fields NoRams{{"Att9", "0"}};

const StopCase StopCases[] = {
    {"EmptyArmy", Standard, NoArmy, {}, NeverBeaten, Infinite, 1},
    {"EmptyArmyWithArchers", Archers, NoArmy, {}, NeverBeaten, Infinite, 1},
    {"ScoutsAgainstScouts", Standard, ScoutsOnly, {}, NeverBeaten, Infinite, 1},
    {"ScoutsAgainstScoutsWithArchers", Archers, ScoutsOnly, {}, NeverBeaten, Infinite, 1},
    {"TussenStacksNoRamFalls", Standard, NoRamLost, {"CheckBox12"}, WallStays, Infinite, 1},
    {"TussenStacksNoRams", Standard, NoRams, {"CheckBox12"}, WallStays, Infinite, 1},
    {"TussenStacksNoRamsWithArchers", Archers, NoRams, {"CheckBox12"}, WallStays, Infinite, 1},
    {"Cap", Standard, OneSpeerAClear, {}, StackStands, Capped, 100000},
    {"CapWithArchers", Archers, OneSpeerAClear, {}, StackStands, Capped, 100000},
    // Random luck never stalls: a later draw might change something.
    {"CapRandomLuck", Standard, OneSpeerAClear, {"CheckBox7"}, StackStands, Capped, 100000},
    {"CapRandomLuckWithArchers",
     Archers,
     OneSpeerAClear,
     {"CheckBox7"},
     StackStands,
     Capped,
     100000},
    {"CapTussenStacksRandomLuck",
     Standard,
     NoRams,
     {"CheckBox12", "CheckBox7"},
     WallStillUp,
     Capped,
     100000},
};

INSTANTIATE_TEST_SUITE_P(Runs, Stop, ::testing::ValuesIn(StopCases),
                         [](const auto& info) { return std::string(info.param.name); });

class StoppedRun : public WindowTest {};

// The closing steps run before the stop is reported.
TEST_F(StoppedRun, StillShowsTheLastClearsLosses) {
  type({{"Att5", "100"}, {"Def5", "150"}, {"Att3", "0"}, {"Att6", "0"}, {"Att9", "0"}});
  simulate();
  EXPECT_EQ(text("Clear1"), "200");
  EXPECT_EQ(text("Att17"), "65");
  EXPECT_EQ(text("Clear2"), "130");
}

TEST_F(StoppedRun, DoubleRunReportsTwiceAndShowsOneRun) {
  type(NoArmy);
  EXPECT_EQ(press("Button2"), Errors(2, {ErrorKind::Information, NeverBeaten}));
  EXPECT_EQ(results().rowCount(), 3);
}

}  // namespace
}  // namespace velmora::test
