// What "Benodigde verdediging" answers: villages and the stack they give for
// the build-up 1000 Speer, 1000 Zwaard, 500 Zware (`verdediging 1` prints 4),
// the sentence of each kind of run, the stack typed into the window, and what
// an answer stays current for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/DefenceNeededTexts.h"
#include "form/Form1.h"

namespace velmora {
namespace {

constexpr Opbouw WorkedBuildUp{1000, 1000, 0, 500};

DefenceNeededRequest defenceFixed(int clears, double luck) {
  DefenceNeededRequest request;
  request.opbouw = WorkedBuildUp;
  request.clears = clears;
  request.luck.percent = luck;
  return request;
}

DefenceNeededRequest defenceCertain(int clears, RunCertainty certainty) {
  DefenceNeededRequest request;
  request.opbouw = WorkedBuildUp;
  request.clears = clears;
  request.certainty = certainty;
  return request;
}

struct DefenceAnswerCase {
  const char* name;
  DefenceNeededRequest request;
  DefenceNeededResult result;
  const char* answer;
  const char* condition;
};

class DefenceNeededAnswerTest : public ::testing::TestWithParam<DefenceAnswerCase> {};

TEST_P(DefenceNeededAnswerTest, SaysTheVillagesAndTheirStack) {
  EXPECT_EQ(defenceNeededAnswer(GetParam().request, GetParam().result), GetParam().answer);
  EXPECT_EQ(defenceNeededCondition(GetParam().request), GetParam().condition);
}

const DefenceAnswerCase defenceAnswerCases[] = {
    {"FourVillages",
     defenceFixed(1, 0),
     {4},
     "4 dorpen: 4000 Speer, 4000 Zwaard, 2000 Zware",
     "De stack staat nog na 1 clear met geluk 0."},
    {"OneVillage",
     defenceFixed(1, 0),
     {1},
     "1 dorp: 1000 Speer, 1000 Zwaard, 500 Zware",
     "De stack staat nog na 1 clear met geluk 0."},
    {"SevenVillagesForTwoClears",
     defenceFixed(2, -3.5),
     {7},
     "7 dorpen: 7000 Speer, 7000 Zwaard, 3500 Zware",
     "De stack staat nog na 2 clears met geluk -3,5."},
    {"FiveVillagesForSure",
     defenceCertain(1, {90, 1000, 7}),
     {5},
     "5 dorpen: 5000 Speer, 5000 Zwaard, 2500 Zware",
     "De stack staat nog na 1 clear in minstens 90 % van 1000 runs (seed 7)."},
    {"NoVillages",
     defenceFixed(1, 0),
     {0},
     "0 dorpen: de stack houdt al stand zonder de opbouw.",
     "De stack staat nog na 1 clear met geluk 0."},
    {"NotFeasible",
     defenceFixed(3, 25),
     {std::nullopt},
     "Niet haalbaar: met geen aantal dorpen van deze opbouw staat de stack nog na 3 clears met "
     "geluk 25.",
     "De stack staat nog na 3 clears met geluk 25."},
};

INSTANTIATE_TEST_SUITE_P(Cases, DefenceNeededAnswerTest, ::testing::ValuesIn(defenceAnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The archers' world fills Boog too; a unit the build-up has none of is left
// out, whichever it is.
TEST(DefenceNeededAnswer, LeavesOutTheUnitsTheStackGetsNoneOf) {
  DefenceNeededRequest request = defenceFixed(1, 0);
  request.opbouw = {0, 200, 300, 0};
  EXPECT_EQ(defenceNeededAnswer(request, {3}), "3 dorpen: 600 Zwaard, 900 Boog");
  request.opbouw = {8000, 0, 0, 0};
  EXPECT_EQ(defenceNeededAnswer(request, {2}), "2 dorpen: 16000 Speer");
}

// Taken over as "Troepen invullen" would write it: Def1, Def2, Def4 and Def8,
// nothing else.
TEST(DefenceNeededTakeOver, TypesTheStackIntoTheDefendersEdits) {
  TForm1 form(1);
  form.typeText(form.control("Def3"), "77");
  EXPECT_TRUE(takeOverDefenceNeeded(form, WorkedBuildUp, 4).empty());
  EXPECT_EQ(form.control("Def1").text(), "4000");
  EXPECT_EQ(form.control("Def2").text(), "4000");
  EXPECT_EQ(form.control("Def4").text(), "0");
  EXPECT_EQ(form.control("Def8").text(), "2000");
  EXPECT_EQ(form.control("Def3").text(), "77");
  EXPECT_EQ(form.control("DefOp1").text(), "0");  // the build-up stays as typed
}

class DefenceNeededBasisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.typeText(form.control("DefOp1"), "1000");
    form.typeText(form.control("DefOp2"), "1000");
    form.typeText(form.control("DefOp4"), "500");
  }
  TForm1 form{1};
};

// The four counts the answer writes leave it current; the rest of the stack,
// the army and the build-up do not, and the typed luck only for a fixed-luck
// run.
TEST_F(DefenceNeededBasisTest, IsEverythingButTheCountsTheBuildUpFills) {
  const auto fixed = defenceNeededBasis(form, true);
  const auto sure = defenceNeededBasis(form, false);
  ASSERT_TRUE(fixed && sure);
  takeOverDefenceNeeded(form, WorkedBuildUp, 4);
  EXPECT_EQ(defenceNeededBasis(form, true), fixed);
  for (const char* name : {"Def1", "Def2", "Def4", "Def8"}) {
    form.typeText(form.control(name), "12");
    EXPECT_EQ(defenceNeededBasis(form, true), fixed) << name;
  }
  struct DefenceChange {
    const char* name;
    const char* text;
    bool fixedOnly;
  };
  for (const DefenceChange& c :
       {DefenceChange{"Def3", "12", false}, DefenceChange{"Att3", "7000", false},
        DefenceChange{"DefOp2", "900", false}, DefenceChange{"Muur", "19", false},
        DefenceChange{"Geluk1", "12", true}}) {
    const std::string was = form.control(c.name).text();
    form.typeText(form.control(c.name), c.text);
    EXPECT_NE(defenceNeededBasis(form, true), fixed) << c.name;
    EXPECT_EQ(defenceNeededBasis(form, false) == sure, c.fixedOnly) << c.name;
    form.typeText(form.control(c.name), was);
    EXPECT_EQ(defenceNeededBasis(form, true), fixed) << c.name;
  }
}

// A build-up that "Troepen invullen" cannot read gives no answer to stand by.
TEST_F(DefenceNeededBasisTest, IsNoneWhenTheBuildUpDoesNotRead) {
  form.typeText(form.control("DefOp2"), "abc");
  EXPECT_FALSE(defenceNeededBasis(form, true));
  EXPECT_FALSE(defenceNeededBasis(form, false));
}

}  // namespace
}  // namespace velmora
