// "Troepen invullen": the build-up of one village times the defence villages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

// Presses the fill action of the defence planner once per table row and checks what it writes and
// which error it reports. Each row types its fields over a common base, the output texts are
// recorded, the click runs, and every output must then show the row's expected text or the
// recorded one. With CheckBox2 ticked the handler derives the villages from limit times level,
// divided by what one build-up takes and by the percentage; unticked, it uses the typed villages.
// Counts follow from the villages as shown, so 11,3 villages of 1000 give 11300.
struct FillCase {
  const char* name;
  bool farmLimit;
  Fields fields;      // typed before the click
  // The first character also decides the expected ErrorKind, so a conversion message has to begin
  // with its quote.
  const char* error;  // "" when none
  // Outputs not named here must keep their text, so an empty list on an error row proves that
  // nothing was written.
  Fields expected;    // texts after the click
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FillCase; failures then show the row's name instead of raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
  *os << c.name;
}

class DefenceFiller : public WindowTest, public ::testing::WithParamInterface<FillCase> {};

// Written fields only: everything else keeps its text.
const char* const Outputs[] = {"Def1", "Def2", "Def4", "Def8", "AantalDorp"};

TEST_P(DefenceFiller, FillsTheDefendersFields) {
  const FillCase& c = GetParam();
  if (c.farmLimit) tick("CheckBox2");
  // Farm limit 1500 x 30 = 45000 unless a case says otherwise.
  type({{"Limiet", "1500"}, {"Boer", "30"}, {"BoerPerc", "100"}, {"Def3", "77"}, {"Def5", "55"}});
  // Typed after the base, so that a row's own Limiet, Boer or BoerPerc replaces the base value.
  type(c.fields);
  Texts before;
  // Recorded after all typing: a row such as UnparsableVillagesCountAsOne expects its typed "abc"
  // to survive the click.
  for (const char* name : Outputs) before.push_back(text(name));

  const Errors errors = fillDefence();

  // A conversion error quotes the text it could not read.
  const ErrorKind kind = *c.error == '\'' ? ErrorKind::Conversion : ErrorKind::RealArithmetic;
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(errors, (*c.error ? Errors{{kind, c.error}} : Errors{}));
  for (std::size_t i = 0; i < std::size(Outputs); ++i) {
    std::string expected = before[i];
    for (auto [name, value] : c.expected) {
      // Goes through string_view to compare the characters, not the addresses of two literals.
      if (std::string_view(name) == Outputs[i]) expected = value;
    }
    EXPECT_EQ(text(Outputs[i]), expected) << Outputs[i];
  }
  // DefOp3 goes to Def4 and DefOp4 to Def8, so a handler that simply matched the numbers would
  // overwrite Def3.
  EXPECT_EQ(text("Def3"), "77");
  EXPECT_EQ(text("Def5"), "55");
}

const Fields BuildUp{{"DefOp1", "1000"}, {"DefOp2", "1000"}, {"DefOp3", "0"}, {"DefOp4", "500"}};
// Appends without removing duplicates. Rows that change a BuildUp field, such as DefOp2 to "abc",
// need the later entry to win.
Fields with(Fields fields, const Fields& extra) {
  fields.insert(fields.end(), extra.begin(), extra.end());
  return fields;
}
// One village takes 1000 + 1000 + 6 x 500 = 5000 of the farm, and 45000 / 5000 = 9 villages.
const Fields Nine{
    {"AantalDorp", "9"}, {"Def1", "9000"}, {"Def2", "9000"}, {"Def4", "0"}, {"Def8", "4500"}};
// An all-zero build-up counts as taking the whole limit: 45000 / 45000 = 1 village, or 1.25 shown
// as 1,3 at 80 percent. With a limit of 0 this becomes 0 / 0, hence the floating point error.
const Fields EmptyBuildUp{{"DefOp1", "0"}, {"DefOp2", "0"}, {"DefOp3", "0"}, {"DefOp4", "0"}};

// At 80 percent the villages are 45000 / (5000 x 0.8) = 11.25, shown as 11,3, and Def8 is 500 x
// 11.3 = 5650. A percentage that is empty, zero, negative or above 100 counts as 100. In the last
// row one village takes 1, which gives 4.5e13 villages, and a million times that no longer fits 64
// bits. The shared field lists must stay defined above this table, because globals are initialised
// in order of definition.
const FillCase Cases[] = {
    {"FarmLimitFull", true, BuildUp, "", Nine},
    {"FarmLimitEightyPercent",
     true,
     with(BuildUp, {{"BoerPerc", "80"}}),
     "",
     {{"AantalDorp", "11,3"},
      {"Def1", "11300"},
      {"Def2", "11300"},
      {"Def4", "0"},
      {"Def8", "5650"}}},
    {"PercentageAbove100", true, with(BuildUp, {{"BoerPerc", "150"}}), "", Nine},
    {"PercentageZero", true, with(BuildUp, {{"BoerPerc", "0"}}), "", Nine},
    {"PercentageNegative", true, with(BuildUp, {{"BoerPerc", "-20"}}), "", Nine},
    {"PercentageEmpty", true, with(BuildUp, {{"BoerPerc", ""}}), "", Nine},
    {"VillagesToOneDecimal",
     true,
     {{"DefOp1", "8000"}, {"DefOp2", "0"}, {"DefOp3", "0"}, {"DefOp4", "1000"}},
     "",
     {{"AantalDorp", "3,2"}, {"Def1", "25600"}, {"Def2", "0"}, {"Def4", "0"}, {"Def8", "3200"}}},
    {"EmptyBuildUpCountsAsTheFarmLimit",
     true,
     EmptyBuildUp,
     "",
     {{"AantalDorp", "1"}, {"Def1", "0"}, {"Def2", "0"}, {"Def4", "0"}, {"Def8", "0"}}},
    {"EmptyBuildUpEightyPercent",
     true,
     with(EmptyBuildUp, {{"BoerPerc", "80"}}),
     "",
     {{"AantalDorp", "1,3"}, {"Def1", "0"}, {"Def2", "0"}, {"Def4", "0"}, {"Def8", "0"}}},
    {"FarmLevelNotClamped",
     true,
     with(BuildUp, {{"Boer", "40"}}),
     "",
     {{"AantalDorp", "12"}, {"Def1", "12000"}, {"Def2", "12000"}, {"Def4", "0"}, {"Def8", "6000"}}},
    // Round takes halves to the even neighbour: 7.5 gives 8, 4.5 gives 4.
    {"TypedVillagesHalvesToEven",
     false,
     {{"AantalDorp", "1,5"}, {"DefOp1", "5"}, {"DefOp2", "3"}, {"DefOp3", "0"}, {"DefOp4", "0"}},
     "",
     {{"Def1", "8"}, {"Def2", "4"}, {"Def4", "0"}, {"Def8", "0"}}},
    {"TypedVillagesWithDot",
     false,
     {{"AantalDorp", "1.5"}, {"DefOp1", "5"}, {"DefOp2", "3"}, {"DefOp3", "0"}, {"DefOp4", "0"}},
     "",
     {{"Def1", "8"}, {"Def2", "4"}, {"Def4", "0"}, {"Def8", "0"}}},
    {"UnparsableVillagesCountAsOne",
     false,
     with(BuildUp, {{"AantalDorp", "abc"}}),
     "",
     {{"Def1", "1000"}, {"Def2", "1000"}, {"Def4", "0"}, {"Def8", "500"}}},
    {"NegativeBuildUpTakenAsItIs",
     false,
     {{"AantalDorp", "2"}, {"DefOp1", "-5"}, {"DefOp2", "0"}, {"DefOp3", "7"}, {"DefOp4", "0"}},
     "",
     {{"Def1", "-10"}, {"Def2", "0"}, {"Def4", "14"}, {"Def8", "0"}}},
    {"BuildUpNotAnInteger",
     true,
     with(BuildUp, {{"DefOp2", "abc"}}),
     "'abc' is not a valid integer value.",
     {}},
    {"BuildUpWithThousandsDot",
     false,
     with(BuildUp, {{"DefOp4", "1.000"}}),
     "'1.000' is not a valid integer value.",
     {}},
    // The farm limit per level is read before the farm level.
    {"FarmLimitAndLevelNotIntegers",
     true,
     with(BuildUp, {{"Limiet", "veel"}, {"Boer", "hoog"}}),
     "'veel' is not a valid integer value.",
     {}},
    {"EmptyFarmLimit",
     true,
     with(BuildUp, {{"Limiet", ""}}),
     "'' is not a valid integer value.",
     {}},
    {"FarmLevelNotAnInteger",
     true,
     with(BuildUp, {{"Boer", "30 "}}),
     "'30 ' is not a valid integer value.",
     {}},
    {"NoFarmLimitNoBuildUp",
     true,
     with(EmptyBuildUp, {{"Limiet", "0"}}),
     "Invalid floating point operation.",
     {}},
    // The villages are shown before the counts turn out too large to round.
    {"CountsBeyondRounding",
     true,
     {{"DefOp1", "1000000"},
      {"DefOp2", "-999999"},
      {"DefOp3", "0"},
      {"DefOp4", "0"},
      {"BoerPerc", "0,0000001"}},
     "Invalid floating point operation.",
     {{"AantalDorp", "45000000000000"}}},
};

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, DefenceFiller, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::test
