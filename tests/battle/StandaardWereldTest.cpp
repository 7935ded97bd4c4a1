// "Simuleren" in the world without archers, on the window as it opens and on
// the cases around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/battle/VensterTest.h"

namespace velmora::test {
namespace {

using Rij = std::vector<std::string>;

class StandaardWereld : public Venster {};

TEST_F(StandaardWereld, WindowAsItOpensTakesTwoClears) {
  EXPECT_TRUE(simuleer().empty());

  ASSERT_EQ(uitslag().rowCount(), 4);
  EXPECT_EQ(rij(0), Rij(KolomKoppen.begin(), KolomKoppen.end()));
  EXPECT_EQ(rij(1), (Rij{"1", "7350", "0", "0", "0", "0", "0", "0", "1470", "0", "0", "0", "0", "9",
                         "0", "3630", "100%"}));
  EXPECT_EQ(rij(2), (Rij{"2", "1650", "0", "0", "0", "0", "0", "0", "330", "0", "0", "0", "0", "0",
                         "0", "0", "100%"}));
  EXPECT_EQ(rij(3), Rij(17, ""));

  EXPECT_EQ(tekst("Clear1"), "20400");
  EXPECT_EQ(tekst("Stack1"), "19800");
  EXPECT_EQ(tekst("Clear3"), "1,07");
  EXPECT_EQ(tekst("Clear2"), "1495");
  EXPECT_EQ(verliezen(), (Rij{"0", "0", "477", "0", "0", "227", "0", "0", "22", "0", "0", "0"}));
}

TEST_F(StandaardWereld, EveryRunRefreshesTheBuildTimeTable) {
  simuleer();
  EXPECT_EQ(cellen(bouwTijden()), (Rij{"", "Kazerne:", "Stal:", "Werkplaats:",  //
                                       "Clear:", "15,57", "13,56", "4,64",      //
                                       "Stack:", "16,67", "15,75", "0"}));
}

TEST_F(StandaardWereld, SameInputsGiveTheSameGrid) {
  simuleer();
  const Rij eerste = cellen(uitslag());
  simuleer();
  EXPECT_EQ(cellen(uitslag()), eerste);
}

// A mouse click from another control runs twice; the grid shows one run.
TEST_F(StandaardWereld, DoubleRunLeavesOneRunsGrid) {
  ASSERT_NE(form.focus(), &form.control("Button2"));
  EXPECT_TRUE(form.press(form.control("Button2")).empty());
  ASSERT_EQ(uitslag().rowCount(), 4);
  EXPECT_EQ(uitslag().cell(0, 1), "1");
  EXPECT_EQ(uitslag().cell(0, 2), "2");
  EXPECT_EQ(rij(3), Rij(17, ""));
}

TEST_F(StandaardWereld, EmptyStackGivesOneClearAndRamsThatFallNotKeepTheWall) {
  zet("Def1", "0");
  zet("Def8", "0");
  EXPECT_TRUE(simuleer().empty());
  ASSERT_EQ(uitslag().rowCount(), 3);
  EXPECT_EQ(eenheidCellen(1), verliesRij({}));
  // A crushing win loses no rams, so the wall stands.
  EXPECT_EQ(uitslag().cell(13, 1), "20");
  EXPECT_EQ(uitslag().cell(15, 1), "0");
  EXPECT_EQ(tekst("Clear3"), "0");
}

TEST_F(StandaardWereld, EmptyArmyAgainstEmptyStack) {
  for (const char* veld : {"Att3", "Att6", "Att9", "Def1", "Def8"}) zet(veld, "0");
  EXPECT_TRUE(simuleer().empty());
  EXPECT_EQ(uitslag().rowCount(), 3);
  EXPECT_EQ(tekst("Clear1"), "0");
  EXPECT_EQ(tekst("Clear3"), "0");
  EXPECT_EQ(tekst("Clear2"), "0");
}

// The scout loss shown is that of the last clear's scout fight.
TEST_F(StandaardWereld, ScoutLossOfAOneClearRun) {
  zet("Att3", "10000000");
  zet("Att5", "100");
  zet("Def5", "150");
  EXPECT_TRUE(simuleer().empty());
  ASSERT_EQ(uitslag().rowCount(), 3);
  EXPECT_EQ(uitslag().cell(5, 1), "150");  // the defender's scouts die like any unit
  EXPECT_EQ(tekst("Att17"), "65");
}

// Rams lost, not rams sent, bring the wall down.
TEST_F(StandaardWereld, WallKeepsItsLevelWhenNoRamFalls) {
  zet("Att3", "10000000");
  zet("Att9", "100");
  EXPECT_TRUE(simuleer().empty());
  EXPECT_EQ(uitslag().cell(13, 1), "20");
  EXPECT_EQ(tekst("Att21"), "0");
}

TEST_F(StandaardWereld, HiddenArchersAddNoAttackButCountAsLosses) {
  simuleer();
  const Rij zonderBoog = cellen(uitslag());
  zet("Att4", "1000");
  zet("Att7", "1000");
  simuleer();
  EXPECT_EQ(cellen(uitslag()), zonderBoog);
  const int boog = std::stoi(tekst("Att16"));
  const int beBoog = std::stoi(tekst("Att19"));
  EXPECT_GT(boog, 0);
  EXPECT_EQ(boog, beBoog);
  EXPECT_EQ(std::stoi(tekst("Clear2")), 1495 + boog * 1 + beBoog * 5);
}

TEST_F(StandaardWereld, RealTextsUseTheCommaAndLimitFactorInPercent) {
  vink("CheckBox2");
  zet("Boer", "1");
  zet("Limiet", "16971");  // 16971 / 19800 = 0.857121...
  zet("Geluk1", "-3,5");
  simuleer();
  EXPECT_EQ(uitslag().cell(14, 1), "-3,5");
  EXPECT_EQ(uitslag().cell(16, 1), "85,71%");
}

// A negative farm limit makes the defence negative: the loss ratio's real
// power fails, and what the clear wrote before stays.
TEST_F(StandaardWereld, InvalidOperationMidClearKeepsWhatWasWritten) {
  vink("CheckBox2");
  zet("Limiet", "-5");
  EXPECT_EQ(simuleer(), Errors{"Invalid floating point operation."});
  EXPECT_EQ(uitslag().rowCount(), 2);
  EXPECT_EQ(uitslag().cell(14, 1), "0");
  EXPECT_EQ(uitslag().cell(16, 1), "-0,76%");  // 1 - (19800 + 150) / 19800
  EXPECT_EQ(uitslag().cell(0, 1), " ");
  EXPECT_EQ(tekst("Clear1"), "20400");
}

TEST_F(StandaardWereld, TussenStacksWithoutWallIsOneClear) {
  vink("CheckBox12");
  zet("Muur", "0");
  EXPECT_TRUE(simuleer().empty());
  EXPECT_EQ(uitslag().rowCount(), 3);
  EXPECT_EQ(uitslag().cell(15, 1), "19800");
}

// Between stacks every clear meets the full stack until the wall is down.
TEST_F(StandaardWereld, TussenStacksRunsUntilTheWallIsDown) {
  vink("CheckBox12");
  EXPECT_TRUE(simuleer().empty());
  ASSERT_EQ(uitslag().rowCount(), 4);
  EXPECT_EQ(rij(1), (Rij{"1", "7350", "0", "0", "0", "0", "0", "0", "1470", "0", "0", "0", "0", "9",
                         "0", "19800", "100%"}));
  // The wall fights at 5 of 9: the whole stack falls.
  EXPECT_EQ(rij(2), (Rij{"2", "9000", "0", "0", "0", "0", "0", "0", "1800", "0", "0", "0", "0", "0",
                         "0", "19800", "100%"}));
}

TEST_F(StandaardWereld, RandomLuckIsDrawnPerClearAndShownInGeluk1) {
  vink("CheckBox7");
  zet("Att3", "100");
  zet("Att6", "0");
  zet("Def1", "200");
  zet("Def8", "0");
  EXPECT_TRUE(simuleer().empty());
  const int clears = uitslag().rowCount() - 2;
  ASSERT_GE(clears, 1);
  for (int r = 1; r <= clears; ++r) {
    std::string geluk(uitslag().cell(14, r));
    std::replace(geluk.begin(), geluk.end(), ',', '.');
    const double waarde = std::stod(geluk);
    EXPECT_GE(waarde, -25.0);
    EXPECT_LE(waarde, 25.0);
  }
  EXPECT_EQ(tekst("Geluk1"), uitslag().cell(14, clears));
}

TEST_F(StandaardWereld, PinnedSeedRepeatsARandomRun) {
  vink("CheckBox7");
  simuleer();
  const Rij eerste = cellen(uitslag());
  TForm1 tweede{20240601};
  tweede.check(tweede.control("CheckBox7"), true);
  tweede.click(tweede.control("Button2"));
  EXPECT_EQ(cellen(*tweede.control("StringGrid1").grid()), eerste);
}

}  // namespace
}  // namespace velmora::test
