// "Simuleren" in the world with archers (whose figures on the window as it
// opens the golden script "simuleren_boog" states).
#include <gtest/gtest.h>

#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

class ArcherWorld : public WindowTest {
 protected:
  void SetUp() override { tick("CheckBox4"); }
};

// With archers the shown "Simuleren" is Button1, and the focus arriving on it
// runs the archer world's battle, as a click on it does.
TEST_F(ArcherWorld, FocusOnItsButtonRunsTheArcherWorld) {
  TForm1 clicked{TestSeed};
  test::tick(clicked, "CheckBox4");
  ASSERT_TRUE(clicked.click(clicked.control("Button1")).empty());
  TForm1 standard{TestSeed};
  ASSERT_TRUE(standard.click(standard.control("Button2")).empty());
  ASSERT_NE(cells(gridOf(clicked, "StringGrid1")), cells(gridOf(standard, "StringGrid1")));

  EXPECT_TRUE(enter("Button1").empty());
  EXPECT_EQ(cells(results()), cells(gridOf(clicked, "StringGrid1")));
  EXPECT_EQ(text("Clear2"), test::text(clicked, "Clear2"));
}

// Against an empty stack the rams' damage counts twice when no attacker falls.
TEST_F(ArcherWorld, EmptyStackLetsTheWallFallByTwiceTheRamDamage) {
  type({{"Def1", "0"}, {"Def8", "0"}, {"Att9", "100"}});  // 100 rams: 4.46 levels of 20
  EXPECT_TRUE(simulateWithArchers().empty());
  ASSERT_EQ(results().rowCount(), 3);
  EXPECT_EQ(unitCells(1), lossRow({}));
  EXPECT_EQ(results().cell(13, 1), "11");
  EXPECT_EQ(results().cell(15, 1), "0");
}

// A wiped-out stack takes the same wall rule; the world without archers,
// which loses no rams here, keeps its wall.
TEST_F(ArcherWorld, WipedOutStackLetsTheWallFallByAlmostTwiceTheRamDamage) {
  type({{"Att3", "10000000"}, {"Att6", "0"}, {"Att9", "100"}});
  EXPECT_TRUE(simulateWithArchers().empty());
  ASSERT_EQ(results().rowCount(), 3);
  EXPECT_EQ(unitCells(1), lossRow({{Speer, "9000"}, {Zware, "1800"}}));
  EXPECT_EQ(results().cell(13, 1), "11");
  EXPECT_EQ(text("Att21"), "0");

  simulate();
  EXPECT_EQ(results().cell(13, 1), "20");
}

// Archers attack, and fall by the ratio of the archer class.
TEST_F(ArcherWorld, ArchersAttackAndFallByTheirOwnClass) {
  type({{"Att3", "0"},
        {"Att6", "0"},
        {"Att9", "0"},
        {"Att4", "5000"},
        {"Def1", "1000"},
        {"Def8", "0"},
        {"Muur", "0"}});
  EXPECT_TRUE(simulateWithArchers().empty());
  // 5000 x 15 = 75000 against 1000 x 20 + 20 = 20020 by archers: the stack
  // falls in one exchange and the archers lose (20020 / 75000)^1.5.
  ASSERT_EQ(results().rowCount(), 3);
  EXPECT_EQ(results().cell(1, 1), "1000");
  EXPECT_EQ(text("Att16"), "690");
}

// Sums of troops wrap like the game's 32-bit integers.
TEST_F(ArcherWorld, HugeArmiesWrapTheirSums) {
  type({{"Att1", "2000000000"},
        {"Att2", "2000000000"},
        {"Att3", "2000000000"},
        {"Att6", "0"},
        {"Att9", "0"}});
  EXPECT_TRUE(simulateWithArchers().empty());
  EXPECT_EQ(text("Clear1"), "1705032704");  // 6000000000 - 2^32
  EXPECT_EQ(results().cell(15, 1), "0");
}

}  // namespace
}  // namespace velmora::test
