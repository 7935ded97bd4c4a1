// nodig: the smallest count of one unit that does the job, found by doubling
// and halving; n does it and n - 1 does not.
#include <algorithm>
#include <vector>

#include "analysis/Analysis.h"
#include "tests/analysis/AnalysisTest.h"

namespace velmora::test {
namespace {

using Nodig = AnalysisTest;

ArmyNeededRequest fixedLuck(int unit, int clears, double luck = 0) {
  ArmyNeededRequest request;
  request.unit = unit;
  request.clears = clears;
  request.luck.percent = luck;
  return request;
}

ArmyNeededRequest withCertainty(int unit, int clears, int percent, std::uint32_t runs,
                                std::uint64_t seed) {
  ArmyNeededRequest request = fixedLuck(unit, clears);
  request.certainty = ArmyNeededRequest::Certainty{percent, runs, seed};
  return request;
}

bool okWith(BattleInput input, const ArmyNeededRequest& request, std::int32_t n) {
  input.att[request.unit] = n;
  return *armyNeededOk(input, request);
}

TEST_F(Nodig, TheWorkedFiguresOfTheDefaultWindow) {
  EXPECT_EQ(nodig(readInput(), fixedLuck(Bijl, 1))->count, 8757);
  EXPECT_EQ(nodig(readInput(), withCertainty(Bijl, 1, 90, 1000, 7))->count, 13192);
}

// A search with certainty moves its bar while each try fights its runs: on
// one thread, the first share told lies inside the first try, and the
// shares only grow.
TEST_F(Nodig, ProgressMovesWithinATry) {
  RunControl control;
  control.threads = 1;
  std::vector<double> shares;
  control.progress = [&](double share) { shares.push_back(share); };
  ASSERT_TRUE(nodig(readInput(), withCertainty(Bijl, 1, 90, 1000, 7), control));
  ASSERT_FALSE(shares.empty());
  EXPECT_GT(shares.front(), 0.0);
  EXPECT_LT(shares.front(), 1.0 / 64);
  EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
  EXPECT_LE(shares.back(), 1.0);
}

struct Case {
  const char* name;
  ArmyNeededRequest request;
  bool boog;
};

class SmallestCount : public Nodig, public ::testing::WithParamInterface<Case> {};

// The answer does it and one less does not, whatever the question.
TEST_P(SmallestCount, TheAnswerDoesItAndOneLessDoesNot) {
  tick("CheckBox4", GetParam().boog);
  const BattleInput input = readInput();
  const ArmyNeededRequest& request = GetParam().request;
  RunControl twoThreads;
  twoThreads.threads = 2;
  const auto result = nodig(input, request, twoThreads);
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->count);
  const std::int32_t n = *result->count;
  EXPECT_TRUE(okWith(input, request, n));
  if (n > 0) {
    EXPECT_FALSE(okWith(input, request, n - 1));
  }
}

const Case boundCases[] = {
    {"BijlEenClear", fixedLuck(Bijl, 1), false},
    {"BijlTweeClearsPechGeluk", fixedLuck(Bijl, 2, -25), false},
    {"LichteDrieClears", fixedLuck(Lichte, 3, 10), false},
    {"SpeerMetBoog", fixedLuck(Speer, 2), true},
    {"BijlZekerheid", withCertainty(Bijl, 2, 75, 400, 11), false},
    {"LichteZekerheidMetBoog", withCertainty(Lichte, 1, 50, 300, 3), true},
    // The default army clears the stack within 100 clears without one axe.
    {"NulBijlen", fixedLuck(Bijl, 100), false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SmallestCount, ::testing::ValuesIn(boundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// On the window as it opens, of the two runs of seed 5 one ends after one
// clear and one after two: one clear does it for exactly half of them.
TEST_F(Nodig, APercentReachedExactlyIsReached) {
  const BattleInput input = readInput();
  EXPECT_TRUE(*armyNeededOk(input, withCertainty(Bijl, 1, 50, 2, 5)));
  EXPECT_FALSE(*armyNeededOk(input, withCertainty(Bijl, 1, 51, 2, 5)));
  EXPECT_TRUE(*armyNeededOk(input, withCertainty(Bijl, 2, 100, 2, 5)));
}

TEST_F(Nodig, AnErrorInReadingTheLuckFallsAtTheFirstClear) {
  ArmyNeededRequest request = fixedLuck(Bijl, 1);
  request.luck.error = HandlerError(ErrorKind::RealArithmetic, Overloop);
  try {
    nodig(readInput(), request);
    ADD_FAILURE() << "no error";
  } catch (const HandlerError& e) {
    EXPECT_EQ(e, *request.luck.error);
  }
}

}  // namespace
}  // namespace velmora::test
