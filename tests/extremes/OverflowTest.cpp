// Reals beyond a double and negative farm limits: each raises its error only
// where its field is read, and only where the arithmetic really fails.
// Whatever happens, the edits no handler writes keep their texts.
#include <gtest/gtest.h>

#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

enum class Button { Simulate, SimulateWithArchers, FillDefence };

struct OverflowCase {
  const char* name;
  Button button;
  std::vector<const char*> ticks;
  Fields fields;
  const char* error;  // "" when the handler ends normally
  bool resultsStay;   // the error comes before the results grid is reset
};
void PrintTo(const OverflowCase& c, std::ostream* os) {
  *os << c.name;
}

class Overflow : public WindowTest, public ::testing::WithParamInterface<OverflowCase> {
 protected:
  Errors push(Button button) {
    switch (button) {
      case Button::Simulate:
        return simulate();
      case Button::SimulateWithArchers:
        return simulateWithArchers();
      case Button::FillDefence:
        break;
    }
    return fillDefence();
  }
};

TEST_P(Overflow, RaisesOnlyWhereTheFieldIsRead) {
  const OverflowCase& c = GetParam();
  for (const char* box : c.ticks) tick(box);
  // A run before, so that a grid left alone shows.
  ASSERT_TRUE(simulate().empty());
  type(c.fields);
  const EditTexts before = editTexts();
  const Texts resultsBefore = cells(results());

  const Errors errors = push(c.button);

  if (*c.error) {
    EXPECT_EQ(errors, arithmeticFault(c.error));
  } else {
    EXPECT_TRUE(errors.empty()) << errors.front().text;
  }
  expectUnchanged(before, c.button == Button::FillDefence ? fillerWrites() : simulationWrites());
  if (c.resultsStay) {
    EXPECT_EQ(cells(results()), resultsBefore);
  }
  expectReadersNeverNegative();
}

constexpr const char* Overflows = "Floating point overflow.";
constexpr const char* Invalid = "Invalid floating point operation.";
constexpr Button Sim = Button::Simulate;
constexpr Button Arch = Button::SimulateWithArchers;
constexpr Button Fill = Button::FillDefence;

const OverflowCase Cases[] = {
    // Morale is read after the build-time table, before the grid is reset.
    {"MoraleBeyondDouble", Sim, {}, {{"Moraal", "1E400"}}, Overflows, true},
    {"MoraleBeyondDoubleWithArchers", Arch, {}, {{"Moraal", "1E400"}}, Overflows, true},
    {"MoraleNotReadByTheFiller", Fill, {}, {{"Moraal", "1E400"}}, "", false},
    // A typed luck is read only while random luck is off.
    {"TypedLuckBeyondDouble", Sim, {}, {{"Geluk1", "1E400"}}, Overflows, false},
    {"TypedLuckBeyondDoubleWithArchers", Arch, {}, {{"Geluk1", "-1E400"}}, Overflows, false},
    {"TypedLuckIgnoredWithRandomLuck", Sim, {"CheckBox7"}, {{"Geluk1", "1E400"}}, "", false},
    // The villages: read by the build-time table of every run, and by the
    // filler only without a farm limit (with one it works them out itself).
    {"VillagesBeyondDoubleInARun", Sim, {}, {{"AantalDorp", "1E400"}}, Overflows, true},
    {"VillagesBeyondDoubleWithArchers", Arch, {}, {{"AantalDorp", "1E400"}}, Overflows, true},
    {"VillagesBeyondDoubleInTheFiller", Fill, {}, {{"AantalDorp", "1E400"}}, Overflows, false},
    {"VillagesNotReadWithFarmLimit", Fill, {"CheckBox2"}, {{"AantalDorp", "1E400"}}, "", false},
    // The farm percentage: read by the filler, and only with a farm limit.
    {"PercentageBeyondDouble", Fill, {"CheckBox2"}, {{"BoerPerc", "1E400"}}, Overflows, false},
    {"PercentageNotReadWithoutFarmLimit", Fill, {}, {{"BoerPerc", "1E400"}}, "", false},
    {"PercentageNotReadByARun", Sim, {"CheckBox2"}, {{"BoerPerc", "1E400"}}, "", false},
    // A negative limit per level makes the farm-limit factor negative; the
    // defence fails once it comes out below 0.
    {"NegativeLimit", Sim, {"CheckBox2"}, {{"Limiet", "-1500"}}, Invalid, false},
    {"NegativeLimitWithArchers", Arch, {"CheckBox2"}, {{"Limiet", "-1500"}}, Invalid, false},
    {"NegativeLimitWithoutFarmLimit", Sim, {}, {{"Limiet", "-1500"}}, "", false},
    {"NegativeLimitWithoutFarmLimitWithArchers", Arch, {}, {{"Limiet", "-1500"}}, "", false},
    // The wall's base defence outweighs a small negative defence.
    {"NegativeLimitSmallStack",
     Sim,
     {"CheckBox2"},
     {{"Limiet", "-1"}, {"Boer", "1"}, {"Def1", "1"}, {"Def8", "0"}},
     "",
     false},
    {"NegativeLimitSmallStackWithArchers",
     Arch,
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
    {"LimitOfMinusOne", Arch, {"CheckBox2"}, {{"Limiet", "$FFFFFFFF"}}, Invalid, false},
};

INSTANTIATE_TEST_SUITE_P(Table, Overflow, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

class FarmLimitEdge : public WindowTest {};

// 30 x -2^31 is 15 x 2^32: the farm limit wraps to 0, which leaves the stack
// only the wall's base defence; nothing fails.
TEST_F(FarmLimitEdge, FarmLimitThatWrapsToZeroDefendsWithTheWallAlone) {
  tick("CheckBox2");
  type("Limiet", "-2147483648");
  EXPECT_TRUE(simulate().empty());
  const Texts wrapped = cells(results());
  EXPECT_EQ(results().cell(16, 1), "0%");
  type("Limiet", "0");
  EXPECT_TRUE(simulate().empty());
  EXPECT_EQ(cells(results()), wrapped);
}

// 29 x -2^31 wraps to -2^31, and the stack's excess S - L, a 32-bit
// difference, wraps below 0 for every stack: the factor is capped at 1, as if
// there were no farm limit at all.
TEST_F(FarmLimitEdge, FarmLimitOfMinIntCountsInFull) {
  type("Boer", "29");
  type("Limiet", "-2147483648");
  EXPECT_TRUE(simulate().empty());
  const Texts withoutLimit = cells(results());
  tick("CheckBox2");
  EXPECT_TRUE(simulate().empty());
  EXPECT_EQ(cells(results()), withoutLimit);
  EXPECT_EQ(results().cell(16, 1), "100%");
}

// The filler takes a negative limit as it is: negative villages, negative
// counts, and no error.
TEST_F(FarmLimitEdge, FillerTakesANegativeLimitAsItIs) {
  tick("CheckBox2");
  type({{"Limiet", "-1500"}, {"DefOp1", "1000"}});
  EXPECT_TRUE(fillDefence().empty());
  EXPECT_EQ(text("AantalDorp"), "-45");  // -45000 / 1000
  EXPECT_EQ(text("Def1"), "-45000");
  expectReadersNeverNegative();
}

}  // namespace
}  // namespace velmora::test
