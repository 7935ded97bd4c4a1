// The build-time table: days per building for the army and the stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planning/BuildTimes.h"
#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

class BuildTimes : public WindowTest {
 protected:
  // Only what is typed: every troop edit "0" first.
  void only(const Fields& fields) {
    for (int n = 1; n <= 12; ++n) {
      form.typeText(form.control("Att", n), "0");
      form.typeText(form.control("Def", n), "0");
    }
    type(fields);
  }
  Errors compute() {
    return form.dispatch([this] { form.BouwTijdenBerekenen(); });
  }
  // Rows "Clear:" and "Stack:", Kazerne, Stal, Werkplaats.
  Texts days() {
    Texts t;
    for (int r = 1; r <= 2; ++r) {
      for (int c = 1; c <= 3; ++c) t.emplace_back(buildTimes().cell(c, r));
    }
    return t;
  }
};

TEST_F(BuildTimes, EmptyUntilTheFirstRunThenHeadersAndDays) {
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(buildTimes().cell(c, r), "");
  }
  EXPECT_TRUE(compute().empty());
  EXPECT_EQ(days(), (Texts{"15,57", "13,56", "4,64", "16,67", "15,75", "0"}));
  EXPECT_EQ(buildTimes().cell(0, 0), "");
  EXPECT_EQ(buildTimes().cell(1, 0), "Kazerne:");
  EXPECT_EQ(buildTimes().cell(2, 0), "Stal:");
  EXPECT_EQ(buildTimes().cell(3, 0), "Werkplaats:");
  EXPECT_EQ(buildTimes().cell(0, 1), "Clear:");
  EXPECT_EQ(buildTimes().cell(0, 2), "Stack:");
}

struct DaysCase {
  const char* name;
  Fields fields;
  Texts days;
};
void PrintTo(const DaysCase& c, std::ostream* os) {
  *os << c.name;
}

class Days : public BuildTimes, public ::testing::WithParamInterface<DaysCase> {};

TEST_P(Days, FillTheTable) {
  only(GetParam().fields);
  EXPECT_TRUE(compute().empty());
  EXPECT_EQ(days(), GetParam().days);
}

const DaysCase DaysCases[] = {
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
    // 100 x 2003 s in the stack's workshop: 2.318 days.
    {"StackKata", {{"Def10", "100"}}, {"0", "0", "0", "0", "0", "2,32"}},
    {"StackRamsAndKata", {{"Def9", "100"}, {"Def10", "100"}}, {"0", "0", "0", "0", "0", "3,86"}},
    {"UnparsableSpeedAndVillagesCountAsOne",
     {{"Def1", "9000"}, {"Snelheid", "snel"}, {"AantalDorp", ""}},
     {"0", "0", "0", "16,67", "0", "0"}},
    {"NegativeSpeedGivesNegativeDays",
     {{"Att1", "540"}, {"Snelheid", "-1"}},
     {"-1", "0", "0", "0", "0", "0"}},
};

INSTANTIATE_TEST_SUITE_P(Table, Days, ::testing::ValuesIn(DaysCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildTimes, RaisedVillagesAreUsedButNotShown) {
  TroepenArray stack{};
  stack[Speer] = 30600;
  EXPECT_EQ(BouwTijdenVan({}, stack, 1.0, 1.0).AantalDorpen, 1.5);
  only({{"Def1", "30600"}});
  compute();
  EXPECT_EQ(days()[3], "37,78");  // 30600 Speer of 160 s over 1.5 villages
  EXPECT_EQ(form.control("AantalDorp").text(), "1");
}

// Where one unit's seconds land.
enum class Field { KazerneClear, StalClear, WerkplaatsClear, KazerneStack, StalStack };

struct SecondsCase {
  int unit;
  const char* speed;
  double seconds;
  Field field;
};
void PrintTo(const SecondsCase& c, std::ostream* os) {
  *os << c.unit << " at " << c.speed;
}

class SecondsPerUnit : public BuildTimes, public ::testing::WithParamInterface<SecondsCase> {};

// One unit of each kind, in the army or, for the archers that the army's
// figures leave out, in the stack: its build seconds land in one field.
TEST_P(SecondsPerUnit, RoundedToWholeSeconds) {
  const SecondsCase& c = GetParam();
  const bool inStack = c.field == Field::KazerneStack || c.field == Field::StalStack;
  TroepenArray one{};
  one[c.unit] = 1;
  const auto t = inStack ? BouwTijdenVan({}, one, 1.0, std::stod(c.speed))
                         : BouwTijdenVan(one, {}, 1.0, std::stod(c.speed));
  const double fields[] = {t.TijdKazerneClear, t.TijdStalClear, t.TijdWerkplaatsClear,
                           t.TijdKazerneStack, t.TijdStalStack, t.TijdWerkplaatsStack};
  for (std::size_t f = 0; f < std::size(fields); ++f) {
    EXPECT_EQ(fields[f], f == static_cast<std::size_t>(c.field) ? c.seconds : 0.0) << "field " << f;
  }
}

constexpr Field KC = Field::KazerneClear, SC = Field::StalClear, WC = Field::WerkplaatsClear,
                KS = Field::KazerneStack, SS = Field::StalStack;

const SecondsCase SecondsCases[] = {
    {Speer, "1", 160, KC}, {Zwaard, "1", 236, KC}, {Bijl, "1", 207, KC},   {Boog, "1", 280, KS},
    {Scout, "1", 189, SC}, {Lichte, "1", 378, SC}, {BeBoog, "1", 562, SS}, {Zware, "1", 756, SC},
    {Ram, "1", 1336, WC},  {Kata, "1", 2003, WC},  {Speer, "2", 80, KC},   {Bijl, "2", 104, KC},
    {Ram, "2", 668, WC},   {Kata, "2", 1002, WC},  // 1001.5 rounds away from zero
};

INSTANTIATE_TEST_SUITE_P(Table, SecondsPerUnit, ::testing::ValuesIn(SecondsCases),
                         [](const auto& info) {
                           return std::to_string(info.param.unit) + "AtSpeed" + info.param.speed;
                         });

TEST_F(BuildTimes, SpeedIsRoundedToTwoDecimals) {
  const std::pair<double, double> cases[] = {{1.5, 1.5}, {1.234, 1.23}, {1.235, 1.24}};
  for (auto [typed, speed] : cases) {
    EXPECT_EQ(BouwTijdenVan({}, {}, 1.0, typed).WereldSnelheid, speed) << typed;
  }
}

struct ErrorCase {
  const char* name;
  Fields fields;
  const char* error;
};
void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.name;
}

class Failures : public BuildTimes, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(Failures, LeaveTheTableAsItWas) {
  ASSERT_TRUE(compute().empty());
  const Texts before = days();
  type(GetParam().fields);
  EXPECT_EQ(compute(), arithmeticFault(GetParam().error));
  EXPECT_EQ(days(), before);
}

const ErrorCase ErrorCases[] = {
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

INSTANTIATE_TEST_SUITE_P(Table, Failures, ::testing::ValuesIn(ErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A run refreshes the table from the window as it stands: 100 Kata more in
// the stack raise its farm space to 20600, a little over one village.
TEST_F(BuildTimes, StackRowOfARunCountsTheCatapults) {
  TForm1 without{TestSeed};
  ASSERT_TRUE(without.click(without.control("Button2")).empty());
  type("Def10", "100");
  ASSERT_TRUE(simulate().empty());
  const Texts shown = days();
  // The army's row is that of the run without them.
  const StringGrid& before = gridOf(without, "StringGrid2");
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(shown[static_cast<std::size_t>(c - 1)], before.cell(c, 1)) << c;
  }
  EXPECT_EQ(Texts(shown.begin() + 3, shown.end()), (Texts{"16,5", "15,6", "2,32"}));
}

}  // namespace
}  // namespace velmora::test
