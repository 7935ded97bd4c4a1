// Random luck never stalls a run, so a stack that takes many clears meets
// the cap: the run stops after clear 100000 with every row in the grid.
#include <gtest/gtest.h>

#include "numbers/NumberText.h"
#include "tests/extremes/Extremen.h"

namespace velmora::test {
namespace {

class LangeRun : public Extreem, public ::testing::WithParamInterface<bool> {};

TEST_P(LangeRun, RandomLuckMeetsTheCap) {
  if (GetParam()) vink("CheckBox4");
  vink("CheckBox7");
  // About one Speer a clear against a million.
  zet({{"Att3", "100"}, {"Att6", "0"}, {"Att9", "0"}, {"Def1", "1000000"}, {"Def8", "0"}});
  const Teksten voor = edits();

  const Errors fouten = GetParam() ? simuleerMetBoog() : simuleer();

  EXPECT_EQ(fouten, Errors{"Gestopt na 100000 clears: de stack is nog niet verslagen."});
  EXPECT_EQ(tekst("Clear3"), "> 100000");
  ASSERT_EQ(uitslag().rowCount(), 100002);
  std::int64_t stack = 1000000;
  for (int r = 1; r <= 100000; ++r) {
    const auto geluk = parseReal(uitslag().cell(14, r));
    ASSERT_TRUE(geluk.has_value()) << "row " << r;
    ASSERT_GE(*geluk, -25.0L) << "row " << r;
    ASSERT_LE(*geluk, 25.0L) << "row " << r;
    const std::int64_t over = std::stoll(std::string(uitslag().cell(15, r)));
    ASSERT_LE(over, stack) << "row " << r;
    ASSERT_GT(over, 0) << "row " << r;
    stack = over;
  }
  EXPECT_EQ(tekst("Geluk1"), uitslag().cell(14, 100000));
  verwachtOngewijzigd(voor, simulatieSchrijft());
}

INSTANTIATE_TEST_SUITE_P(Worlds, LangeRun, ::testing::Bool(), [](const auto& info) {
  return info.param ? "WithArchers" : "WithoutArchers";
});

}  // namespace
}  // namespace velmora::test
