// The luck of a draw and its multiplier: the looked-up values against the
// extended steps they stand for, on every tenth and around every boundary
// between two tenths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/Luck.h"
#include "numbers/NumberText.h"
#include "numbers/SplitMix64.h"

namespace velmora {
namespace {

double stepsOfDraw(double r) {
  return Afronden(1, static_cast<Extended>(r) * 50 - 25);
}

double stepsOfMultiplier(double procent) {
  return real::store(Extended(procent) / 100 + 1);
}

// Bit for bit: +0 and -0 must not be told apart by == alone.
void expectSameDouble(double got, double want, double from) {
  EXPECT_EQ(std::signbit(got), std::signbit(want)) << "from " << from;
  EXPECT_EQ(got, want) << "from " << from;
}

TEST(Luck, EveryDrawAroundEveryBoundaryGivesTheTenthOfItsSteps) {
  constexpr double Unit = 0x1p-53;
  for (int tienden = -251; tienden <= 250; ++tienden) {
    // The draw at which r x 50 - 25 reaches the half between two tenths.
    const double boundary = ((tienden + 0.5) / 10 + 25) / 50;
    const auto m = static_cast<std::int64_t>(boundary / Unit);
    for (std::int64_t d = -16; d <= 16; ++d) {
      const double r = static_cast<double>(m + d) * Unit;
      if (r < 0 || r >= 1) continue;
      expectSameDouble(GelukUitTrekking(r), stepsOfDraw(r), r);
    }
  }
}

TEST(Luck, RandomAndUnusualDrawsGiveTheLuckOfTheirSteps) {
  std::uint64_t state = 20261216;
  for (int i = 0; i < 100000; ++i) {
    const double r = static_cast<double>(splitMixNext(state) >> 11) * 0x1p-53;
    expectSameDouble(GelukUitTrekking(r), stepsOfDraw(r), r);
  }
  // Draws with bits below 2^-53, negative zero, and draws outside [0, 1).
  for (const double r : {1e-300, 0x1p-60, 0.1, 1.0 / 3, 0x1.fffffffffffffp-2, -0.0, 1.0, 1.5, -0.25,
                         std::numeric_limits<double>::denorm_min()}) {
    expectSameDouble(GelukUitTrekking(r), stepsOfDraw(r), r);
  }
}

TEST(Luck, TheMultiplierOfEveryLuckIsThatOfItsSteps) {
  for (int tienden = -260; tienden <= 260; ++tienden) {
    const double procent = stepsOfDraw(((tienden / 10.0) + 25) / 50);
    expectSameDouble(GelukMultiplier(procent), stepsOfMultiplier(procent), procent);
  }
  for (const double procent : {-0.0, 12.34, 0.05, -25.05, 25.05, 250.0, 1e300, -1e-300, 99.99}) {
    expectSameDouble(GelukMultiplier(procent), stepsOfMultiplier(procent), procent);
  }
}

TEST(Luck, AMultiplierTheStepsCannotStoreRaisesTheirError) {
  EXPECT_THROW(GelukMultiplier(std::numeric_limits<double>::quiet_NaN()), HandlerError);
  EXPECT_THROW(GelukMultiplier(std::numeric_limits<double>::infinity()), HandlerError);
}

}  // namespace
}  // namespace velmora
