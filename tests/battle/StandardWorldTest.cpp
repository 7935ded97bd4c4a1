// "Simuleren" in the world without archers, on the cases around the window
// as it opens (whose figures the golden script "simuleren" states).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

class StandardWorld : public WindowTest {};

TEST_F(StandardWorld, EveryRunRefreshesTheBuildTimeTable) {
  type("Snelheid", "2");
  ASSERT_TRUE(simulate().empty());
  TForm1 tableOnly{TestSeed};
  test::type(tableOnly, "Snelheid", "2");
  ASSERT_TRUE(tableOnly.dispatch([&] { tableOnly.BouwTijdenBerekenen(); }).empty());
  EXPECT_EQ(cells(buildTimes()), cells(gridOf(tableOnly, "StringGrid2")));
  EXPECT_NE(buildTimes().cell(1, 1), "");
}

TEST_F(StandardWorld, EmptyStackGivesOneClearAndRamsThatFallNotKeepTheWall) {
  type({{"Def1", "0"}, {"Def8", "0"}});
  EXPECT_TRUE(simulate().empty());
  ASSERT_EQ(results().rowCount(), 3);
  EXPECT_EQ(unitCells(1), lossRow({}));
  // A crushing win loses no rams, so the wall stands.
  EXPECT_EQ(results().cell(13, 1), "20");
  EXPECT_EQ(results().cell(15, 1), "0");
  EXPECT_EQ(text("Clear3"), "0");
}

// Rams lost, not rams sent, bring the wall down.
TEST_F(StandardWorld, WallKeepsItsLevelWhenNoRamFalls) {
  type({{"Att3", "10000000"}, {"Att9", "100"}});
  EXPECT_TRUE(simulate().empty());
  EXPECT_EQ(results().cell(13, 1), "20");
  EXPECT_EQ(text("Att21"), "0");
}

// Archers typed into the hidden columns change no clear, but fall with the
// army and their farm space leaves Clear2.
TEST_F(StandardWorld, HiddenArchersAddNoAttackButCountAsLosses) {
  ASSERT_TRUE(simulate().empty());
  const Texts without = cells(results());
  type({{"Att4", "1000"}, {"Att7", "1000"}});
  ASSERT_TRUE(simulate().empty());
  EXPECT_EQ(cells(results()), without);
  EXPECT_EQ(text("Att16"), "73");
  EXPECT_EQ(text("Att19"), "73");
  EXPECT_EQ(text("Clear2"), "1933");  // 438 below the run without them: 73 x 1 + 73 x 5
}

TEST_F(StandardWorld, RealTextsUseTheCommaAndLimitFactorInPercent) {
  tick("CheckBox2");
  type({{"Boer", "1"}, {"Limiet", "16971"}, {"Geluk1", "-3,5"}});  // 16971 / 19800 = 0.857121...
  simulate();
  EXPECT_EQ(results().cell(14, 1), "-3,5");
  EXPECT_EQ(results().cell(16, 1), "85,71%");
}

// A negative farm limit makes the defence negative: the loss ratio's real
// power fails, and what the clear wrote before stays.
TEST_F(StandardWorld, InvalidOperationMidClearKeepsWhatWasWritten) {
  TForm1 plain{TestSeed};
  ASSERT_TRUE(plain.click(plain.control("Button2")).empty());
  tick("CheckBox2");
  type("Limiet", "-5");
  EXPECT_EQ(simulate(), arithmeticFault("Invalid floating point operation."));
  EXPECT_EQ(results().rowCount(), 2);
  EXPECT_EQ(results().cell(14, 1), "0");
  EXPECT_EQ(results().cell(16, 1), "-0,76%");  // 1 - (19800 + 150) / 19800
  EXPECT_EQ(results().cell(0, 1), " ");
  EXPECT_EQ(text("Clear1"), test::text(plain, "Clear1"));
}

TEST_F(StandardWorld, TussenStacksWithoutWallIsOneClear) {
  tick("CheckBox12");
  type("Muur", "0");
  EXPECT_TRUE(simulate().empty());
  EXPECT_EQ(results().rowCount(), 3);
  EXPECT_EQ(results().cell(15, 1), "19800");
}

// The catapults' defence follows their own smithy level: 1000 Kata at level
// 3 stand at 140 against the infantry instead of 100.
TEST_F(StandardWorld, KataDefendAtTheirSmithyLevel) {
  tick("CheckBox5");
  type({{"Def10", "1000"}, {"TechDef10", "3"}});
  EXPECT_TRUE(simulate().empty());
  EXPECT_EQ(text("Clear3"), "1,28");
}

TEST_F(StandardWorld, RandomLuckIsDrawnPerClearAndShownInGeluk1) {
  tick("CheckBox7");
  type({{"Att3", "100"}, {"Att6", "0"}, {"Def1", "200"}, {"Def8", "0"}});
  EXPECT_TRUE(simulate().empty());
  const int clears = results().rowCount() - 2;
  ASSERT_GE(clears, 1);
  for (int r = 1; r <= clears; ++r) {
    std::string luck(results().cell(14, r));
    std::replace(luck.begin(), luck.end(), ',', '.');
    const double value = std::stod(luck);
    EXPECT_GE(value, -25.0);
    EXPECT_LE(value, 25.0);
  }
  EXPECT_EQ(text("Geluk1"), results().cell(14, clears));
}

TEST_F(StandardWorld, PinnedSeedRepeatsARandomRun) {
  tick("CheckBox7");
  simulate();
  const Texts first = cells(results());
  TForm1 second{TestSeed};
  test::tick(second, "CheckBox7");
  second.click(second.control("Button2"));
  EXPECT_EQ(cells(gridOf(second, "StringGrid1")), first);
}

// The lucks of a random run of four to six clears: the pinned seed gives the
// pinned lucks, another seed others.
TEST_F(StandardWorld, TheSeedDecidesTheRandomLuck) {
  const auto lucks = [](std::uint64_t seed) {
    TForm1 window{seed};
    test::type(window, {{"Att3", "5000"}, {"Att6", "0"}});
    test::tick(window, "CheckBox7");
    EXPECT_TRUE(window.click(window.control("Button2")).empty());
    const StringGrid& grid = gridOf(window, "StringGrid1");
    Texts column;
    for (int r = 1; r <= grid.rowCount() - 2; ++r) column.emplace_back(grid.cell(14, r));
    return column;
  };
  EXPECT_EQ(lucks(TestSeed), (Texts{"22,3", "14,1", "-8,3", "-14,9", "-14,5"}));
  EXPECT_NE(lucks(TestSeed + 1), lucks(TestSeed));
}

}  // namespace
}  // namespace velmora::test
