// What "Benodigd leger" offers and answers: the units whose attacker column
// shows (the archers with "Met boog", the Ridder with its switch), the
// caption of the fixed luck, and the answer sentence of each kind of run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/ArmyNeededTexts.h"
#include "form/Form1.h"

namespace velmora {
namespace {

std::vector<int> offered(const Window& window) {
  std::vector<int> units;
  for (const AttackerUnit& unit : armyNeededUnits(window)) units.push_back(unit.eenheid);
  return units;
}

TEST(ArmyNeededUnits, AreTheAttackerColumnsTheWindowShows) {
  TForm1 form(1);
  EXPECT_EQ(offered(form), (std::vector<int>{1, 2, 3, 5, 6, 8, 9, 10, 11}));
  EXPECT_EQ(armyNeededUnits(form)[2].name, "Bijl");
  EXPECT_EQ(armyNeededUnits(form)[4].name, "LCav.");
  form.check(form.control("CheckBox4"), true);  // "Met boog"
  EXPECT_EQ(offered(form), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  form.check(form.control("CheckBox4"), false);
  form.check(form.control("CheckBox6"), true);  // the Ridder's world
  EXPECT_EQ(offered(form), (std::vector<int>{1, 2, 3, 5, 6, 8, 9, 10, 11, 12}));
  EXPECT_EQ(armyNeededUnits(form).back().name, "Ridder");
}

TEST(ArmyNeededTexts, CaptionTheLuckAsTyped) {
  TForm1 form(1);
  form.typeText(form.control("Geluk1"), "30");
  EXPECT_EQ(fixedLuckCaption(form), "Vast geluk, zoals getypt: 30");
}

TEST(ArmyNeededAnswer, NamesTheCountTheUnitAndHowTheRunsWent) {
  ArmyNeededRequest fixed;
  fixed.unit = 3;
  fixed.luck.percent = 25;  // 30 as typed, clamped as the run reads it
  EXPECT_EQ(armyNeededAnswer(fixed, {8757}), "Minstens 8757 Bijl: 1 clear met geluk 25");
  fixed.clears = 2;
  fixed.luck.percent = -3.5;
  EXPECT_EQ(armyNeededAnswer(fixed, {4000}), "Minstens 4000 Bijl: 2 clears met geluk -3,5");

  ArmyNeededRequest certain;
  certain.unit = 6;
  certain.certainty = ArmyNeededRequest::Certainty{90, 1000, 7};
  EXPECT_EQ(armyNeededAnswer(certain, {13192}),
            "Minstens 13192 LCav.: 1 clear in minstens 90 % van 1000 runs (seed 7)");

  ArmyNeededRequest scouts;
  scouts.unit = 5;
  EXPECT_EQ(armyNeededAnswer(scouts, {std::nullopt}),
            "Niet haalbaar: ook 2147483647 Scout is niet genoeg voor 1 clear met geluk 0.");
}

// Taken over as the user would type it: only the unit's edit changes.
TEST(ArmyNeededTakeOver, TypesTheCountIntoTheUnitsEdit) {
  TForm1 form(1);
  EXPECT_TRUE(takeOverArmyNeeded(form, 3, 8757).empty());
  EXPECT_EQ(form.control("Att3").text(), "8757");
  EXPECT_EQ(form.control("Att6").text(), "3100");
}

}  // namespace
}  // namespace velmora
