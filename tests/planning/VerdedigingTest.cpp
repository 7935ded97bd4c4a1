// "Troepen invullen": the build-up of one village times the defence villages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/Form1.h"

namespace velmora {
namespace {

using Velden = std::vector<std::pair<const char*, const char*>>;

// Fills in the planner of a fresh TForm1, clicks Button3 and compares five output fields and the
// reported errors with a table row. The fixture owns the window, the test types a base and then
// the row's own fields, and a copy of the outputs from just before the click stands in for every
// field the row doesn't mention. CheckBox2 selects whether the number of villages is calculated
// from the farm limit or taken from AantalDorp. Either way each DefOp count is multiplied by the
// villages and rounded to a whole number.
struct Geval {
  const char* naam;
  bool boerLimiet;
  // Applied in order, so when a name occurs twice the last text stays in the field.
  Velden velden;     // typed before the click
  const char* fout;  // "" when none
  // A row with an error lists only what was written before the error, which is nothing except in
  // CountsBeyondRounding.
  Velden verwacht;   // texts after the click
};

// Has to share a namespace with Geval, or GoogleTest won't find it and prints the object's bytes.
void PrintTo(const Geval& geval, std::ostream* os) {
  *os << geval.naam;
}

class TroepenInvullen : public ::testing::TestWithParam<Geval> {
 protected:
  // GoogleTest builds a new fixture for each row, so no text or tick carries over from one row to
  // the next.
  TForm1 form{3};

  std::string tekst(const char* naam) { return form.control(naam).text(); }
};

// Written fields only: everything else keeps its text.
const char* const Uitvoer[] = {"Def1", "Def2", "Def4", "Def8", "AantalDorp"};

TEST_P(TroepenInvullen, FillsTheDefendersFields) {
  const Geval& g = GetParam();
  if (g.boerLimiet) form.check(form.control("CheckBox2"), true);
  // Farm limit 1500 x 30 = 45000 unless a case says otherwise.
  const Velden basis{
      {"Limiet", "1500"}, {"Boer", "30"}, {"BoerPerc", "100"}, {"Def3", "77"}, {"Def5", "55"}};
  // The base goes first, so a row that gives Boer as 40 replaces the 30. Looping over pointers
  // avoids copying both lists.
  for (const Velden* velden : {&basis, &g.velden}) {
    for (auto [naam, waarde] : *velden) form.setText(form.control(naam), waarde);
  }
  std::vector<std::string> teksten;
  // Has to follow the typing and precede the click; otherwise untouched fields would be compared
  // with the wrong text.
  for (const char* naam : Uitvoer) teksten.push_back(tekst(naam));

  const Errors fouten = form.click(form.control("Button3"));

  // An empty message stands for no error at all; any other must be the single one reported.
  EXPECT_EQ(fouten, *g.fout ? Errors{g.fout} : Errors{});
  for (std::size_t i = 0; i < std::size(Uitvoer); ++i) {
    std::string verwacht = teksten[i];
    for (auto [naam, waarde] : g.verwacht) {
      // Compares characters through string_view, since equal literals need not share an address.
      if (std::string_view(naam) == Uitvoer[i]) verwacht = waarde;
    }
    EXPECT_EQ(tekst(Uitvoer[i]), verwacht) << Uitvoer[i];
  }
  // The four build-up fields feed Def1, Def2, Def4 and Def8. The texts 77 and 55 would reveal a
  // write to the columns in between.
  EXPECT_EQ(tekst("Def3"), "77");
  EXPECT_EQ(tekst("Def5"), "55");
}

const Velden Opbouw{{"DefOp1", "1000"}, {"DefOp2", "1000"}, {"DefOp3", "0"}, {"DefOp4", "500"}};
// Takes the list by value, so the shared Opbouw stays unchanged, and puts the extra entries last,
// where they override earlier ones.
Velden met(Velden velden, const Velden& extra) {
  velden.insert(velden.end(), extra.begin(), extra.end());
  return velden;
}
// DefOp4 weighs six per unit, so a village takes 1000 + 1000 + 3000 = 5000 and the limit of 45000
// holds 9.
const Velden Negen{
    {"AantalDorp", "9"}, {"Def1", "9000"}, {"Def2", "9000"}, {"Def4", "0"}, {"Def8", "4500"}};
// With nothing to divide by, the limit itself is used as the size of a village, so the result is 1
// village and every count is 0.
const Velden LeegOpbouw{{"DefOp1", "0"}, {"DefOp2", "0"}, {"DefOp3", "0"}, {"DefOp4", "0"}};

// VillagesToOneDecimal: 8000 + 6 x 1000 = 14000, and 45000 / 14000 = 3.21 becomes 3,2; the counts
// use the rounded figure, 8000 x 3.2 = 25600. The integers are read strictly: an empty limit, a
// thousands dot or a trailing space stops the click, while an unreadable AantalDorp counts as 1
// and an empty BoerPerc as 100. Opbouw, Negen and LeegOpbouw must be defined before this table, as
// it copies them during start-up.
const Geval Gevallen[] = {
    {"FarmLimitFull", true, Opbouw, "", Negen},
    {"FarmLimitEightyPercent",
     true,
     met(Opbouw, {{"BoerPerc", "80"}}),
     "",
     {{"AantalDorp", "11,3"},
      {"Def1", "11300"},
      {"Def2", "11300"},
      {"Def4", "0"},
      {"Def8", "5650"}}},
    {"PercentageAbove100", true, met(Opbouw, {{"BoerPerc", "150"}}), "", Negen},
    {"PercentageZero", true, met(Opbouw, {{"BoerPerc", "0"}}), "", Negen},
    {"PercentageNegative", true, met(Opbouw, {{"BoerPerc", "-20"}}), "", Negen},
    {"PercentageEmpty", true, met(Opbouw, {{"BoerPerc", ""}}), "", Negen},
    {"VillagesToOneDecimal",
     true,
     {{"DefOp1", "8000"}, {"DefOp2", "0"}, {"DefOp3", "0"}, {"DefOp4", "1000"}},
     "",
     {{"AantalDorp", "3,2"}, {"Def1", "25600"}, {"Def2", "0"}, {"Def4", "0"}, {"Def8", "3200"}}},
    {"EmptyBuildUpCountsAsTheFarmLimit",
     true,
     LeegOpbouw,
     "",
     {{"AantalDorp", "1"}, {"Def1", "0"}, {"Def2", "0"}, {"Def4", "0"}, {"Def8", "0"}}},
    {"EmptyBuildUpEightyPercent",
     true,
     met(LeegOpbouw, {{"BoerPerc", "80"}}),
     "",
     {{"AantalDorp", "1,3"}, {"Def1", "0"}, {"Def2", "0"}, {"Def4", "0"}, {"Def8", "0"}}},
    {"FarmLevelNotClamped",
     true,
     met(Opbouw, {{"Boer", "40"}}),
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
     met(Opbouw, {{"AantalDorp", "abc"}}),
     "",
     {{"Def1", "1000"}, {"Def2", "1000"}, {"Def4", "0"}, {"Def8", "500"}}},
    {"NegativeBuildUpTakenAsItIs",
     false,
     {{"AantalDorp", "2"}, {"DefOp1", "-5"}, {"DefOp2", "0"}, {"DefOp3", "7"}, {"DefOp4", "0"}},
     "",
     {{"Def1", "-10"}, {"Def2", "0"}, {"Def4", "14"}, {"Def8", "0"}}},
    {"BuildUpNotAnInteger",
     true,
     met(Opbouw, {{"DefOp2", "abc"}}),
     "'abc' is not a valid integer value.",
     {}},
    {"BuildUpWithThousandsDot",
     false,
     met(Opbouw, {{"DefOp4", "1.000"}}),
     "'1.000' is not a valid integer value.",
     {}},
    {"EmptyFarmLimit", true, met(Opbouw, {{"Limiet", ""}}), "'' is not a valid integer value.", {}},
    {"FarmLevelNotAnInteger",
     true,
     met(Opbouw, {{"Boer", "30 "}}),
     "'30 ' is not a valid integer value.",
     {}},
    {"NoFarmLimitNoBuildUp",
     true,
     met(LeegOpbouw, {{"Limiet", "0"}}),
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

// Names each test after its row; two rows with the same name, or a name with a space or dash,
// would be refused by GoogleTest.
INSTANTIATE_TEST_SUITE_P(Table, TroepenInvullen, ::testing::ValuesIn(Gevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

}  // namespace
}  // namespace velmora
