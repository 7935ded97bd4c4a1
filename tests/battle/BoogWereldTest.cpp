// "Simuleren" in the world with archers.
#include <gtest/gtest.h>

#include "tests/battle/VensterTest.h"

namespace velmora::test {
namespace {

using Rij = std::vector<std::string>;

class BoogWereld : public Venster {
 protected:
  void SetUp() override { vink("CheckBox4"); }
};

TEST_F(BoogWereld, WindowAsItOpensTakesTwoClears) {
  EXPECT_TRUE(simuleerMetBoog().empty());

  ASSERT_EQ(uitslag().rowCount(), 4);
  EXPECT_EQ(rij(0), Rij(KolomKoppen.begin(), KolomKoppen.end()));
  EXPECT_EQ(rij(1), (Rij{"1", "7385", "0", "0", "0", "0", "0", "0", "1477", "0", "0", "0", "0", "9",
                         "0", "3553", "100%"}));
  EXPECT_EQ(rij(2), (Rij{"2", "1615", "0", "0", "0", "0", "0", "0", "323", "0", "0", "0", "0", "0",
                         "0", "0", "100%"}));
  EXPECT_EQ(rij(3), Rij(17, ""));

  EXPECT_EQ(tekst("Clear1"), "20400");
  EXPECT_EQ(tekst("Stack1"), "19800");
  EXPECT_EQ(tekst("Clear3"), "1,07");
  EXPECT_EQ(tekst("Clear2"), "18949");
  EXPECT_EQ(verliezen(), (Rij{"0", "0", "420", "0", "0", "234", "0", "0", "19", "0", "0", "0"}));
  EXPECT_EQ(cellen(bouwTijden()), (Rij{"", "Kazerne:", "Stal:", "Werkplaats:",  //
                                       "Clear:", "15,57", "13,56", "4,64",      //
                                       "Stack:", "16,67", "15,75", "0"}));
}

TEST_F(BoogWereld, SameInputsGiveTheSameGrid) {
  simuleerMetBoog();
  const Rij eerste = cellen(uitslag());
  simuleerMetBoog();
  EXPECT_EQ(cellen(uitslag()), eerste);
}

TEST_F(BoogWereld, DoubleRunLeavesOneRunsGrid) {
  EXPECT_TRUE(form.press(form.control("Button1")).empty());
  ASSERT_EQ(uitslag().rowCount(), 4);
  EXPECT_EQ(uitslag().cell(0, 2), "2");
  EXPECT_EQ(rij(3), Rij(17, ""));
}

// Against an empty stack the rams' damage counts twice when no attacker falls.
TEST_F(BoogWereld, EmptyStackLetsTheWallFallByTwiceTheRamDamage) {
  zet("Def1", "0");
  zet("Def8", "0");
  zet("Att9", "100");  // 100 rams break 4.46 levels of a level-20 wall
  EXPECT_TRUE(simuleerMetBoog().empty());
  ASSERT_EQ(uitslag().rowCount(), 3);
  EXPECT_EQ(eenheidCellen(1), verliesRij({}));
  EXPECT_EQ(uitslag().cell(13, 1), "11");
  EXPECT_EQ(uitslag().cell(15, 1), "0");
}

// A wiped-out stack takes the same wall rule; the world without archers,
// which loses no rams here, keeps its wall.
TEST_F(BoogWereld, WipedOutStackLetsTheWallFallByAlmostTwiceTheRamDamage) {
  zet("Att3", "10000000");
  zet("Att6", "0");
  zet("Att9", "100");
  EXPECT_TRUE(simuleerMetBoog().empty());
  ASSERT_EQ(uitslag().rowCount(), 3);
  EXPECT_EQ(eenheidCellen(1), verliesRij({{Speer, "9000"}, {Zware, "1800"}}));
  EXPECT_EQ(uitslag().cell(13, 1), "11");
  EXPECT_EQ(tekst("Att21"), "0");

  simuleer();
  EXPECT_EQ(uitslag().cell(13, 1), "20");
}

// The mended Clear2: an empty army leaves no survivors' farm space.
TEST_F(BoogWereld, EmptyArmyAgainstEmptyStack) {
  for (const char* veld : {"Att3", "Att6", "Att9", "Def1", "Def8"}) zet(veld, "0");
  EXPECT_TRUE(simuleerMetBoog().empty());
  EXPECT_EQ(uitslag().rowCount(), 3);
  EXPECT_EQ(tekst("Clear1"), "0");
  EXPECT_EQ(tekst("Clear3"), "0");
  EXPECT_EQ(tekst("Clear2"), "0");
  EXPECT_EQ(verliezen(), Rij(12, "0"));
}

TEST_F(BoogWereld, ScoutLossAndSurvivingScouts) {
  zet("Att3", "10000000");
  zet("Att5", "100");
  zet("Def5", "150");
  EXPECT_TRUE(simuleerMetBoog().empty());
  EXPECT_EQ(uitslag().cell(5, 1), "150");
  EXPECT_EQ(tekst("Att17"), "65");
}

// Archers attack, and fall by the ratio of the archer class.
TEST_F(BoogWereld, ArchersAttackAndFallByTheirOwnClass) {
  zet("Att3", "0");
  zet("Att6", "0");
  zet("Att9", "0");
  zet("Att4", "5000");
  zet("Def1", "1000");
  zet("Def8", "0");
  zet("Muur", "0");
  EXPECT_TRUE(simuleerMetBoog().empty());
  // 5000 x 15 = 75000 against 1000 x 20 + 20 = 20020 by archers: the stack
  // falls in one exchange and the archers lose (20020 / 75000)^1.5.
  ASSERT_EQ(uitslag().rowCount(), 3);
  EXPECT_EQ(uitslag().cell(1, 1), "1000");
  EXPECT_EQ(tekst("Att16"), "690");
}

// Sums of troops wrap like the game's 32-bit integers.
TEST_F(BoogWereld, HugeArmiesWrapTheirSums) {
  zet("Att1", "2000000000");
  zet("Att2", "2000000000");
  zet("Att3", "2000000000");
  zet("Att6", "0");
  zet("Att9", "0");
  EXPECT_TRUE(simuleerMetBoog().empty());
  EXPECT_EQ(tekst("Clear1"), "1705032704");  // 6000000000 - 2^32
  EXPECT_EQ(uitslag().cell(15, 1), "0");
}

}  // namespace
}  // namespace velmora::test
