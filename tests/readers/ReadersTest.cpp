// The readers: defaults for texts that do not parse, clamps into the game's
// ranges, and the one typed input that stops a handler.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "battle/Luck.h"
#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"
#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

// Shared by the troop, tech and typed luck suites. A double holds every 32-bit integer exactly, so
// INT_MAX compares without loss.
struct TextCase {
  const char* name;
  std::string text;
  double value;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}
// GoogleTest accepts only letters, digits and underscores here, and names must be unique within a
// suite, so the typed text itself could not serve as the name.
std::string caseName(const testing::TestParamInfo<TextCase>& info) {
  return info.param.name;
}

class Troepen : public testing::TestWithParam<TextCase> {};

// The same text goes into four units on both sides, while the other edits keep their start-up
// texts. A text that does not parse and a negative count both end as 0, and neither stops the
// reader.
TEST_P(Troepen, ReadsEveryUnitOfBothSides) {
  TForm1 form(1);
  // Hidden columns (Boog, BeBoog, Ridder) are read all the same.
  for (int unit : {1, 4, 7, 12}) {
    type(form, "Att" + std::to_string(unit), GetParam().text);
    type(form, "Def" + std::to_string(unit), GetParam().text);
  }
  TroepenArray att, def;
  // Many cases expect 0, so the arrays start at -1 to expose a slot that the reader never wrote.
  att.values.fill(-1);
  def.values.fill(-1);
  form.TroepenInLezen("Att", att);
  form.TroepenInLezen("Def", def);
  for (int unit : {1, 4, 7, 12}) {
    EXPECT_EQ(att[unit], GetParam().value) << unit;
    EXPECT_EQ(def[unit], GetParam().value) << unit;
  }
  // These units were not typed into. Their start-up counts must come through even when the typed
  // text is unreadable.
  EXPECT_EQ(att[Bijl], 6500);
  EXPECT_EQ(att[Lichte], 3100);
  EXPECT_EQ(att[Ram], 300);
  EXPECT_EQ(def[Zware], 1800);
  EXPECT_EQ(def[Edelman], 0);
}

// A leading space is accepted but a trailing one is not, and "$" starts a hexadecimal number.
// "$FFFFFFFF" is -1 when taken as 32 bits and gives 0, just as "-5" does. 2147483648 is one more
// than INT_MAX and falls back to 0 instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Readers, Troepen,
    testing::Values(TextCase{"ThousandsDot", "9.000", 0}, TextCase{"LeadingSpace", " 9000", 9000},
                    TextCase{"TrailingSpace", "9000 ", 0}, TextCase{"Hex", "$10", 16},
                    TextCase{"Negative", "-5", 0}, TextCase{"Empty", "", 0},
                    TextCase{"Plus", "+12", 12}, TextCase{"Largest", "2147483647", INT_MAX},
                    TextCase{"BeyondInt", "2147483648", 0}, TextCase{"HexMinusOne", "$FFFFFFFF", 0},
                    TextCase{"Letters", "abc", 0}),
    caseName);

class Tech : public testing::TestWithParam<TextCase> {};

// All ten defence levels get the text, but only the third attack level does, so att[4] shows that
// its neighbour keeps the start-up level 1.
TEST_P(Tech, LevelsEndBetweenOneAndThree) {
  TForm1 form(1);
  for (int unit = 1; unit <= 10; ++unit)
    type(form, "TechDef" + std::to_string(unit), GetParam().text);
  type(form, "TechAtt3", GetParam().text);
  TechArray att, def;
  form.TechInlezen("TechAtt", att);
  form.TechInlezen("TechDef", def);
  for (int unit = 1; unit <= 10; ++unit) EXPECT_EQ(def[unit], GetParam().value) << unit;
  EXPECT_EQ(att[3], GetParam().value);
  EXPECT_EQ(att[4], 1);
}

// Numbers are clamped to the nearer end, so 7 gives 3 and -2 gives 1. Text that is no number gives
// 1 as well.
INSTANTIATE_TEST_SUITE_P(Readers, Tech,
                         testing::Values(TextCase{"Empty", "", 1}, TextCase{"Zero", "0", 1},
                                         TextCase{"Seven", "7", 3}, TextCase{"MinusTwo", "-2", 1},
                                         TextCase{"Two", "2", 2}, TextCase{"Three", "3", 3},
                                         TextCase{"Letters", "x", 1}, TextCase{"Hex", "$3", 3}),
                         caseName);

// One field of MiscInLezen, the others at their start-up texts.
struct MiscCase {
  const char* name;
  const char* field;
  std::string text;
  // All four results are listed for each case, so a case also fails when typing into one field
  // disturbs another.
  int muur, boer, limiet;
  double moraal;
};

void PrintTo(const MiscCase& c, std::ostream* os) {
  *os << c.field << " \"" << c.text << '"';
}

class Misc : public testing::TestWithParam<MiscCase> {};

// A text that does not parse and a number out of range are handled differently: an empty Boer
// gives 30, while 0 is clamped to 1. The default need not be the start-up text either, since an
// empty Limiet gives 10000 and not 1500. A morale of 1E-400 is too small for a double but raises
// no error; it ends at the lower bound of 30.
TEST_P(Misc, DefaultsAndClamps) {
  TForm1 form(1);
  type(form, GetParam().field, GetParam().text);
  // No case expects -1, so an output that the reader leaves unset fails its check.
  std::int32_t muur = -1, boer = -1, limiet = -1;
  double moraal = -1;
  form.MiscInLezen(muur, boer, limiet, moraal);
  EXPECT_EQ(muur, GetParam().muur);
  EXPECT_EQ(boer, GetParam().boer);
  EXPECT_EQ(limiet, GetParam().limiet);
  EXPECT_EQ(moraal, GetParam().moraal);
}

// Start-up texts: wall 20, farm level 30, limit 1500, morale 100.
INSTANTIATE_TEST_SUITE_P(
    Readers, Misc,
    testing::Values(MiscCase{"Start", "Muur", "20", 20, 30, 1500, 100},
                    MiscCase{"MuurAbove", "Muur", "25", 20, 30, 1500, 100},
                    MiscCase{"MuurLetters", "Muur", "abc", 0, 30, 1500, 100},
                    MiscCase{"MuurNegative", "Muur", "-3", 0, 30, 1500, 100},
                    MiscCase{"MuurInside", "Muur", "7", 7, 30, 1500, 100},
                    MiscCase{"BoerZero", "Boer", "0", 20, 1, 1500, 100},
                    MiscCase{"BoerEmpty", "Boer", "", 20, 30, 1500, 100},
                    MiscCase{"BoerAbove", "Boer", "31", 20, 30, 1500, 100},
                    MiscCase{"BoerInside", "Boer", "12", 20, 12, 1500, 100},
                    MiscCase{"LimietEmpty", "Limiet", "", 20, 30, 10000, 100},
                    MiscCase{"LimietNegative", "Limiet", "-5", 20, 30, -5, 100},
                    MiscCase{"LimietZero", "Limiet", "0", 20, 30, 0, 100},
                    MiscCase{"MoraalDot", "Moraal", "75.5", 20, 30, 1500, 75.5},
                    MiscCase{"MoraalComma", "Moraal", "75,5", 20, 30, 1500, 75.5},
                    MiscCase{"MoraalBelow", "Moraal", "29,9", 20, 30, 1500, 30},
                    MiscCase{"MoraalAbove", "Moraal", "100.5", 20, 30, 1500, 100},
                    MiscCase{"MoraalEmpty", "Moraal", "", 20, 30, 1500, 100},
                    MiscCase{"MoraalLateDot", "Moraal", "1234567.5", 20, 30, 1500, 100},
                    MiscCase{"MoraalSpaces", "Moraal", " 80 ", 20, 30, 1500, 80},
                    MiscCase{"MoraalExponent", "Moraal", "5e1", 20, 30, 1500, 50},
                    MiscCase{"MoraalTiny", "Moraal", "1E-400", 20, 30, 1500, 30}),
    [](const auto& info) { return std::string(info.param.name); });

// Too large a morale is not clamped to 100 like 100.5 but throws.
TEST(Readers, MoraleBeyondADoubleStopsTheHandler) {
  TForm1 form(1);
  type(form, "Moraal", "1E400");
  std::int32_t muur = 0, boer = 0, limiet = 0;
  double moraal = 0;
  // A try block instead of EXPECT_THROW lets the test check the message. FAIL returns from the
  // test, so the check on limiet below runs only after the error was caught.
  try {
    form.MiscInLezen(muur, boer, limiet, moraal);
    FAIL() << "no error";
  } catch (const HandlerError& e) {
    EXPECT_STREQ(e.what(), "Floating point overflow");
  }
  // The fields read before the morale are already filled.
  EXPECT_EQ(limiet, 1500);
}

// The four low bits of the counter are the four boxes, which covers all 16 combinations. With
// boxes at 5, CheckBox3 and CheckBox10 are ticked, giving exponent 1.6, att 0.5, def 1.0 and nacht
// 1.
TEST(Readers, SettingsFollowTheBoxesWhetherShownOrNot) {
  for (unsigned boxes = 0; boxes < 16; ++boxes) {
    TForm1 form(1);
    const bool classic = boxes & 1, attGelovig = boxes & 2, defGelovig = boxes & 4,
               nachtbonus = boxes & 8;
    // Each box is set either way, not just ticked when its bit is on, because a new form does not
    // start with every box clear: both sides begin at 1.0.
    tick(form, "CheckBox3", classic);
    tick(form, "CheckBox9", attGelovig);
    tick(form, "CheckBox10", defGelovig);
    tick(form, "CheckBox1", nachtbonus);
    std::int32_t nacht = 0;
    double att = 0, def = 0, exponent = 0;
    form.InstellingenFactoren(nacht, att, def, exponent);
    EXPECT_EQ(exponent, classic ? 1.6 : 1.5) << boxes;
    EXPECT_EQ(att, attGelovig ? 1.0 : 0.5) << boxes;
    EXPECT_EQ(def, defGelovig ? 1.0 : 0.5) << boxes;
    EXPECT_EQ(nacht, nachtbonus ? 2 : 1) << boxes;
  }
}

// No box is touched here, so this fixes the start-up state that the other tests on a new form
// build on.
TEST(Readers, SettingsAtStartUpCountBothSidesFaithful) {
  TForm1 form(1);
  std::int32_t nacht = 0;
  double att = 0, def = 0, exponent = 0;
  form.InstellingenFactoren(nacht, att, def, exponent);
  EXPECT_EQ(nacht, 1);
  EXPECT_EQ(att, 1.0);
  EXPECT_EQ(def, 1.0);
  EXPECT_EQ(exponent, 1.5);
}

class TypedLuck : public testing::TestWithParam<TextCase> {};

// Typed luck keeps its decimals, so 12.34 stays 12.34, whereas a drawn value is rounded to tenths.
// The field goes on showing "25,01" although 25 is used.
TEST_P(TypedLuck, IsClampedButNotRoundedAndTheFieldKeepsItsText) {
  TForm1 form(1);
  type(form, "Geluk1", GetParam().text);
  // 99 is outside -25 to 25, so a reader that returns without setting the value is noticed.
  double geluk = 99;
  form.GelukFactor(geluk);
  EXPECT_EQ(geluk, GetParam().value);
  EXPECT_EQ(form.control("Geluk1").text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Readers, TypedLuck,
                         testing::Values(TextCase{"BelowRange", "-30", -25},
                                         TextCase{"Dot", "12.34", 12.34},
                                         TextCase{"Comma", "-7,25", -7.25},
                                         TextCase{"AboveRange", "25,01", 25},
                                         TextCase{"Letters", "abc", 0}, TextCase{"Empty", "", 0},
                                         TextCase{"Edge", "-25", -25}),
                         caseName);

// A huge negative number is not clamped to -25: the overflow comes up while the text is being read
// and ends the call.
TEST(Readers, TypedLuckBeyondADoubleStopsTheHandler) {
  TForm1 form(1);
  type(form, "Geluk1", "-1E400");
  double geluk = 0;
  EXPECT_THROW(form.GelukFactor(geluk), HandlerError);
}

struct DrawCase {
  const char* name;
  double draw;
  double luck;
  const char* shown;
};

class Draw : public testing::TestWithParam<DrawCase> {};

// The figures follow draw x 50 - 25, rounded to one decimal: 0.25 gives 12.5 - 25 = -12.5. A draw
// is below 1, yet 25 can still be reached because the largest draw rounds up to it.
TEST_P(Draw, GivesLuckInTenthsFromMinusToPlusTwentyFive) {
  const double luck = GelukUitTrekking(GetParam().draw);
  EXPECT_EQ(luck, GetParam().luck);
  // The text is checked as well because a negative zero equals 0 and would pass the comparison
  // above, while the window must show "0" and not "-0".
  EXPECT_EQ(formatReal(luck), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, Draw,
    testing::Values(DrawCase{"Zero", 0.0, -25, "-25"},
                    DrawCase{"JustBelowOne", std::nextafter(1.0, 0.0), 25, "25"},
                    DrawCase{"Half", 0.5, 0, "0"},
                    DrawCase{"JustBelowHalf", 0.4995, 0, "0"},  // -0.025 rounds to 0
                    DrawCase{"Quarter", 0.25, -12.5, "-12,5"},
                    DrawCase{"HalfwayUp", 0.501, 0.1, "0,1"},  // 0.05 rounds away from zero
                    DrawCase{"HalfwayDown", 0.499, -0.1, "-0,1"}),
    [](const auto& info) { return std::string(info.param.name); });

// With CheckBox7 ticked the typed "10" is ignored, and each draw overwrites it. The assertions
// stop at the first bad draw instead of reporting up to 200 of them.
TEST(Readers, RandomLuckShowsTheLastDrawInTheField) {
  TForm1 form(42);
  tick(form, "CheckBox7", true);
  type(form, "Geluk1", "10");
  form.seedRandom();
  for (int clear = 0; clear < 200; ++clear) {
    double geluk = 99;
    form.GelukFactor(geluk);
    ASSERT_GE(geluk, -25.0);
    ASSERT_LE(geluk, 25.0);
    // Rounding to tenths once more must change nothing, which shows that the returned luck itself
    // is rounded and not just its text.
    ASSERT_EQ(geluk, std::round(geluk * 10) / 10);
    ASSERT_EQ(form.control("Geluk1").text(), formatReal(geluk));
  }
}

// Forms built with the same number draw the same series after their first seedRandom. A second
// call on the same form must not start that series over, or each run would repeat the one before.
TEST(Readers, PinnedSeedRepeatsAndEveryRunDrawsAfresh) {
  TForm1 a(7), b(7);
  std::vector<double> first, second, again;
  a.seedRandom();
  b.seedRandom();
  // The two forms draw in turn, so equal series also show that they do not share one generator; a
  // shared one would deal its numbers out between them.
  for (int i = 0; i < 20; ++i) {
    first.push_back(a.drawRandom());
    again.push_back(b.drawRandom());
  }
  a.seedRandom();
  for (int i = 0; i < 20; ++i) second.push_back(a.drawRandom());
  EXPECT_EQ(first, again);
  // The series are compared as a whole, so a single draw that happens to repeat does not fail the
  // test.
  EXPECT_NE(first, second);
  for (double r : first) {
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
  }
}

// The result for unit u goes to edit u + 12, so Speer lands in Att13 and the twelfth unit in
// Att24. With the flag set the text is first minus second; without it, first alone.
TEST(Readers, LossesAreWrittenIntoTheLossRow) {
  TForm1 form(1);
  TroepenArray first, second;
  for (int u = 1; u <= 12; ++u) {
    first[u] = 100 * u;
    second[u] = 100 * u;
  }
  form.TroepenUitlezen("Att", true, first, second);
  // Equal counts must be written as "0", not left blank.
  for (int u = 13; u <= 24; ++u) EXPECT_EQ(form.control("Att", u).text(), "0") << u;

  // Bijl has 300 in first, so 300 - 500 gives -200: a negative difference is written as it is, not
  // cut off at 0.
  second[Bijl] = 500;
  first[Ram] = INT_MIN;
  second[Ram] = 1;  // the difference wraps like the game's 32-bit counts
  form.TroepenUitlezen("Att", true, first, second);
  EXPECT_EQ(form.control("Att15").text(), "-200");
  EXPECT_EQ(form.control("Att21").text(), "2147483647");

  // If second were still subtracted, Att13 would show 100 - 12345 = -12245 instead of 100.
  second[Speer] = 12345;  // not read without the difference flag
  form.TroepenUitlezen("Att", false, first, second);
  EXPECT_EQ(form.control("Att13").text(), "100");
  EXPECT_EQ(form.control("Att21").text(), "-2147483648");
  EXPECT_EQ(form.control("Att24").text(), "1200");
}

}  // namespace
}  // namespace velmora::test
