// A run that would never end stops: after a clear that changes nothing while
// the luck is fixed, or after clear 100000.
#include <gtest/gtest.h>

#include "tests/battle/VensterTest.h"

namespace velmora::test {
namespace {

using Rij = std::vector<std::string>;

struct StopGeval {
  const char* naam;
  bool metBoog;
  std::vector<std::pair<const char*, const char*>> velden;
  std::vector<const char*> vinkjes;
  const char* fout;
  const char* clear3;
  int clears;  // rows of the run
};
void PrintTo(const StopGeval& geval, std::ostream* os) {
  *os << geval.naam;
}

class Stop : public Venster, public ::testing::WithParamInterface<StopGeval> {};

TEST_P(Stop, ShowsTheRowsSoFarAndSaysWhy) {
  const StopGeval& geval = GetParam();
  for (const char* vinkje : geval.vinkjes) vink(vinkje);
  for (auto [naam, waarde] : geval.velden) zet(naam, waarde);

  const Errors fouten = geval.metBoog ? simuleerMetBoog() : simuleer();

  EXPECT_EQ(fouten, Errors{geval.fout});
  EXPECT_EQ(tekst("Clear3"), geval.clear3);
  ASSERT_EQ(uitslag().rowCount(), geval.clears + 2);
  EXPECT_EQ(uitslag().cell(0, geval.clears), std::to_string(geval.clears));
  EXPECT_EQ(rij(geval.clears + 1), Rij(17, ""));
}

const char* const NooitVerslagen =
    "Clear 1 verandert niets meer: deze aanval verslaat de stack nooit.";
const char* const MuurBlijft =
    "Clear 1 verandert niets meer: met deze aanval gaat de muur nooit omlaag.";
const char* const StackBlijft = "Gestopt na 100000 clears: de stack is nog niet verslagen.";
const char* const MuurNogOp = "Gestopt na 100000 clears: de muur is nog niet omlaag.";

// No attack at all meets a level-20 wall: not one defender falls.
const std::vector<std::pair<const char*, const char*>> GeenLeger{
    {"Att3", "0"}, {"Att6", "0"}, {"Att9", "0"}};
const std::vector<std::pair<const char*, const char*>> AlleenScouts{
    {"Att3", "0"}, {"Att6", "0"}, {"Att9", "0"},  {"Att5", "100"},
    {"Def1", "0"}, {"Def8", "0"}, {"Def5", "150"}};
// So strong that it loses no rams: between stacks the wall never falls.
const std::vector<std::pair<const char*, const char*>> ZonderRamVerlies{{"Att3", "10000000"}};
// About one Speer a clear.
const std::vector<std::pair<const char*, const char*>> EenSpeerPerClear{
    {"Att3", "100"}, {"Att6", "0"}, {"Att9", "0"}, {"Def1", "1000000"}, {"Def8", "0"}};
const std::vector<std::pair<const char*, const char*>> GeenRammen{{"Att9", "0"}};

const StopGeval StopGevallen[] = {
    {"EmptyArmy", false, GeenLeger, {}, NooitVerslagen, "\u221e", 1},
    {"EmptyArmyWithArchers", true, GeenLeger, {"CheckBox4"}, NooitVerslagen, "\u221e", 1},
    {"ScoutsAgainstScouts", false, AlleenScouts, {}, NooitVerslagen, "\u221e", 1},
    {"ScoutsAgainstScoutsWithArchers",
     true,
     AlleenScouts,
     {"CheckBox4"},
     NooitVerslagen,
     "\u221e",
     1},
    {"TussenStacksNoRamFalls", false, ZonderRamVerlies, {"CheckBox12"}, MuurBlijft, "\u221e", 1},
    {"TussenStacksNoRams", false, GeenRammen, {"CheckBox12"}, MuurBlijft, "\u221e", 1},
    {"TussenStacksNoRamsWithArchers",
     true,
     GeenRammen,
     {"CheckBox4", "CheckBox12"},
     MuurBlijft,
     "\u221e",
     1},
    {"Cap", false, EenSpeerPerClear, {}, StackBlijft, "> 100000", 100000},
    {"CapWithArchers", true, EenSpeerPerClear, {"CheckBox4"}, StackBlijft, "> 100000", 100000},
    // Random luck never stalls: a later draw might bring the wall down.
    {"CapTussenStacksRandomLuck",
     false,
     GeenRammen,
     {"CheckBox12", "CheckBox7"},
     MuurNogOp,
     "> 100000",
     100000},
};

INSTANTIATE_TEST_SUITE_P(Runs, Stop, ::testing::ValuesIn(StopGevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

// The closing steps run before the stop is reported.
TEST_F(Venster, StalledRunStillShowsTheLastClearsLosses) {
  zet("Att5", "100");
  zet("Def5", "150");
  zet("Att3", "0");
  zet("Att6", "0");
  zet("Att9", "0");
  simuleer();
  EXPECT_EQ(tekst("Clear1"), "200");
  EXPECT_EQ(tekst("Att17"), "65");
  EXPECT_EQ(tekst("Clear2"), "130");
}

TEST_F(Venster, DoubleRunOfAStalledRunReportsTwiceAndShowsOneRun) {
  zet("Att3", "0");
  zet("Att6", "0");
  zet("Att9", "0");
  EXPECT_EQ(form.press(form.control("Button2")), (Errors{NooitVerslagen, NooitVerslagen}));
  EXPECT_EQ(uitslag().rowCount(), 3);
}

}  // namespace
}  // namespace velmora::test
