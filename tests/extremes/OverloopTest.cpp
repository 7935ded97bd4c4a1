// Reals beyond a double and negative farm limits: each raises its error only
// where its field is read, and only where the arithmetic really fails.
// Whatever happens, the edits no handler writes keep their texts.
#include <gtest/gtest.h>

#include "tests/extremes/Extremen.h"

namespace velmora::test {
namespace {

enum class Knop { Simuleren, SimulerenMetBoog, TroepenInvullen };

struct Geval {
  const char* naam;
  Knop knop;
  std::vector<const char*> vinkjes;
  Velden velden;
  const char* fout;    // "" when the handler ends normally
  bool uitslagBlijft;  // the error comes before the results grid is reset
};
void PrintTo(const Geval& geval, std::ostream* os) {
  *os << geval.naam;
}

class Overloop : public Extreem, public ::testing::WithParamInterface<Geval> {
 protected:
  Errors druk(Knop knop) {
    switch (knop) {
      case Knop::Simuleren:
        return simuleer();
      case Knop::SimulerenMetBoog:
        return simuleerMetBoog();
      case Knop::TroepenInvullen:
        break;
    }
    return form.click(form.control("Button3"));
  }
};

TEST_P(Overloop, RaisesOnlyWhereTheFieldIsRead) {
  const Geval& geval = GetParam();
  for (const char* vinkje : geval.vinkjes) vink(vinkje);
  // A run before, so that a grid left alone shows.
  ASSERT_TRUE(simuleer().empty());
  zet(geval.velden);
  const Teksten voor = edits();
  const auto uitslagVoor = cellen(uitslag());

  const Errors fouten = druk(geval.knop);

  if (*geval.fout) {
    EXPECT_EQ(fouten, Errors{geval.fout});
  } else {
    EXPECT_TRUE(fouten.empty()) << fouten.front();
  }
  verwachtOngewijzigd(voor,
                      geval.knop == Knop::TroepenInvullen ? vullerSchrijft() : simulatieSchrijft());
  if (geval.uitslagBlijft) {
    EXPECT_EQ(cellen(uitslag()), uitslagVoor);
  }
  verwachtLezersNietNegatief();
}

constexpr const char* Overloop_ = "Floating point overflow.";
constexpr const char* Ongeldig = "Invalid floating point operation.";
constexpr Knop Sim = Knop::Simuleren;
constexpr Knop Boog = Knop::SimulerenMetBoog;
constexpr Knop Vul = Knop::TroepenInvullen;

const Geval Gevallen[] = {
    // Morale is read after the build-time table, before the grid is reset.
    {"MoraleBeyondDouble", Sim, {}, {{"Moraal", "1E400"}}, Overloop_, true},
    {"MoraleBeyondDoubleWithArchers", Boog, {}, {{"Moraal", "1E400"}}, Overloop_, true},
    {"MoraleNotReadByTheFiller", Vul, {}, {{"Moraal", "1E400"}}, "", false},
    // A typed luck is read only while random luck is off.
    {"TypedLuckBeyondDouble", Sim, {}, {{"Geluk1", "1E400"}}, Overloop_, false},
    {"TypedLuckBeyondDoubleWithArchers", Boog, {}, {{"Geluk1", "-1E400"}}, Overloop_, false},
    {"TypedLuckIgnoredWithRandomLuck", Sim, {"CheckBox7"}, {{"Geluk1", "1E400"}}, "", false},
    // The villages: read by the build-time table of every run, and by the
    // filler only without a farm limit (with one it works them out itself).
    {"VillagesBeyondDoubleInARun", Sim, {}, {{"AantalDorp", "1E400"}}, Overloop_, true},
    {"VillagesBeyondDoubleWithArchers", Boog, {}, {{"AantalDorp", "1E400"}}, Overloop_, true},
    {"VillagesBeyondDoubleInTheFiller", Vul, {}, {{"AantalDorp", "1E400"}}, Overloop_, false},
    {"VillagesNotReadWithFarmLimit", Vul, {"CheckBox2"}, {{"AantalDorp", "1E400"}}, "", false},
    // The farm percentage: read by the filler, and only with a farm limit.
    {"PercentageBeyondDouble", Vul, {"CheckBox2"}, {{"BoerPerc", "1E400"}}, Overloop_, false},
    {"PercentageNotReadWithoutFarmLimit", Vul, {}, {{"BoerPerc", "1E400"}}, "", false},
    {"PercentageNotReadByARun", Sim, {"CheckBox2"}, {{"BoerPerc", "1E400"}}, "", false},
    // A negative limit per level makes the farm-limit factor negative; the
    // defence fails once it comes out below 0.
    {"NegativeLimit", Sim, {"CheckBox2"}, {{"Limiet", "-1500"}}, Ongeldig, false},
    {"NegativeLimitWithArchers", Boog, {"CheckBox2"}, {{"Limiet", "-1500"}}, Ongeldig, false},
    {"NegativeLimitWithoutFarmLimit", Sim, {}, {{"Limiet", "-1500"}}, "", false},
    {"NegativeLimitWithoutFarmLimitWithArchers", Boog, {}, {{"Limiet", "-1500"}}, "", false},
    // The wall's base defence outweighs a small negative defence.
    {"NegativeLimitSmallStack",
     Sim,
     {"CheckBox2"},
     {{"Limiet", "-1"}, {"Boer", "1"}, {"Def1", "1"}, {"Def8", "0"}},
     "",
     false},
    {"NegativeLimitSmallStackWithArchers",
     Boog,
     {"CheckBox2"},
     {{"Limiet", "-1"}, {"Boer", "1"}, {"Def1", "1"}, {"Def8", "0"}},
     "",
     false},
    // An empty stack counts in full whatever the limit.
    {"NegativeLimitEmptyStack",
     Sim,
     {"CheckBox2"},
     {{"Limiet", "-1500"}, {"Def1", "0"}, {"Def8", "0"}},
     "",
     false},
    {"LimitOfMinusOne", Boog, {"CheckBox2"}, {{"Limiet", "$FFFFFFFF"}}, Ongeldig, false},
};

INSTANTIATE_TEST_SUITE_P(Table, Overloop, ::testing::ValuesIn(Gevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

// 30 x -2^31 is 15 x 2^32: the farm limit wraps to 0, which leaves the stack
// only the wall's base defence; nothing fails.
TEST_F(Extreem, FarmLimitThatWrapsToZeroDefendsWithTheWallAlone) {
  vink("CheckBox2");
  zet("Limiet", "-2147483648");
  ASSERT_EQ(wrap32(30LL * INT32_MIN), 0);
  EXPECT_TRUE(simuleer().empty());
  const Rij metWrap = cellen(uitslag());
  EXPECT_EQ(uitslag().cell(16, 1), "0%");
  zet("Limiet", "0");
  EXPECT_TRUE(simuleer().empty());
  EXPECT_EQ(cellen(uitslag()), metWrap);
}

// 29 x -2^31 wraps to -2^31, and the stack's excess S - L, a 32-bit
// difference, wraps below 0 for every stack: the factor is capped at 1, as if
// there were no farm limit at all.
TEST_F(Extreem, FarmLimitOfMinIntCountsInFull) {
  zet("Boer", "29");
  zet("Limiet", "-2147483648");
  ASSERT_EQ(wrap32(29LL * INT32_MIN), INT32_MIN);
  EXPECT_TRUE(simuleer().empty());
  const Rij zonderLimiet = cellen(uitslag());
  vink("CheckBox2");
  EXPECT_TRUE(simuleer().empty());
  EXPECT_EQ(cellen(uitslag()), zonderLimiet);
  EXPECT_EQ(uitslag().cell(16, 1), "100%");
}

// The filler takes a negative limit as it is: negative villages, negative
// counts, and no error.
TEST_F(Extreem, FillerTakesANegativeLimitAsItIs) {
  vink("CheckBox2");
  zet({{"Limiet", "-1500"}, {"DefOp1", "1000"}});
  EXPECT_TRUE(form.click(form.control("Button3")).empty());
  EXPECT_EQ(tekst("AantalDorp"), "-45");  // -45000 / 1000
  EXPECT_EQ(tekst("Def1"), "-45000");
  verwachtLezersNietNegatief();
}

}  // namespace
}  // namespace velmora::test
