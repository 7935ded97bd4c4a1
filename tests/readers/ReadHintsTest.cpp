// The input hints: an edit that its reader does not take as typed says what
// it is read as, and the hint always agrees with the reader itself.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "form/Form1.h"
#include "form/ReadHints.h"
#include "numbers/NumberText.h"

namespace velmora {
namespace {

struct HintCase {
  const char* name;
  const char* control;
  std::string text;
  bool asTyped;      // no hint
  std::string read;  // what the reader takes, as the window shows numbers
};

void PrintTo(const HintCase& c, std::ostream* os) {
  *os << c.control << " \"" << c.text << '"';
}

// What the reader itself makes of the edit, shown as the window shows numbers.
std::string readByReader(TForm1& form, std::string_view control) {
  // The control name picks the reader. rfind with position 0 can match only at the start, so it
  // works as a prefix test.
  const std::string name(control);
  if (name.rfind("TechAtt", 0) == 0) {
    TechArray levels{};
    form.TechInlezen("TechAtt", levels);
    // Dropping the seven letters of "TechAtt" leaves the unit number, so "TechAtt10" looks up
    // levels[10].
    return formatInteger(levels[std::stoi(name.substr(7))]);
  }
  // The first three letters choose the side to read and the rest is the unit: "Def12" reads the
  // "Def" edits and returns troepen[12].
  if (name.rfind("Att", 0) == 0 || name.rfind("Def", 0) == 0) {
    TroepenArray troepen{};
    form.TroepenInLezen(name.substr(0, 3), troepen);
    return formatInteger(troepen[std::stoi(name.substr(3))]);
  }
  if (name == "Geluk1") {
    double geluk = 0;
    form.GelukFactor(geluk);
    return formatReal(geluk);
  }
  // One call fills all four values, whichever edit is under test. A name that matches none of the
  // branches ends up returning the morale, so a case for another control needs its own branch
  // here.
  std::int32_t muur = 0, boer = 0, limiet = 0;
  double moraal = 0;
  form.MiscInLezen(muur, boer, limiet, moraal);
  if (name == "Muur") return formatInteger(muur);
  if (name == "Boer") return formatInteger(boer);
  if (name == "Limiet") return formatInteger(limiet);
  return formatReal(moraal);
}

class Hints : public testing::TestWithParam<HintCase> {};

// The hint and the reader are each compared with the same expected text, so neither can drift from
// the other unnoticed. The form is new for each case, which leaves every other edit at its
// start-up text.
TEST_P(Hints, SayWhatTheReaderTakes) {
  const HintCase& c = GetParam();
  TForm1 form(1);
  form.typeText(form.control(c.control), c.text);
  const std::optional<ReadHint> hint = readHint(form, c.control);
  // Whether a hint exists is settled first: a missing hint fails here, and one that should not
  // exist fails too, whatever it says.
  ASSERT_EQ(hint.has_value(), !c.asTyped);
  if (hint) {
    EXPECT_EQ(hint->readAs, c.read);
    EXPECT_EQ(hint->error, "");
  }
  EXPECT_EQ(readByReader(form, c.control), c.read);
  // Checked after both the hint and the reader have run, so neither may write the clamped value
  // back: "25" stays in Muur although it is read as 20.
  EXPECT_EQ(form.control(c.control).text(), c.text) << "a hint changes nothing";
}

// clang-format off
const HintCase Cases[] = {
    {"CountAsTyped", "Att1", "9000", true, "9000"},
    {"CountLeadingSpaces", "Att1", " 9000", true, "9000"},
    {"CountThousandsDot", "Att1", "9.000", false, "0"},
    {"CountTrailingSpace", "Att3", "9000 ", false, "0"},
    {"CountDecimalComma", "Def8", "1,5", false, "0"},
    {"CountNegative", "Def12", "-5", false, "0"},
    {"CountEmpty", "Att12", "", false, "0"},
    {"CountBeyond32Bits", "Att5", "2147483648", false, "0"},
    {"TechEmpty", "TechAtt3", "", false, "1"},
    {"TechZero", "TechAtt3", "0", false, "1"},
    {"TechSeven", "TechAtt1", "7", false, "3"},
    {"TechThree", "TechAtt10", "3", true, "3"},
    {"WallAbove20", "Muur", "25", false, "20"},
    {"WallText", "Muur", "abc", false, "0"},
    {"WallTop", "Muur", "20", true, "20"},
    {"FarmZero", "Boer", "0", false, "1"},
    {"FarmEmpty", "Boer", "", false, "30"},
    {"LimitEmpty", "Limiet", "", false, "10000"},
    {"LimitNegative", "Limiet", "-5", true, "-5"},
    {"MoraleDot", "Moraal", "75.5", true, "75,5"},
    {"MoraleBelow30", "Moraal", "29,9", false, "30"},
    {"MoraleAbove100", "Moraal", "100.5", false, "100"},
    {"MoraleDotTooFar", "Moraal", "1234567.5", false, "100"},
    {"LuckBelowRange", "Geluk1", "-30", false, "-25"},
    {"LuckTyped", "Geluk1", "12,34", true, "12,34"},
    {"LuckText", "Geluk1", "x", false, "0"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Edits, Hints, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Here an empty read stands for "no hint expected", which does the work of asTyped in HintCase.
// The expected value is compared with the hint alone, not with a reader.
struct PlanningCase {
  const char* name;
  const char* control;
  std::string text;
  std::optional<std::string> read;
};

class PlanningHints : public testing::TestWithParam<PlanningCase> {};

// A share of 0 is not raised to some least value but read as 100, the same result as for 150 or
// for text that is no number.
TEST_P(PlanningHints, FollowTheirRules) {
  const PlanningCase& c = GetParam();
  TForm1 form(1);
  form.typeText(form.control(c.control), c.text);
  const std::optional<ReadHint> hint = readHint(form, c.control);
  ASSERT_EQ(hint.has_value(), c.read.has_value());
  if (hint) {
    EXPECT_EQ(hint->readAs, *c.read);
  }
}

// clang-format off
const PlanningCase PlanningCases[] = {
    {"VillagesComma",     "AantalDorp", "2,5",  std::nullopt},
    {"VillagesText",      "AantalDorp", "twee", "1"},
    {"SpeedEmpty",        "Snelheid",   "",     "1"},
    {"ShareTyped",        "BoerPerc",   "80",   std::nullopt},
    {"ShareZero",         "BoerPerc",   "0",    "100"},
    {"ShareAbove100",     "BoerPerc",   "150",  "100"},
    {"ShareText",         "BoerPerc",   "veel", "100"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Planning, PlanningHints, testing::ValuesIn(PlanningCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 1E400 is above the largest double, about 1.8E308, so there is no value to report. A hint still
// has to exist, with readAs empty and the error text in its place. MiscInLezen throws the same
// text for this input.
TEST(ReadHint, ARealBeyondADoubleNamesItsError) {
  TForm1 form(1);
  form.typeText(form.control("Moraal"), "1E400");
  const std::optional<ReadHint> hint = readHint(form, "Moraal");
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->readAs, "");
  EXPECT_EQ(hint->error, "Floating point overflow");
}

// Names that resemble a read edit must not get a hint by loose matching. Att13 and Att24 lie past
// the twelve units, and Att01 would turn into unit 1 if its digits were merely converted.
TEST(ReadHint, NoneForDrawnLuckResultsAndStrictFields) {
  TForm1 form(1);
  form.typeText(form.control("Geluk1"), "x");
  form.check(form.control("CheckBox7"), true);
  EXPECT_FALSE(readHint(form, "Geluk1")) << "random luck does not read the field";
  for (const char* name : {"Att13", "Att24", "Clear3", "DefOp1", "Att0", "Att01", "Muur2"}) {
    // A name may have no control, or one that is not an edit. Typing is skipped then, but readHint
    // is still asked and must return nothing.
    if (Control* edit = form.findControl(name); edit && edit->kind() == ControlKind::Edit) {
      form.typeText(*edit, "x");
    }
    EXPECT_FALSE(readHint(form, name)) << name;
  }
}

// Fields where a negative number would only be clamped or replaced get a keyboard of digits.
// Limiet takes -5 as typed and luck goes down to -25, so those get the full text keyboard. The
// lookup needs only the name, not a form.
TEST(Keyboard, OffersAMinusWhereTheReaderTakesOne) {
  const std::vector<std::pair<std::string, std::string_view>> cases{
      {"Att3", "numeric"}, {"Def12", "numeric"},  {"TechAtt1", "numeric"}, {"Muur", "numeric"},
      {"Boer", "numeric"}, {"Moraal", "decimal"}, {"BoerPerc", "decimal"}, {"Geluk1", "text"},
      {"Limiet", "text"},  {"Snelheid", "text"},  {"AantalDorp", "text"},  {"Clear3", ""},
      {"DefOp1", "text"},  {"Stack1", ""},
  };
  for (const auto& [name, keyboard] : cases) EXPECT_EQ(keyboardOf(name), keyboard) << name;
}

}  // namespace
}  // namespace velmora
