// The generator of the analysis: SplitMix64 streams per run and the luck of
// a draw, against worked values.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "analysis/Generator.h"
#include "battle/Luck.h"

namespace velmora {
namespace {

// With seed 1, run 0 starts at 0x910A2DEC89025CC1 and its first draw gives
// x = 0x5E41AB087439611E, r = 0.36818951565166946..., a luck of -6.6.
TEST(Generator, RunZeroOfSeedOneStartsWhereTheWorkedFiguresSay) {
  std::uint64_t state = runStart(1, 0);
  EXPECT_EQ(state, 0x910A2DEC89025CC1ull);
  const std::uint64_t x = splitMixNext(state);
  EXPECT_EQ(x, 0x5E41AB087439611Eull);
  EXPECT_EQ(state, 0x910A2DEC89025CC1ull + SplitMixStep);
  // r is the top 53 bits of x as a fraction; its luck is -6.6 both from x and
  // from r.
  EXPECT_EQ(x >> 11, static_cast<std::uint64_t>(0.36818951565166946 * 0x1.0p53));
  EXPECT_EQ(GelukBegrensd(GelukUitTrekking(0.36818951565166946)), -6.6);
  EXPECT_EQ(luckOfDraw(x), -6.6);
}

// The lucks a run draws, clear after clear: the worked first draw, then the
// next values of the same stream (x = 0xF18D6CE93D6CF1EE, 0x0B95F66D327E8D78,
// 0xC7061B1B93322BA9).
TEST(Generator, RunLuckOfRunZeroOfSeedOneDrawsTheWorkedLucks) {
  RunLuck luck(runStart(1, 0));
  EXPECT_EQ(luck.draw(), -6.6);
  EXPECT_EQ(luck.draw(), 22.2);
  EXPECT_EQ(luck.draw(), -22.7);
  EXPECT_EQ(luck.draw(), 13.9);
}

// Run i starts at the (i+1)-th value of the master stream: the jump must
// agree with stepping the master state.
TEST(Generator, RunStartsAreTheMasterStreamInOrder) {
  for (std::uint64_t seed : {0ull, 1ull, 0xFFFFFFFFFFFFFFFFull, 123456789ull}) {
    std::uint64_t master = seed;
    for (std::uint64_t run = 0; run < 100; ++run) {
      EXPECT_EQ(runStart(seed, run), splitMixNext(master)) << "seed " << seed << " run " << run;
    }
  }
}

struct LuckCase {
  const char* name;
  std::uint64_t x;
  double luck;
};

// The luck of the top 53 bits as a fraction r: Afronden(1, r x 50 - 25).
const LuckCase luckCases[] = {
    {"Zero", 0, -25.0},
    {"LargestDraw", std::numeric_limits<std::uint64_t>::max(), 25.0},
    {"Half", 1ull << 63, 0.0},
    // r = 0.001 is -24.95, which rounds away from zero.
    {"JustBelowFirstStep", static_cast<std::uint64_t>(0.000999 * 0x1.0p53) << 11, -25.0},
    {"JustAboveFirstStep", static_cast<std::uint64_t>(0.001001 * 0x1.0p53) << 11, -24.9},
    {"JustBelowLastStep", static_cast<std::uint64_t>(0.998999 * 0x1.0p53) << 11, 24.9},
    {"JustAboveLastStep", static_cast<std::uint64_t>(0.999001 * 0x1.0p53) << 11, 25.0},
    {"LowBitsIgnored", (1ull << 63) | 0x7FF, 0.0},
};

class LuckOfDraw : public ::testing::TestWithParam<LuckCase> {};

TEST_P(LuckOfDraw, Is) {
  EXPECT_EQ(luckOfDraw(GetParam().x), GetParam().luck);
}

INSTANTIATE_TEST_SUITE_P(Cases, LuckOfDraw, ::testing::ValuesIn(luckCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
