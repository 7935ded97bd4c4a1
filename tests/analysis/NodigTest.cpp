// nodig: the smallest count of one unit that does the job, found by doubling
// and halving; n does it and n - 1 does not.
#include "AnalyseVenster.h"
#include "analysis/Analysis.h"

namespace velmora::test {
namespace {

using Nodig = AnalyseVenster;

NodigVraag vast(int eenheid, int clears, double geluk = 0) {
  NodigVraag vraag;
  vraag.eenheid = eenheid;
  vraag.clears = clears;
  vraag.geluk.percent = geluk;
  return vraag;
}

NodigVraag zeker(int eenheid, int clears, int percent, std::uint32_t runs, std::uint64_t seed) {
  NodigVraag vraag = vast(eenheid, clears);
  vraag.zekerheid = NodigVraag::Zekerheid{percent, runs, seed};
  return vraag;
}

bool okMet(BattleInput input, const NodigVraag& vraag, std::int32_t n) {
  input.att[vraag.eenheid] = n;
  return *nodigOk(input, vraag);
}

TEST_F(Nodig, TheWorkedFiguresOfTheDefaultWindow) {
  EXPECT_EQ(nodig(invoer(), vast(Bijl, 1))->aantal, 8757);
  EXPECT_EQ(nodig(invoer(), zeker(Bijl, 1, 90, 1000, 7))->aantal, 13192);
}

struct Geval {
  const char* naam;
  NodigVraag vraag;
  bool boog;
};

class NodigGrens : public Nodig, public ::testing::WithParamInterface<Geval> {};

// The answer does it and one less does not, whatever the question.
TEST_P(NodigGrens, TheAnswerDoesItAndOneLessDoesNot) {
  vink("CheckBox4", GetParam().boog);
  const BattleInput input = invoer();
  const NodigVraag& vraag = GetParam().vraag;
  RunControl twee;
  twee.threads = 2;
  const auto uit = nodig(input, vraag, twee);
  ASSERT_TRUE(uit);
  ASSERT_TRUE(uit->aantal);
  const std::int32_t n = *uit->aantal;
  EXPECT_TRUE(okMet(input, vraag, n));
  if (n > 0) {
    EXPECT_FALSE(okMet(input, vraag, n - 1));
  }
}

const Geval grensGevallen[] = {
    {"BijlEenClear", vast(Bijl, 1), false},
    {"BijlTweeClearsPechGeluk", vast(Bijl, 2, -25), false},
    {"LichteDrieClears", vast(Lichte, 3, 10), false},
    {"SpeerMetBoog", vast(Speer, 2), true},
    {"BijlZekerheid", zeker(Bijl, 2, 75, 400, 11), false},
    {"LichteZekerheidMetBoog", zeker(Lichte, 1, 50, 300, 3), true},
    // The default army clears the stack within 100 clears without one axe.
    {"NulBijlen", vast(Bijl, 100), false},
};

INSTANTIATE_TEST_SUITE_P(Gevallen, NodigGrens, ::testing::ValuesIn(grensGevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

// On the window as it opens, of the two runs of seed 5 one ends after one
// clear and one after two: one clear does it for exactly half of them.
TEST_F(Nodig, APercentReachedExactlyIsReached) {
  const BattleInput input = invoer();
  EXPECT_TRUE(*nodigOk(input, zeker(Bijl, 1, 50, 2, 5)));
  EXPECT_FALSE(*nodigOk(input, zeker(Bijl, 1, 51, 2, 5)));
  EXPECT_TRUE(*nodigOk(input, zeker(Bijl, 2, 100, 2, 5)));
}

TEST_F(Nodig, AnErrorInReadingTheLuckFallsAtTheFirstClear) {
  NodigVraag vraag = vast(Bijl, 1);
  vraag.geluk.fout = HandlerError(ErrorKind::RealArithmetic, Overloop);
  try {
    nodig(invoer(), vraag);
    ADD_FAILURE() << "no error";
  } catch (const HandlerError& e) {
    EXPECT_EQ(e, *vraag.geluk.fout);
  }
}

}  // namespace
}  // namespace velmora::test
