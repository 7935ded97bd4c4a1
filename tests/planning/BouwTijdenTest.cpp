// The build-time table: days per building for the army and the stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/Form1.h"
#include "planning/BuildTimes.h"

namespace velmora {
namespace {

using Teksten = std::vector<std::string>;
using Velden = std::vector<std::pair<const char*, const char*>>;

// Drives the build-time calculation in two ways: through a form whose edits are typed and whose
// grid is read back, and through BouwTijdenVan directly, for seconds, villages and speed that the
// grid doesn't show. The form tests follow one path: put text in the edits, run the calculation
// through dispatch so that faults come back as Errors, then compare the six day figures as text.
// GoogleTest builds a new fixture for each test, so typed values and table contents don't carry
// over. Parameterised suites derive from this fixture and take their rows from the tables beside
// them.
class BouwTijden : public ::testing::Test {
 protected:
  TForm1 form{7};

  void zet(const Velden& velden) {
    for (auto [naam, tekst] : velden) form.setText(form.control(naam), tekst);
  }
  // Only what is typed: every troop edit "0" first.
  void alleenDit(const Velden& velden) {
    // Zeroing comes before the typing, so that the case's own values win. Edits other than the
    // troop counts, such as Snelheid and AantalDorp, keep the form's starting values unless the
    // case sets them.
    for (int n = 1; n <= 12; ++n) {
      form.setText(form.control("Att", n), "0");
      form.setText(form.control("Def", n), "0");
    }
    zet(velden);
  }
  Errors bereken() {
    return form.dispatch([this] { form.BouwTijdenBerekenen(); });
  }
  // Refers to the live grid, so a later run shows through it; dagen() copies the cells into
  // strings, which lets a test keep figures from before a run.
  const StringGrid& tabel() { return *form.control("StringGrid2").grid(); }
  // Rows "Clear:" and "Stack:", Kazerne, Stal, Werkplaats.
  Teksten dagen() {
    Teksten t;
    for (int r = 1; r <= 2; ++r) {
      // The result is row by row: indexes 0 to 2 are the army, 3 to 5 the stack, so dagen()[3] is
      // the stack's Kazerne.
      for (int c = 1; c <= 3; ++c) t.emplace_back(tabel().cell(c, r));
    }
    return t;
  }
};

TEST_F(BouwTijden, EmptyUntilTheFirstRunThenHeadersAndDays) {
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(tabel().cell(c, r), "");
  }
  EXPECT_TRUE(bereken().empty());
  EXPECT_EQ(dagen(), (Teksten{"15,57", "13,56", "4,64", "16,67", "15,75", "0"}));
  EXPECT_EQ(tabel().cell(0, 0), "");
  EXPECT_EQ(tabel().cell(1, 0), "Kazerne:");
  EXPECT_EQ(tabel().cell(2, 0), "Stal:");
  EXPECT_EQ(tabel().cell(3, 0), "Werkplaats:");
  EXPECT_EQ(tabel().cell(0, 1), "Clear:");
  EXPECT_EQ(tabel().cell(0, 2), "Stack:");
}

struct DagGeval {
  const char* naam;
  Velden velden;
  Teksten dagen;
};
// GoogleTest finds this by argument type and prints the case name in failures instead of the
// struct's raw bytes.
void PrintTo(const DagGeval& geval, std::ostream* os) {
  *os << geval.naam;
}

class Dagen : public BouwTijden, public ::testing::WithParamInterface<DagGeval> {};

TEST_P(Dagen, FillTheTable) {
  alleenDit(GetParam().velden);
  EXPECT_TRUE(bereken().empty());
  EXPECT_EQ(dagen(), GetParam().dagen);
}

const DagGeval DagGevallen[] = {
    // 30600 farm space needs 1.5 villages, however few were typed.
    {"StackRaisesOneVillage", {{"Def1", "30600"}}, {"0", "0", "0", "37,78", "0", "0"}},
    {"StackRaisesHalfAVillage",
     {{"Def1", "30600"}, {"AantalDorp", "0,5"}},
     {"0", "0", "0", "37,78", "0", "0"}},
    {"TypedVillagesAreKept",
     {{"Def1", "30600"}, {"AantalDorp", "2"}},
     {"0", "0", "0", "28,33", "0", "0"}},
    {"ExactlyOneVillageIsNotRaised",
     {{"Def1", "20400"}, {"AantalDorp", "0.5"}},
     {"0", "0", "0", "75,56", "0", "0"}},
    // Archers are built in every village: not divided.
    {"StackArchersNotDivided",
     {{"Def4", "1000"}, {"AantalDorp", "2"}},
     {"0", "0", "0", "3,24", "0", "0"}},
    {"ArmyArchersNotCounted", {{"Att4", "1000"}, {"Att7", "500"}}, {"0", "0", "0", "0", "0", "0"}},
    {"KataAtDoubleSpeed", {{"Att10", "100"}, {"Snelheid", "2"}}, {"0", "0", "1,16", "0", "0", "0"}},
    {"UnparsableSpeedAndVillagesCountAsOne",
     {{"Def1", "9000"}, {"Snelheid", "snel"}, {"AantalDorp", ""}},
     {"0", "0", "0", "16,67", "0", "0"}},
    {"NegativeSpeedGivesNegativeDays",
     {{"Att1", "540"}, {"Snelheid", "-1"}},
     {"-1", "0", "0", "0", "0", "0"}},
};

// The case name becomes part of the test name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Dagen, ::testing::ValuesIn(DagGevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST_F(BouwTijden, RaisedVillagesAreUsedButNotShown) {
  TroepenArray stack{};
  stack[Speer] = 30600;
  // 30600 farm space at 20400 per village gives 1.5, which replaces the 1.0 passed in. The form
  // run below shows that the edit keeps its own text.
  EXPECT_EQ(BouwTijdenVan({}, stack, 1.0, 1.0).AantalDorpen, 1.5);
  alleenDit({{"Def1", "30600"}});
  bereken();
  EXPECT_EQ(dagen()[3], "37,78");  // 30600 Speer of 160 s over 1.5 villages
  EXPECT_EQ(form.control("AantalDorp").text(), "1");
}

struct SecondenGeval {
  int eenheid;
  // Kept as text because it serves twice: std::stod turns it into the speed, and the suite puts it
  // in the test name, where "1.5" would not be valid because of the point.
  const char* snelheid;
  double seconden;
};
void PrintTo(const SecondenGeval& geval, std::ostream* os) {
  *os << geval.eenheid << " at " << geval.snelheid;
}

class SecondenPerEenheid : public BouwTijden,
                           public ::testing::WithParamInterface<SecondenGeval> {};

// One unit of each kind: its build seconds land in its building's field.
TEST_P(SecondenPerEenheid, RoundedToWholeSeconds) {
  const SecondenGeval& g = GetParam();
  // The army's figures leave these two archers out, so they have to go in as stack to produce any
  // seconds.
  const bool alleenStack = g.eenheid == Boog || g.eenheid == BeBoog;
  TroepenArray eenheid{};
  eenheid[g.eenheid] = 1;
  const auto t = alleenStack ? BouwTijdenVan({}, eenheid, 1.0, std::stod(g.snelheid))
                             : BouwTijdenVan(eenheid, {}, 1.0, std::stod(g.snelheid));
  // The sum over all six fields and the check on the expected field below work together: if both
  // equal the unit's seconds, the other five add up to nothing.
  EXPECT_EQ(t.TijdKazerneClear + t.TijdStalClear + t.TijdWerkplaatsClear + t.TijdKazerneStack +
                t.TijdStalStack + t.TijdWerkplaatsStack,
            g.seconden);
  const bool stal =
      g.eenheid == Scout || g.eenheid == Lichte || g.eenheid == Zware || g.eenheid == BeBoog;
  const bool werkplaats = g.eenheid == Ram || g.eenheid == Kata;
  // Werkplaats needs no stack branch, since Ram and Kata are passed as army here.
  const double veld = werkplaats    ? t.TijdWerkplaatsClear
                      : alleenStack ? (stal ? t.TijdStalStack : t.TijdKazerneStack)
                      : stal        ? t.TijdStalClear
                                    : t.TijdKazerneClear;
  EXPECT_EQ(veld, g.seconden);
}

// Speed divides the seconds before rounding: Bijl at speed 2 is 207 / 2 = 103.5, so 104.
const SecondenGeval SecondenGevallen[] =
    {
        {Speer, "1", 160}, {Zwaard, "1", 236}, {Bijl, "1", 207},   {Boog, "1", 280},
        {Scout, "1", 189}, {Lichte, "1", 378}, {BeBoog, "1", 562}, {Zware, "1", 756},
        {Ram, "1", 1336},  {Kata, "1", 2003},  {Speer, "2", 80},   {Bijl, "2", 104},
        {Ram, "2", 668},   {Kata, "2", 1002},  // 1001.5 rounds away from zero
};

INSTANTIATE_TEST_SUITE_P(Table, SecondenPerEenheid, ::testing::ValuesIn(SecondenGevallen),
                         [](const auto& info) {
                           return std::to_string(info.param.eenheid) + "AtSpeed" +
                                  info.param.snelheid;
                         });

TEST_F(BouwTijden, SpeedIsRoundedToTwoDecimals) {
  // Empty armies are enough, because the rounded speed is returned whatever the troops are.
  const std::pair<double, double> gevallen[] = {{1.5, 1.5}, {1.234, 1.23}, {1.235, 1.24}};
  for (auto [getypt, snelheid] : gevallen) {
    EXPECT_EQ(BouwTijdenVan({}, {}, 1.0, getypt).WereldSnelheid, snelheid) << getypt;
  }
}

struct FoutGeval {
  const char* naam;
  Velden velden;
  const char* fout;
};
void PrintTo(const FoutGeval& geval, std::ostream* os) {
  *os << geval.naam;
}

class Fouten : public BouwTijden, public ::testing::WithParamInterface<FoutGeval> {};

TEST_P(Fouten, LeaveTheTableAsItWas) {
  // A good run first fills the table, so the comparison at the end is against real figures and not
  // blank cells.
  ASSERT_TRUE(bereken().empty());
  const Teksten voor = dagen();
  zet(GetParam().velden);
  // Exactly one error is expected, so the calculation must stop at its first fault.
  EXPECT_EQ(bereken(), Errors{GetParam().fout});
  EXPECT_EQ(dagen(), voor);
}

// The message depends on the numerator: with Speer in the stack, zero villages divide a positive
// number by zero, while without them it is 0 / 0, an invalid operation. In the 1E-20 case the
// army's figures are already valid when the stack's fails, so an unchanged table shows that no
// cell is written before all the figures are known.
const FoutGeval FoutGevallen[] = {
    {"SpeedZero", {{"Snelheid", "0"}}, "Floating point division by zero."},
    {"NoVillages", {{"AantalDorp", "0"}}, "Floating point division by zero."},
    {"NoVillagesNoSpeer",
     {{"AantalDorp", "0"}, {"Def1", "0"}},
     "Invalid floating point operation."},
    {"SpeedBeyondRounding", {{"Snelheid", "1E30"}}, "Invalid floating point operation."},
    // Only the stack's day figure is too large to round; the army's come first.
    {"StackDaysBeyondRounding", {{"AantalDorp", "1E-20"}}, "Invalid floating point operation."},
    {"VillagesBeyondDouble", {{"AantalDorp", "1E400"}}, "Floating point overflow."},
};

INSTANTIATE_TEST_SUITE_P(Table, Fouten, ::testing::ValuesIn(FoutGevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

}  // namespace
}  // namespace velmora
