// beste: the first of the best mixes of units for a farm-space budget, each
// scored by one fixed-luck run as "Aantal clears nodig" scores it.
#include "analysis/Analysis.h"
#include "numbers/NumberText.h"
#include "tests/analysis/AnalysisTest.h"

namespace velmora::test {
namespace {

using Beste = AnalysisTest;

RunControl onThreads(unsigned threads) {
  RunControl control;
  control.threads = threads;
  return control;
}

// 204 steps of 100 over axes, light cavalry and rams: 21115 armies. The best
// is 193 steps of axes and 11 of rams, the 78th: after the 66 with more axes
// (1 + 2 + ... + 11) and the 11 with 193 steps of axes and more light cavalry.
TEST_F(Beste, TheWorkedFigureOfTheDefaultWindow) {
  const auto result = beste(readInput(), bestMix(20400, 100, 100, {Bijl, Lichte, Ram}));
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->army);
  EXPECT_EQ(result->army->counts, (std::vector<std::int32_t>{19300, 0, 220}));
  EXPECT_EQ(result->army->index, 77u);
  EXPECT_EQ(result->army->score.clears, 1);
  EXPECT_EQ(formatReal(result->army->score.aantalClears), "0,89");
}

// The answer's score is the one "Simuleren" shows for the answer typed in.
TEST_F(Beste, TheScoreIsWhatSimulerenShowsForTheAnswer) {
  tick("CheckBox4");
  const auto result = beste(readInput(), bestMix(6000, 500, 50, {Speer, Bijl, Boog, Lichte}));
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->army);
  const std::vector<std::int32_t>& counts = result->army->counts;
  type({{"Att1", std::to_string(counts[0]).c_str()},
        {"Att3", std::to_string(counts[1]).c_str()},
        {"Att4", std::to_string(counts[2]).c_str()},
        {"Att6", std::to_string(counts[3]).c_str()}});
  ASSERT_TRUE(simulateWithArchers().empty());
  EXPECT_EQ(formatReal(result->army->score.aantalClears), text("Clear3"));
}

struct Steps {
  const char* name;
  std::int64_t steps;
  int units;
  std::uint64_t index;
  std::vector<std::int64_t> mix;
};

class CandidateOrder : public ::testing::TestWithParam<Steps> {};

// The first unit from all the steps down to none, and for each of its counts
// the rest in the same order.
TEST_P(CandidateOrder, CandidateIndexGivesItsSteps) {
  EXPECT_EQ(bestArmySteps(GetParam().steps, GetParam().units, GetParam().index), GetParam().mix);
}

const Steps stepCases[] = {
    {"TweeEenhedenEerste", 3, 2, 0, {3, 0}},
    {"TweeEenhedenTweede", 3, 2, 1, {2, 1}},
    {"TweeEenhedenLaatste", 3, 2, 3, {0, 3}},
    {"DrieEenheden0", 2, 3, 0, {2, 0, 0}},
    {"DrieEenheden1", 2, 3, 1, {1, 1, 0}},
    {"DrieEenheden2", 2, 3, 2, {1, 0, 1}},
    {"DrieEenheden3", 2, 3, 3, {0, 2, 0}},
    {"DrieEenheden4", 2, 3, 4, {0, 1, 1}},
    {"DrieEenheden5", 2, 3, 5, {0, 0, 2}},
    {"VierEenhedenLaatste", 10, 4, 285, {0, 0, 0, 10}},
    {"VierEenhedenNaDeEerste", 10, 4, 1, {9, 1, 0, 0}},
    // After those with 10 to 1 steps of the first unit: the ways to share 0 to
    // 9 steps among the other three.
    {"VierEenhedenEersteZonderDeEerste",
     10,
     4,
     1 + 3 + 6 + 10 + 15 + 21 + 28 + 36 + 45 + 55,
     {0, 10, 0, 0}},
    {"DeWerkFiguur", 204, 3, 77, {193, 0, 11}},
    {"EenEenheid", 7, 1, 0, {7}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CandidateOrder, ::testing::ValuesIn(stepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BestArmyCount, IsTheBinomialAndSaysWhenItIsAboveAMillion) {
  struct Case {
    std::int64_t steps;
    int units;
    std::uint64_t count;
  };
  for (const Case c : {Case{204, 3, 21115}, Case{0, 4, 1}, Case{7, 1, 1}, Case{10, 4, 286},
                       Case{999999, 2, 1000000}, Case{1000000, 2, 1000001}, Case{1412, 3, 998991},
                       Case{1413, 3, 1000001}, Case{179, 4, 988260}, Case{180, 4, 1000001},
                       Case{1000000, 4, 1000001}}) {
    EXPECT_EQ(bestArmyCount(c.steps, c.units), c.count) << c.steps << " over " << c.units;
  }
}

struct Order {
  const char* name;
  BestArmyScore a, b;
  bool aBetter, bBetter;
};

class ScoreOrder : public ::testing::TestWithParam<Order> {};

TEST_P(ScoreOrder, BetterIsEndedThenFewerClearsThenTheSmallerShare) {
  EXPECT_EQ(GetParam().a.betterThan(GetParam().b), GetParam().aBetter);
  EXPECT_EQ(GetParam().b.betterThan(GetParam().a), GetParam().bBetter);
}

// 1073741822 / 2147483645 lies below 1073741823 / 2147483647 by 1 / (their
// product), closer than two doubles near one half can be.
const Order orderCases[] = {
    {"GeeindigdWintVanNiet", {100, 2000, 2000, 99}, {0, 0, 1, 0}, true, false},
    {"TweeNietGeeindigdGelijk", {0, 0, 1, 0}, {0, 5, 7, 0}, false, false},
    {"MinderClearsWint", {1, 99, 100, 0.99}, {2, 0, 100, 1}, true, false},
    {"KleinerDeelWint", {1, 1, 3, 0.33}, {1, 1, 2, 0.5}, true, false},
    {"GelijkDeelGelijk", {1, 1, 2, 0.5}, {1, 2, 4, 0.5}, false, false},
    {"ExactNietAlsDouble",
     {3, 1073741822, 2147483645, 2.5},
     {3, 1073741823, 2147483647, 2.5},
     true,
     false},
    // A farm space that wrapped below 0 turns the signs of the share.
    {"NegatievePlaats", {1, 1, 4, 0.25}, {1, -2, -4, 0.5}, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScoreOrder, ::testing::ValuesIn(orderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Against a single Speer behind no wall, 100 Speer lose one of their number
// (a loss ratio of (35 / 1000)^1.5, 0.65 of a Speer); with one step of axes
// the ratio is (35 / 1300)^1.5 and no unit is lost, nor with more axes: the
// second mix is the first of the best, on any number of threads.
TEST_F(Beste, TheFirstOfTheBestIsTheAnswer) {
  type({{"Att3", "0"}, {"Att6", "0"}, {"Att9", "0"}, {"Def1", "1"}, {"Def8", "0"}, {"Muur", "0"}});
  const BattleInput input = readInput();
  for (unsigned threads : {1u, 2u, 8u}) {
    const auto result = beste(input, bestMix(100, 10, 5, {Speer, Bijl}), onThreads(threads));
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->army);
    EXPECT_EQ(result->army->counts, (std::vector<std::int32_t>{90, 10})) << threads;
    EXPECT_EQ(result->army->score.verlies, 0) << threads;
    EXPECT_EQ(formatReal(result->army->score.aantalClears), "0") << threads;
  }
}

// Against no stack and no wall every army ends after one clear losing nothing:
// all tie, and the first is the answer, whichever thread took it.
TEST_F(Beste, AllTiedGivesTheFirstOnAnyNumberOfThreads) {
  type({{"Def1", "0"}, {"Def8", "0"}, {"Muur", "0"}});
  const BattleInput input = readInput();
  for (unsigned threads : {1u, 3u, 8u}) {
    const auto forward = beste(input, bestMix(5000, 5, 10, {Bijl, Lichte}), onThreads(threads));
    ASSERT_TRUE(forward && forward->army);
    EXPECT_EQ(forward->army->index, 0u) << threads;
    EXPECT_EQ(forward->army->counts, (std::vector<std::int32_t>{5000, 0})) << threads;
    const auto reversed = beste(input, bestMix(5000, 5, 10, {Lichte, Bijl}), onThreads(threads));
    ASSERT_TRUE(reversed && reversed->army);
    EXPECT_EQ(reversed->army->counts, (std::vector<std::int32_t>{1250, 0})) << threads;
  }
}

// No candidate scores better than the answer, and none before it as well.
TEST_F(Beste, NoCandidateBeatsTheAnswerAndNoneBeforeItTiesIt) {
  type("Att3", "2000");
  const BattleInput input = readInput();
  const BestArmyRequest request = bestMix(3000, 60, 8, {Lichte, Ram, Speer});
  const auto result = beste(input, request, onThreads(8));
  ASSERT_TRUE(result && result->army);
  const BestArmy& answer = *result->army;
  const std::uint64_t count = bestArmyCount(50, 3);
  ASSERT_EQ(count, 1326u);
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::vector<std::int64_t> steps = bestArmySteps(50, 3, i);
    BattleInput trial = input;
    trial.att[Lichte] = static_cast<std::int32_t>(steps[0] * 60 / 4);
    trial.att[Ram] = static_cast<std::int32_t>(steps[1] * 60 / 5);
    trial.att[Speer] = static_cast<std::int32_t>(steps[2] * 60);
    const BestArmyScore score = bestArmyScore(trial, request);
    ASSERT_FALSE(score.betterThan(answer.score)) << i;
    if (i < answer.index) {
      ASSERT_TRUE(answer.score.betterThan(score)) << i;
    }
  }
}

TEST_F(Beste, TheSameForAnyNumberOfThreads) {
  type({{"Att3", "3000"}, {"Muur", "5"}});
  tick("CheckBox2");  // and the farm limit
  const BattleInput input = readInput();
  const BestArmyRequest request = bestMix(12000, 400, 20, {Bijl, Lichte, Zware, Ram});
  const auto expected = beste(input, request, onThreads(1));
  ASSERT_TRUE(expected && expected->army);
  for (unsigned threads : {2u, 3u, 8u}) {
    const auto result = beste(input, request, onThreads(threads));
    ASSERT_TRUE(result && result->army);
    EXPECT_EQ(result->army->index, expected->army->index) << threads;
    EXPECT_EQ(result->army->counts, expected->army->counts) << threads;
    EXPECT_EQ(result->army->score.aantalClears, expected->army->score.aantalClears) << threads;
  }
}

// Between stacks only rams bring the wall down: without them no run ends.
TEST_F(Beste, NoRunThatEndsGivesNoArmy) {
  tick("CheckBox12");
  type("Att9", "0");
  const auto result = beste(readInput(), bestMix(2000, 100, 20, {Bijl, Lichte}));
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->army);
}

// The first error in the order of the candidates is the one raised, on any
// number of threads: a luck that cannot be read fails the first run.
TEST_F(Beste, AnErrorInReadingTheLuckFallsAtTheFirstClear) {
  BestArmyRequest request = bestMix(20400, 100, 100, {Bijl, Lichte, Ram});
  request.luck.error = HandlerError(ErrorKind::RealArithmetic, Overloop);
  for (unsigned threads : {1u, 8u}) {
    try {
      beste(readInput(), request, onThreads(threads));
      ADD_FAILURE() << "no error";
    } catch (const HandlerError& e) {
      EXPECT_EQ(e, *request.luck.error);
    }
  }
}

TEST_F(Beste, CancelStopsAndProgressGoesUpToAllDone) {
  std::atomic<bool> stop{true};
  RunControl control;
  control.cancel = &stop;
  EXPECT_FALSE(beste(readInput(), bestMix(20400, 100, 100, {Bijl, Lichte, Ram}), control));

  double last = -1;
  bool rising = true;
  RunControl progress = onThreads(1);
  progress.progress = [&](double share) {
    rising = rising && share >= last;
    last = share;
  };
  ASSERT_TRUE(beste(readInput(), bestMix(20400, 100, 100, {Bijl, Lichte, Ram}), progress));
  EXPECT_TRUE(rising);
  EXPECT_DOUBLE_EQ(last, 1.0);
}

}  // namespace
}  // namespace velmora::test
