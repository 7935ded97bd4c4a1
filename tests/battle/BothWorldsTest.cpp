// "Simuleren" in both worlds, for what the two share: repeatable runs, one
// run's grid after a double run, the empty battle, the scout fight, and the
// stack met anew between stacks.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

class BothWorlds : public WindowTest, public ::testing::WithParamInterface<World> {
 protected:
  void SetUp() override { enterWorld(form, GetParam()); }
  Errors run() { return simulate(GetParam()); }
  const char* button() { return simulateButton(GetParam()); }
};

TEST_P(BothWorlds, SameInputsGiveTheSameGrid) {
  ASSERT_TRUE(run().empty());
  // The run filled the grid: a numbered row for every clear, no cell empty.
  ASSERT_GE(results().rowCount(), 3);
  for (int r = 1; r <= results().rowCount() - 2; ++r) {
    EXPECT_EQ(results().cell(0, r), std::to_string(r));
    for (int c = 1; c < results().colCount(); ++c) {
      EXPECT_NE(results().cell(c, r), "") << "column " << c << " row " << r;
    }
  }
  const Texts first = cells(results());
  ASSERT_TRUE(run().empty());
  EXPECT_EQ(cells(results()), first);
}

// A mouse click from another control runs twice; the grid shows one run.
TEST_P(BothWorlds, DoubleRunLeavesOneRunsGrid) {
  ASSERT_NE(form.focus(), &form.control(button()));
  EXPECT_TRUE(press(button()).empty());
  ASSERT_EQ(results().rowCount(), 4);
  EXPECT_EQ(results().cell(0, 1), "1");
  EXPECT_EQ(results().cell(0, 2), "2");
  EXPECT_EQ(row(3), Texts(17, ""));
}

// The mended Clear2: an empty army leaves no survivors' farm space.
TEST_P(BothWorlds, EmptyArmyAgainstEmptyStack) {
  type({{"Att3", "0"}, {"Att6", "0"}, {"Att9", "0"}, {"Def1", "0"}, {"Def8", "0"}});
  EXPECT_TRUE(run().empty());
  EXPECT_EQ(results().rowCount(), 3);
  EXPECT_EQ(text("Clear1"), "0");
  EXPECT_EQ(text("Clear3"), "0");
  EXPECT_EQ(text("Clear2"), "0");
  EXPECT_EQ(losses(), Texts(12, "0"));
}

// The scout loss shown is that of the last clear's scout fight; the
// defender's scouts die like any unit.
TEST_P(BothWorlds, ScoutLossOfAOneClearRun) {
  type({{"Att3", "10000000"}, {"Att5", "100"}, {"Def5", "150"}});
  EXPECT_TRUE(run().empty());
  ASSERT_EQ(results().rowCount(), 3);
  EXPECT_EQ(results().cell(5, 1), "150");
  EXPECT_EQ(text("Att17"), "65");
}

// Between stacks every clear meets the full stack until the wall is down:
// "Stack left" is the whole stack's 19800 on every row, not what the clears
// before it left.
TEST_P(BothWorlds, TussenStacksShowsTheFullStackOnEveryRow) {
  tick("CheckBox12");
  EXPECT_TRUE(run().empty());
  ASSERT_GE(results().rowCount(), 4);  // at least two clears
  for (int r = 1; r <= results().rowCount() - 2; ++r) {
    EXPECT_EQ(results().cell(15, r), "19800") << "row " << r;
    EXPECT_EQ(results().cell(16, r), "100%") << "row " << r;
  }
}

// With a farm limit of 500 x 30 every clear meets the full stack of 19800:
// the limit factor 15000 / 19800 on every row.
TEST_P(BothWorlds, TussenStacksTakesTheFarmLimitOfTheFullStack) {
  tick("CheckBox2");
  tick("CheckBox12");
  type("Limiet", "500");
  EXPECT_TRUE(run().empty());
  ASSERT_GE(results().rowCount(), 4);
  for (int r = 1; r <= results().rowCount() - 2; ++r) {
    EXPECT_EQ(results().cell(15, r), "19800") << "row " << r;
    EXPECT_EQ(results().cell(16, r), "75,76%") << "row " << r;
  }
}

// A press leaves nothing behind that a later one reads: after a run cut off
// part-way by the clear limit, a run in the other world or a run against
// another army, the next press shows what it shows on a new window.
TEST_P(BothWorlds, NothingOfAnEarlierPressReachesTheNext) {
  const World other = GetParam() == World::Boog ? World::Standaard : World::Boog;
  const auto shown = [](TForm1& window) {
    Texts all = cells(gridOf(window, "StringGrid1"));
    for (const char* name : {"Clear1", "Clear2", "Clear3", "Stack1"}) {
      all.push_back(test::text(window, name));
    }
    for (int n = 13; n <= 24; ++n) all.push_back(window.control("Att", n).text());
    return all;
  };
  TForm1 fresh{TestSeed};
  enterWorld(fresh, GetParam());
  ASSERT_TRUE(fresh.click(fresh.control(button())).empty());
  const Texts expected = shown(fresh);

  form.setClearLimit(1);
  EXPECT_EQ(run().size(), 1u);  // the default stack takes two clears
  form.setClearLimit(MaxClears);
  EXPECT_TRUE(simulate(other).empty());
  type({{"Att3", "120"}, {"Att9", "2"}, {"Def1", "40"}});
  EXPECT_TRUE(run().empty());
  type({{"Att3", "6500"}, {"Att9", "300"}, {"Def1", "9000"}});

  ASSERT_TRUE(run().empty());
  EXPECT_EQ(shown(form), expected);
}

INSTANTIATE_TEST_SUITE_P(Worlds, BothWorlds, ::testing::Values(World::Standaard, World::Boog),
                         [](const auto& info) { return std::string(worldName(info.param)); });

}  // namespace
}  // namespace velmora::test
