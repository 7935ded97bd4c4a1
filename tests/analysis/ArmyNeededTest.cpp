// nodig: the smallest count of one unit that does the job, found by doubling
// and halving; n does it and n - 1 does not.
#include "analysis/Analysis.h"
#include "tests/analysis/AnalysisTest.h"

namespace velmora::test {
namespace {

using Nodig = AnalysisTest;

NodigVraag fixedLuck(int eenheid, int clears, double geluk = 0) {
  NodigVraag vraag;
  vraag.eenheid = eenheid;
  vraag.clears = clears;
  vraag.geluk.percent = geluk;
  return vraag;
}

NodigVraag withCertainty(int eenheid, int clears, int percent, std::uint32_t runs,
                         std::uint64_t seed) {
  NodigVraag vraag = fixedLuck(eenheid, clears);
  vraag.zekerheid = NodigVraag::Zekerheid{percent, runs, seed};
  return vraag;
}

bool okWith(BattleInput input, const NodigVraag& vraag, std::int32_t n) {
  input.att[vraag.eenheid] = n;
  return *nodigOk(input, vraag);
}

TEST_F(Nodig, TheWorkedFiguresOfTheDefaultWindow) {
  EXPECT_EQ(nodig(readInput(), fixedLuck(Bijl, 1))->aantal, 8757);
  EXPECT_EQ(nodig(readInput(), withCertainty(Bijl, 1, 90, 1000, 7))->aantal, 13192);
}

struct Case {
  const char* name;
  NodigVraag vraag;
  bool boog;
};

class SmallestCount : public Nodig, public ::testing::WithParamInterface<Case> {};

// The answer does it and one less does not, whatever the question.
TEST_P(SmallestCount, TheAnswerDoesItAndOneLessDoesNot) {
  tick("CheckBox4", GetParam().boog);
  const BattleInput input = readInput();
  const NodigVraag& vraag = GetParam().vraag;
  RunControl twoThreads;
  twoThreads.threads = 2;
  const auto result = nodig(input, vraag, twoThreads);
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->aantal);
  const std::int32_t n = *result->aantal;
  EXPECT_TRUE(okWith(input, vraag, n));
  if (n > 0) {
    EXPECT_FALSE(okWith(input, vraag, n - 1));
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
  EXPECT_TRUE(*nodigOk(input, withCertainty(Bijl, 1, 50, 2, 5)));
  EXPECT_FALSE(*nodigOk(input, withCertainty(Bijl, 1, 51, 2, 5)));
  EXPECT_TRUE(*nodigOk(input, withCertainty(Bijl, 2, 100, 2, 5)));
}

TEST_F(Nodig, AnErrorInReadingTheLuckFallsAtTheFirstClear) {
  NodigVraag vraag = fixedLuck(Bijl, 1);
  vraag.geluk.fout = HandlerError(ErrorKind::RealArithmetic, Overloop);
  try {
    nodig(readInput(), vraag);
    ADD_FAILURE() << "no error";
  } catch (const HandlerError& e) {
    EXPECT_EQ(e, *vraag.geluk.fout);
  }
}

}  // namespace
}  // namespace velmora::test
