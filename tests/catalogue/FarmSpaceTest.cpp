// BoerderijSom: the farm space of a troop array, per unit, wrapping in 32
// bits as the game's sum does.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "catalogue/Catalogue.h"

namespace velmora {
namespace {

// Units left out of the list keep the array's initial count, which the sums below need to be 0; a
// unit listed twice keeps its last count.
TroepenArray farmTroops(std::initializer_list<std::pair<int, std::int32_t>> counts) {
  TroepenArray t;
  for (const auto& [unit, count] : counts) t[unit] = count;
  return t;
}

TEST(BoerderijSom, CountsFarmSpacePerUnit) {
  EXPECT_EQ(BoerderijSom(TroepenArray{}), 0);
  // 300 x 5 + 1 x 100.
  EXPECT_EQ(BoerderijSom(farmTroops({{Ram, 300}, {Edelman, 1}})), 1600);
  EXPECT_EQ(BoerderijSom(farmTroops({{Speer, 9000}, {Zware, 1800}})), 19800);
  // A negative count is summed as it is, not clamped: -5 x 1 + 1 x 10.
  EXPECT_EQ(BoerderijSom(farmTroops({{Speer, -5}, {Ridder, 1}})), 5);
  TroepenArray one;
  for (int u = 1; u <= AantalEenheden; ++u) one[u] = 1;
  EXPECT_EQ(BoerderijSom(one), 1 + 1 + 1 + 1 + 2 + 4 + 5 + 6 + 5 + 8 + 100 + 10);
}

TEST(BoerderijSom, WrapsInThirtyTwoBits) {
  // The addition wraps here, one past the largest value.
  EXPECT_EQ(BoerderijSom(farmTroops({{Speer, INT32_MAX}, {Zwaard, 1}})), INT32_MIN);
  // Here a single product wraps: 30000000 x 100 becomes -1294967296.
  EXPECT_EQ(BoerderijSom(farmTroops({{Edelman, 30000000}})), 3000000000LL - 4294967296LL);
}

}  // namespace
}  // namespace velmora
