// verdediging: the smallest number of defence villages of the build-up whose
// stack still stands, found by doubling and halving; v villages hold and
// v - 1 do not.
#include "analysis/Analysis.h"
#include "tests/analysis/AnalysisTest.h"

namespace velmora::test {
namespace {

using Verdediging = AnalysisTest;

DefenceNeededRequest standing(const Opbouw& opbouw, int clears, double luck = 0) {
  DefenceNeededRequest request;
  request.opbouw = opbouw;
  request.clears = clears;
  request.luck.percent = luck;
  return request;
}

DefenceNeededRequest surely(const Opbouw& opbouw, int clears, int percent, std::uint32_t runs,
                            std::uint64_t seed) {
  DefenceNeededRequest request = standing(opbouw, clears);
  request.certainty = RunCertainty{percent, runs, seed};
  return request;
}

bool holdsWith(const BattleInput& input, const DefenceNeededRequest& request,
               std::int32_t villages) {
  return *defenceHolds(*withVillages(input, request.opbouw, villages), request);
}

// The build-up of the worked figures: 1000 Speer, 1000 Zwaard and 500 Zware.
constexpr Opbouw WorkedBuildUp{1000, 1000, 0, 500};

TEST_F(Verdediging, TheWorkedFiguresOfTheBuildUp) {
  type({{"DefOp1", "1000"}, {"DefOp2", "1000"}, {"DefOp4", "500"}});
  const Opbouw typed = typedBuildUp(form);
  EXPECT_EQ(typed, WorkedBuildUp);
  EXPECT_EQ(verdediging(readInput(), standing(typed, 1))->villages, 4);
  EXPECT_EQ(verdediging(readInput(), standing(typed, 2))->villages, 7);
  EXPECT_EQ(verdediging(readInput(), surely(typed, 1, 90, 1000, 7))->villages, 5);
}

// The stack of v villages is what "Troepen invullen" writes for v villages,
// read as the defender's edits read it.
TEST_F(Verdediging, TheStackOfTheVillagesIsWhatTroepenInvullenWrites) {
  type({{"DefOp1", "1000"}, {"DefOp2", "-20"}, {"DefOp3", "7"}, {"DefOp4", "500"}});
  type({{"AantalDorp", "3"}, {"Def3", "123"}});
  const BattleInput input = readInput();
  const auto three = withVillages(input, typedBuildUp(form), 3);
  ASSERT_TRUE(three);
  ASSERT_TRUE(click("Button3").empty());
  EXPECT_EQ(text("Def2"), "-60");  // which the edit reads as 0
  BattleInput filled = readInput();
  EXPECT_EQ(filled.def[Zwaard], 0);
  EXPECT_EQ(*three, filled);
  EXPECT_EQ(three->def[Speer], 3000);
  EXPECT_EQ(three->def[Boog], 21);
  EXPECT_EQ(three->def[Zware], 1500);
  EXPECT_EQ(three->def[Bijl], 123);
}

TEST(VillageStack, ProductsBeyondThe32BitCountsGiveNoStack) {
  const BattleInput input;
  struct Case {
    Opbouw opbouw;
    std::int64_t villages;
    bool fits;
  };
  for (const Case c :
       {Case{{1073741824, 0, 0, 0}, 1, true}, Case{{1073741824, 0, 0, 0}, 2, false},
        Case{{0, -1073741824, 0, 0}, 2, true}, Case{{0, -1073741824, 0, 0}, 3, false},
        Case{{0, 0, 0, 2147483647}, 1, true}, Case{{0, 0, 7, 1000}, 2147483, true},
        Case{{0, 0, 7, 1000}, 2147484, false}}) {
    EXPECT_EQ(withVillages(input, c.opbouw, c.villages).has_value(), c.fits)
        << c.opbouw[0] << " " << c.opbouw[1] << " " << c.opbouw[3] << " x " << c.villages;
  }
}

struct VillageCase {
  const char* name;
  DefenceNeededRequest request;
  bool boog;
};

class SmallestVillages : public Verdediging, public ::testing::WithParamInterface<VillageCase> {};

// The answer holds and one village less does not, whatever the question.
TEST_P(SmallestVillages, TheAnswerHoldsAndOneLessDoesNot) {
  tick("CheckBox4", GetParam().boog);
  const BattleInput input = readInput();
  const DefenceNeededRequest& request = GetParam().request;
  RunControl twoThreads;
  twoThreads.threads = 2;
  const auto result = verdediging(input, request, twoThreads);
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->villages);
  const std::int32_t v = *result->villages;
  EXPECT_GT(v, 0);
  EXPECT_TRUE(holdsWith(input, request, v));
  EXPECT_FALSE(holdsWith(input, request, v - 1));
}

const VillageCase villageCases[] = {
    {"OpbouwEenClear", standing(WorkedBuildUp, 1), false},
    {"OpbouwDrieClearsGoedGeluk", standing(WorkedBuildUp, 3, 25), false},
    {"AlleenSpeer", standing({300, 0, 0, 0}, 2, -10), false},
    {"BoogMetBoog", standing({0, 500, 800, 0}, 1), true},
    {"OpbouwZekerheid", surely(WorkedBuildUp, 2, 75, 400, 11), false},
    {"ZwaardZekerheidMetBoog", surely({0, 900, 100, 0}, 1, 50, 300, 3), true},
};

INSTANTIATE_TEST_SUITE_P(Cases, SmallestVillages, ::testing::ValuesIn(villageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A stack that already holds needs no village: the default army is never
// enough for a million Speer.
TEST_F(Verdediging, AStackThatHoldsWithoutVillagesNeedsNone) {
  type("Def1", "1000000");
  const BattleInput input = readInput();
  // Def1 is the build-up's own: it becomes 0 times the build-up.
  EXPECT_EQ(verdediging(input, standing({0, 0, 0, 0}, 1))->villages, std::nullopt);
  type({{"Def1", "0"}, {"Def3", "1000000"}});
  EXPECT_EQ(verdediging(readInput(), standing({0, 0, 0, 0}, 1))->villages, 0);
}

// The doubling stops before a count that would not fit the defender's edits,
// and at 2^30 villages: the tries are counted by the progress, one each.
TEST_F(Verdediging, TheDoublingStopsBeforeACountBeyond32Bits) {
  // So many axes that no stack of up to 2^31 Speer holds one clear.
  type("Att3", "2147483647");
  const BattleInput input = readInput();
  struct Stop {
    const char* name;
    Opbouw opbouw;
    int tries;  // 0, then 1, 2, 4, ... up to the last that was tried
  };
  for (const Stop s : {
           // 1000 x 2^21 fits, 1000 x 2^22 does not.
           Stop{"duizend Speer", {1000, 0, 0, 0}, 1 + 22},
           Stop{"2^30 Speer", {1073741824, 0, 0, 0}, 1 + 1},
           // -2^31 still fits; and a count below 0 is read as none.
           Stop{"min 2^30 Zwaard", {0, -1073741824, 0, 0}, 1 + 2},
           // Nothing grows: doubling up to 2^30.
           Stop{"geen opbouw", {0, 0, 0, 0}, 1 + 31},
       }) {
    SCOPED_TRACE(s.name);
    RunControl control;
    control.threads = 1;
    int tries = 0;
    control.progress = [&](double) { ++tries; };
    const auto result = verdediging(input, standing(s.opbouw, 1), control);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->villages, std::nullopt);
    EXPECT_EQ(tries, s.tries);
  }
}

TEST_F(Verdediging, TheSameForAnyNumberOfThreads) {
  const BattleInput input = readInput();
  const DefenceNeededRequest request = surely(WorkedBuildUp, 2, 60, 700, 42);
  RunControl oneThread;
  oneThread.threads = 1;
  const auto expected = verdediging(input, request, oneThread);
  ASSERT_TRUE(expected);
  ASSERT_TRUE(expected->villages);
  for (unsigned threads : {2u, 3u, 8u}) {
    RunControl control;
    control.threads = threads;
    EXPECT_EQ(verdediging(input, request, control)->villages, expected->villages) << threads;
  }
}

TEST_F(Verdediging, AnErrorInReadingTheLuckFallsAtTheFirstClear) {
  DefenceNeededRequest request = standing(WorkedBuildUp, 1);
  request.luck.error = HandlerError(ErrorKind::RealArithmetic, Overloop);
  try {
    verdediging(readInput(), request);
    ADD_FAILURE() << "no error";
  } catch (const HandlerError& e) {
    EXPECT_EQ(e, *request.luck.error);
  }
}

TEST_F(Verdediging, CancelStopsTheSearch) {
  std::atomic<bool> stop{true};
  RunControl control;
  control.cancel = &stop;
  EXPECT_FALSE(verdediging(readInput(), standing(WorkedBuildUp, 1), control));
  EXPECT_FALSE(verdediging(readInput(), surely(WorkedBuildUp, 1, 90, 1000, 7), control));
}

}  // namespace
}  // namespace velmora::test
