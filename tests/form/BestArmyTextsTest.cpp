// What "Beste leger" offers, checks and answers: the units it ticks at first,
// the budget and step it starts with (20400 and 204 on the window as it
// opens), the armies a choice tries, the answer of `beste 20400 100 100 Att3
// Att6 Att9` beside the typed army's 1,07, the counts typed into the window,
// and what an answer stays current for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/BestArmyTexts.h"
#include "form/Form1.h"

namespace velmora {
namespace {

std::vector<int> tickedAtFirst(TForm1& form) {
  std::vector<int> units;
  for (const BestArmyChoice& choice : bestArmyChoices(form)) {
    if (choice.ticked) units.push_back(choice.eenheid);
  }
  return units;
}

std::vector<int> unitsOffered(TForm1& form) {
  std::vector<int> units;
  for (const BestArmyChoice& choice : bestArmyChoices(form)) units.push_back(choice.eenheid);
  return units;
}

TEST(BestArmyChoices, TickTheUnitsTheWindowHoldsButScoutsAndNobles) {
  TForm1 form(1);
  EXPECT_EQ(unitsOffered(form), (std::vector<int>{1, 2, 3, 5, 6, 8, 9, 10, 11}));
  EXPECT_EQ(tickedAtFirst(form), (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(bestArmyChoices(form)[4].name, "LCav.");
  form.typeText(form.control("Att5"), "100");
  form.typeText(form.control("Att11"), "1");
  form.typeText(form.control("Att1"), "50");
  form.typeText(form.control("Att9"), "9.000");  // read as 0
  EXPECT_EQ(tickedAtFirst(form), (std::vector<int>{1, 3, 6}));
  form.check(form.control("CheckBox4"), true);  // "Met boog": the archers' columns show
  form.typeText(form.control("Att7"), "40");
  EXPECT_EQ(unitsOffered(form), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(tickedAtFirst(form), (std::vector<int>{1, 3, 6, 7}));
}

// 6500 Bijl, 3100 LCav. and 300 Ram take 6500 + 12400 + 1500 farm space.
TEST(BestArmyDefaultFarm, IsTheFarmSpaceOfTheTickedUnitsAsTyped) {
  TForm1 form(1);
  EXPECT_EQ(bestArmyDefaultFarm(form, {3, 6, 9}), 20400);
  EXPECT_EQ(bestArmyDefaultFarm(form, {3, 9}), 8000);
  EXPECT_EQ(bestArmyDefaultFarm(form, {1, 2}), 1);  // none typed: the smallest budget
  form.typeText(form.control("Att3"), "2000000000");
  EXPECT_EQ(bestArmyDefaultFarm(form, {3, 6, 9}), 1000000);  // the largest budget
}

struct StepCase {
  const char* name;
  std::int32_t farm;
  std::int32_t step;
};

class BestArmyDefaultStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(BestArmyDefaultStepTest, IsTheDivisorNearestToOnePercent) {
  EXPECT_EQ(bestArmyDefaultStep(GetParam().farm), GetParam().step);
}

const StepCase stepCases[] = {
    {"WindowAsItOpens", 20400, 204},   // 204 divides 20400
    {"Round", 20000, 200},             //
    {"Million", 1000000, 10000},       //
    {"One", 1, 1},                     //
    {"Hundred", 100, 1},               //
    {"BelowOne", 30, 1},               // 0.3: 1 is the nearest divisor
    {"Prime", 997, 1},                 // 9.97: only 1 and 997 divide it
    {"TwiceAPrime", 1234, 2},          // 12.34: 1, 2, 617, 1234
    {"TieGoesToTheLarger", 150, 2},    // 1.5: 1 and 2 are as near
    {"TieBetweenTwoAndFive", 350, 5},  // 3.5: 2 and 5 are as near, 3 and 4 do not divide
    {"NearerBelow", 250, 2},           // 2.5: 2 and 5 divide, 2 is nearer
};

INSTANTIATE_TEST_SUITE_P(Cases, BestArmyDefaultStepTest, ::testing::ValuesIn(stepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A step left as it started follows the budget; a step of the player's own
// stays, even when it no longer divides it.
TEST(BestArmyStepAfter, FollowsTheBudgetUntilThePlayerChoosesOne) {
  EXPECT_EQ(bestArmyStepAfter(20400, 10000, 204), 100);
  EXPECT_EQ(bestArmyStepAfter(20400, 10000, 100), 100);
  EXPECT_EQ(bestArmyStepAfter(20400, 20401, 300), 300);
}

struct OfferCase {
  const char* name;
  std::int32_t farm;
  std::int32_t step;
  int units;
  bool startable;
  const char* text;
};

class BestArmyOfferTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(BestArmyOfferTest, CountsTheArmiesOrSaysWhyNot) {
  const BestArmyOffer offer = bestArmyOffer(GetParam().farm, GetParam().step, GetParam().units);
  EXPECT_EQ(offer.startable, GetParam().startable);
  EXPECT_EQ(offer.text, GetParam().text);
}

// The armies are the binomial coefficient of K + m - 1 over m - 1, K steps
// shared among m units.
const OfferCase offerCases[] = {
    {"WorkedFigure", 20400, 100, 3, true, "21115 legers om te proberen."},
    {"DefaultStep", 20400, 204, 3, true, "5151 legers om te proberen."},  // 102 over 2
    {"TwoUnits", 20400, 204, 2, true, "101 legers om te proberen."},
    {"FourUnits", 20400, 204, 4, true, "176851 legers om te proberen."},  // 103 over 3
    {"SmallStep", 20400, 20, 3, true, "521731 legers om te proberen."},   // 1022 over 2
    {"AMillion", 999999, 1, 2, true, "1000000 legers om te proberen."},
    {"OneMore", 1000000, 1, 2, false,
     "Meer dan 1000000 legers: kies een grotere stap of minder eenheden."},
    {"TooMany", 20400, 20, 4, false,  // 1023 over 3 = 177910271
     "Meer dan 1000000 legers: kies een grotere stap of minder eenheden."},
    {"NoDivisor", 20400, 203, 3, false, "De stap 203 is geen deler van 20400."},
    {"StepAboveBudget", 100, 200, 3, false, "De stap 200 is geen deler van 100."},
    {"OneUnit", 20400, 204, 1, false, "Vink minstens 2 eenheden aan."},
    {"NoUnit", 20400, 204, 0, false, "Vink minstens 2 eenheden aan."},
    {"FiveUnits", 20400, 204, 5, false, "Vink hoogstens 4 eenheden aan."},
};

INSTANTIATE_TEST_SUITE_P(Cases, BestArmyOfferTest, ::testing::ValuesIn(offerCases),
                         [](const auto& info) { return std::string(info.param.name); });

BestArmyRequest workedRequest() {
  BestArmyRequest request;
  request.farm = 20400;
  request.step = 100;
  request.max = 100;
  request.units = {3, 6, 9};
  return request;
}

// The run on the window as it opens gives `beste 20400 100 100 Att3 Att6
// Att9`, and the army as typed needs what "Simuleren" shows: 1,07.
TEST(BestArmyRun, GivesTheWorkedFigureBesideTheTypedArmy) {
  TForm1 form(1);
  const BestArmyRequest request = workedRequest();
  const std::optional<BestArmyAnswer> answer =
      bestArmyRun(form.readBattleInput(form.shownWorld()), request);
  ASSERT_TRUE(answer && answer->best.army);
  EXPECT_EQ(answer->best.army->counts, (std::vector<std::int32_t>{19300, 0, 220}));
  const BestArmyTexts texts = bestArmyTexts(request, *answer);
  EXPECT_EQ(texts.answer, "19300 Bijl, 0 LCav., 220 Ram");
  EXPECT_EQ(texts.clears, "Aantal clears nodig: 0,89");
  EXPECT_EQ(texts.typed, "Het leger zoals het getypt was: 1,07");
}

TEST(BestArmyTexts, SayWhenNoArmyOrNotTheTypedOneDoesIt) {
  BestArmyRequest request = workedRequest();
  request.luck.percent = -3.5;
  BestArmyAnswer none;  // no candidate ended, and neither did the typed army
  BestArmyTexts texts = bestArmyTexts(request, none);
  EXPECT_EQ(texts.answer,
            "Niet haalbaar: geen leger van 20400 boerderijplaatsen verslaat de stack binnen 100 "
            "clears met geluk -3,5.");
  EXPECT_EQ(texts.clears, "");
  EXPECT_EQ(texts.typed, "Het leger zoals het getypt was: niet binnen 100 clears");
  request.max = 1;
  none.typedError = "Invalid floating point operation";
  texts = bestArmyTexts(request, none);
  EXPECT_EQ(texts.answer,
            "Niet haalbaar: geen leger van 20400 boerderijplaatsen verslaat de stack binnen 1 "
            "clear met geluk -3,5.");
  EXPECT_EQ(texts.typed,
            "Het leger zoals het getypt was: geeft de fout \u201EInvalid floating point "
            "operation\u201C");
}

// Taken over as the user would type it: the ticked units' edits, nothing else.
TEST(BestArmyTakeOver, TypesTheCountsIntoTheUnitsEdits) {
  TForm1 form(1);
  EXPECT_TRUE(takeOverBestArmy(form, {3, 6, 9}, {19300, 0, 220}).empty());
  EXPECT_EQ(form.control("Att3").text(), "19300");
  EXPECT_EQ(form.control("Att6").text(), "0");
  EXPECT_EQ(form.control("Att9").text(), "220");
  EXPECT_EQ(form.control("Att1").text(), "0");
  EXPECT_EQ(form.control("Def1").text(), "9000");
}

// The counts of the mixed units leave an answer current, whatever they are;
// every other input of the run, the typed luck included, does not.
TEST(BestArmyBasis, IsTheWholeWindowButTheMixedUnitsCounts) {
  TForm1 form(1);
  const std::vector<int> units{3, 6, 9};
  const auto basis = bestArmyBasis(form, units);
  ASSERT_TRUE(basis);
  takeOverBestArmy(form, units, {19300, 0, 220});
  EXPECT_EQ(bestArmyBasis(form, units), basis);
  for (const char* name : {"Att1", "Def1", "Geluk1", "Muur"}) {
    const std::string was = form.control(name).text();
    form.typeText(form.control(name), "12");
    EXPECT_NE(bestArmyBasis(form, units), basis) << name;
    form.typeText(form.control(name), was);
    EXPECT_EQ(bestArmyBasis(form, units), basis) << name;
  }
  form.typeText(form.control("Moraal"), "1E400");  // "Simuleren" cannot read it
  EXPECT_FALSE(bestArmyBasis(form, units));
}

}  // namespace
}  // namespace velmora
