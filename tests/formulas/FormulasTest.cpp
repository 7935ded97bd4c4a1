// The battle formulas against the game's worked values.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "battle/Formulas.h"
#include "tests/numbers/ErrorOf.h"

namespace velmora {
namespace {

// Each row packs its call into a parameterless callable, so formulas with different argument lists
// can share one table and one test body.
struct WorkedValue {
  const char* name;
  std::function<double()> formula;
  double expected;
  double tolerance;  // 0: exact
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WorkedValue. Without it a failure would dump the struct's raw bytes.
void PrintTo(const WorkedValue& c, std::ostream* os) {
  *os << c.name;
}

// The wall rows show two rules at once: 20 - 13.3823 is about 6.6, yet the wall stops at half its
// level, 10, while 20 - 2.5 = 17.5 and 20 - 3.5 = 16.5 both go to the even neighbour, 18 and 16.
// The scout rows follow a power law: 100 x (150 / 200)^1.5 is 64.95, which rounds to 65. A
// tolerance is half a unit of the last decimal written, 5e-5 for four decimals and 5e-7 for six.
const WorkedValue WorkedValues[] = {
    {"RamsLevel1", [] { return RamSchade(1, 300, 20, AanvalWaarde, 1.0); }, 13.3823, 5e-5},
    {"RamsLevel3", [] { return RamSchade(3, 300, 20, AanvalWaarde, 1.0); }, 18.7352, 5e-5},
    {"RamsHalfFaith", [] { return RamSchade(1, 100, 10, AanvalWaarde, 0.5); }, 5.2801, 5e-5},
    {"RamsNoWall", [] { return RamSchade(2, 8, 0, AanvalWaarde, 1.0); }, 2.5, 0},
    {"RamsLevel0", [] { return RamSchade(0, 300, 20, AanvalWaarde, 1.0); }, 0, 0},
    {"RamsLevel4", [] { return RamSchade(4, 300, 20, AanvalWaarde, 1.0); }, 0, 0},
    {"WallHalfAfterRams", [] { return MuurNaRammen(20, 13.3823); }, 10, 0},
    {"WallTieRoundsToEvenDown", [] { return MuurNaRammen(20, 2.5); }, 18, 0},
    {"WallTieRoundsToEvenUp", [] { return MuurNaRammen(20, 3.5); }, 16, 0},
    {"WallOfOneStands", [] { return MuurNaRammen(1, 5.0); }, 1, 0},
    {"WallOfThreeHalfUp", [] { return MuurNaRammen(3, 10.0); }, 2, 0},
    {"WallOfZero", [] { return MuurNaRammen(0, 7.0); }, 0, 0},
    {"WallNoRams", [] { return MuurNaRammen(20, 0.0); }, 20, 0},
    {"ScoutsThreeQuarters", [] { return ScoutVerlies(100, 150, 1.5); }, 65, 0},
    {"ScoutsClassic", [] { return ScoutVerlies(100, 150, 1.6); }, 63, 0},
    {"ScoutsJustBelowDouble", [] { return ScoutVerlies(100, 199, 1.5); }, 99, 0},
    {"ScoutsDouble", [] { return ScoutVerlies(100, 200, 1.5); }, 100, 0},
    {"ScoutsNoDefender", [] { return ScoutVerlies(100, 0, 1.5); }, 0, 0},
    {"ScoutsNoAttacker", [] { return ScoutVerlies(0, 50, 1.5); }, 0, 0},
    // 2 x A as a 32-bit integer would wrap to a negative number here.
    {"ScoutsHugeArmy", [] { return ScoutVerlies(1500000000, 1500000000, 1.5); }, 530330086, 0},
    {"RatioHalf", [] { return VerliesRatio(2000, 1000, 1.5); }, 0.353553, 5e-7},
    {"RatioHalfClassic", [] { return VerliesRatio(2000, 1000, 1.6); }, 0.329877, 5e-7},
    {"RatioTieLosesAll", [] { return VerliesRatio(1000, 1000, 1.5); }, 1.0, 0},
    {"RatioWeakerLosesAll", [] { return VerliesRatio(1000, 2000, 1.5); }, 1.0, 0},
    {"RatioNoEnemy", [] { return VerliesRatio(5, 0, 1.5); }, 0.0, 0},
    {"RatioNegativeOwnLosesAll", [] { return VerliesRatio(-50, 1000, 1.5); }, 1.0, 0},
    {"FarmEmptyStack", [] { return BoerderijFactor(0, -7); }, 1.0, 0},
    {"FarmOverFull", [] { return BoerderijFactor(30000, 20000); }, 0.666667, 5e-7},
    {"FarmWithinLimit", [] { return BoerderijFactor(10000, 20000); }, 1.0, 0},
    {"FarmNoLimit", [] { return BoerderijFactor(30000, 0); }, 0.0, 0},
    {"FarmNegativeLimit", [] { return BoerderijFactor(10000, -5000); }, -0.5, 0},
    // S - L wraps: 2e9 - (-2e9) is a negative 32-bit difference.
    {"FarmDifferenceWraps", [] { return BoerderijFactor(2000000000, -2000000000); }, 1.0, 0},
    {"DefenceNoWall", [] { return VerdedigingFactor(1, 0, 0.5, 0.8); }, 0.4, 0},
    {"DefenceFullWallAtNight", [] { return VerdedigingFactor(2, 20, 1.0, 1.0); }, 4.136234, 5e-7},
    {"DefenceFullWall", [] { return VerdedigingFactor(1, 20, 1.0, 1.0); }, 2.0681, 5e-5},
    {"DefenceNegativeLimit", [] { return VerdedigingFactor(1, 0, 1.0, -0.5); }, -0.5, 0},
};

class Worked : public testing::TestWithParam<WorkedValue> {};

// The formula runs inside the assertion, so each row is one independent test and a wrong value
// does not stop the others.
TEST_P(Worked, Value) {
  const WorkedValue& w = GetParam();
  // Zero selects exact equality, for results that are whole numbers, simple fractions or fixed
  // limits. Give a row a tolerance when its expected value is a rounded decimal.
  if (w.tolerance == 0)
    EXPECT_EQ(w.formula(), w.expected);
  else
    EXPECT_NEAR(w.formula(), w.expected, w.tolerance);
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Formulas, Worked, testing::ValuesIn(WorkedValues),
                         [](const auto& info) { return std::string(info.param.name); });

// Units left out keep what a default-constructed array holds, and the sums expected below take
// them as zero. A unit listed twice keeps its last count.
TroepenArray troops(std::initializer_list<std::pair<int, std::int32_t>> counts) {
  TroepenArray t;
  for (const auto& [unit, count] : counts) t[unit] = count;
  return t;
}

// Units are numbered from 1, so the loop includes its upper bound and leaves index 0 alone.
TechArray allLevels(std::int32_t level) {
  TechArray t;
  for (int u = 1; u <= AantalTechEenheden; ++u) t[u] = level;
  return t;
}

TEST(AanvalSommen, DefaultAttack) {
  const auto a =
      AanvalSommen(allLevels(1), troops({{Bijl, 6500}, {Lichte, 3100}, {Ram, 300}}), 1.0, 1.0, 1.0);
  // 260600 is 6500 x 40 + 300 x 2: the rams count with the infantry.
  EXPECT_EQ(a.infanterie, 260600);
  // 3100 Lichte at 130 each.
  EXPECT_EQ(a.cavalerie, 403000);
  EXPECT_EQ(a.boog, 0);
}

TEST(AanvalSommen, ClassesLevelsAndFactors) {
  const auto archers =
      AanvalSommen(allLevels(2), troops({{Boog, 4}, {BeBoog, 2}, {Scout, 1000}}), 1, 1, 1);
  EXPECT_EQ(archers.boog, 375);  // 4 x 18.75 + 2 x 150
  // The 1000 scouts add nothing to the attack, not even to the cavalry.
  EXPECT_EQ(archers.cavalerie, 0);

  // Edelman and Ridder take row 1 whatever the tech array holds.
  for (const std::int32_t level : {0, 3, 7}) {
    // The same figures must come out at every level, so a lookup through the tech array would show
    // as a difference between the rounds.
    const auto a =
        AanvalSommen(allLevels(level), troops({{Edelman, 10}, {Ridder, 1}}), 0.5, 1.25, 0.3);
    EXPECT_EQ(a.infanterie, 56.25) << level;  // 10 x 30, halved, x 1.25, x 0.3
    // One Ridder: 150 x 0.5 x 1.25 x 0.3.
    EXPECT_EQ(a.cavalerie, 28.125) << level;
  }
}

TEST(VerdedigingSom, DefaultStack) {
  const auto stack = troops({{Speer, 9000}, {Zware, 1800}});
  // 9000 x 15 + 1800 x 200 in the general table; against cavalry the same stack gives 9000 x 45 +
  // 1800 x 80 = 549000.
  EXPECT_EQ(VerdedigingSom(allLevels(1), stack, VerdedigingAlgemeen), 495000);
  EXPECT_EQ(VerdedigingSom(allLevels(1), stack, VerdedigingCavalerie), 549000);
}

TEST(VerdedigingSom, ScoutsEdelmenAndLevels) {
  EXPECT_EQ(VerdedigingSom(allLevels(3), troops({{Edelman, 10}}), VerdedigingAlgemeen), 1000);
  // Scouts do count in defence, at 2 each, unlike in the attack sums.
  EXPECT_EQ(VerdedigingSom(allLevels(1), troops({{Scout, 100}}), VerdedigingAlgemeen), 200);
  EXPECT_EQ(
      VerdedigingSom(allLevels(3), troops({{Speer, 1}, {Zwaard, 1}}), VerdedigingCavalerieMetBoog),
      84);  // 63 + 21
  // Level 0 gives a unit no strength at all, whatever its count.
  EXPECT_EQ(VerdedigingSom(allLevels(0), troops({{Speer, 100}}), VerdedigingAlgemeen), 0);
}

// One pass over the stack gives each table the sum it has alone, to the last
// bit: a stack of every unit in odd counts at mixed levels, where the extended
// sums round.
TEST(VerdedigingSom, SeveralTablesInOnePassAsEachAlone) {
  TechArray tech{};
  // The levels cycle 2, 3, 1 from unit 1 on, so neighbouring units draw on different levels.
  for (int u = 1; u <= AantalTechEenheden; ++u) tech[u] = 1 + u % 3;
  TroepenArray stack{};
  // Every unit gets a different count, 123464 for the first and 246914 for the second, so a
  // swapped unit or table would change the sum.
  for (int u = 1; u <= AantalEenheden; ++u) stack[u] = 123457 * u + 7 * (u % 2);
  // Results come back in the order the tables are passed. The comparisons are exact on purpose: a
  // tolerance would hide a different order of rounding.
  const auto twee = VerdedigingSommen(tech, stack, VerdedigingAlgemeen, VerdedigingCavalerie);
  EXPECT_EQ(twee[0], VerdedigingSom(tech, stack, VerdedigingAlgemeen));
  EXPECT_EQ(twee[1], VerdedigingSom(tech, stack, VerdedigingCavalerie));
  const auto drie = VerdedigingSommen(tech, stack, VerdedigingAlgemeen, VerdedigingCavalerieMetBoog,
                                      VerdedigingBoog);
  EXPECT_EQ(drie[0], VerdedigingSom(tech, stack, VerdedigingAlgemeen));
  EXPECT_EQ(drie[1], VerdedigingSom(tech, stack, VerdedigingCavalerieMetBoog));
  EXPECT_EQ(drie[2], VerdedigingSom(tech, stack, VerdedigingBoog));
}

TEST(VerliesRatio, NegativeDefenceIsAnInvalidOperation) {
  // -50 / 1000 raised to 1.5 has no real value, so an error is due instead of a number. A negative
  // own strength is another case: the table above expects it to lose everything, ratio 1.0.
  EXPECT_EQ(errorOf([] { VerliesRatio(1000, -50, 1.5); }), OngeldigeBewerking);
}

}  // namespace
}  // namespace velmora
