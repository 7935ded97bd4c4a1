// The column layout for every combination of archers, knight and smithy, as
// the player sees it after switching them on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

// Puts a window through the eight combinations of three check boxes and compares the visibility
// and place of named controls with tables of expected numbers. A Setting selects its expectations:
// an index into the left array of every Columns entry, and a pointer to one of three tech rows.
// Layout ticks the boxes that are on and then checks the window against those tables. The last
// test uses no table but compares with a freshly built window.
struct Setting {
  const char* name;
  bool boog, ridder, smederij;
  std::size_t columns;  // which places of Columns
  const std::array<int, 10>* tech;
  int zwareTop;  // of the "Zware:" row of the defence build-up
};

// Left of every control of the columns of units 4 to 12 and of the farm
// column, by world: no archers no knight, knight, archers, both. 0 is hidden.
struct ColumnPlaces {
  std::vector<const char*> controls;
  // The index is 2 for archers plus 1 for the knight; the smithy plays no part. Archers alone give
  // index 2, so Att5 is expected at 417.
  std::array<int, 4> left;
};
// Places lie 102 apart. Without archers, units 4 and 7 vanish and later columns close up: Att8
// goes from 723 to 621 - 102 = 519. Label3 has its own entry because it sits 2 to the left of the
// unit 7 column.
const std::vector<ColumnPlaces> Columns{
    {{"Att4", "Def4", "Att16", "Att25", "Def25"}, {0, 0, 315, 315}},
    {{"Att5", "Def5", "Att17", "Att26", "Def26"}, {315, 315, 417, 417}},
    {{"Att6", "Def6", "Att18", "Att27", "Def27"}, {417, 417, 519, 519}},
    {{"Att7", "Def7", "Att19", "Label15"}, {0, 0, 621, 621}},
    {{"Label3"}, {0, 0, 619, 619}},
    {{"Att8", "Def8", "Att20", "Att28", "Def28"}, {519, 519, 723, 723}},
    {{"Att9", "Def9", "Att21", "Att29", "Def29"}, {621, 621, 825, 825}},
    {{"Att10", "Def10", "Att22", "Att30", "Def30"}, {723, 723, 927, 927}},
    {{"Att11", "Def11", "Att23", "Att31", "Def31"}, {825, 825, 1029, 1029}},
    {{"Att12", "Def12", "Att24", "Att32", "Def32"}, {0, 927, 0, 1131}},
    {{"Label28", "Clear1", "Clear2", "Label33", "Stack1"}, {927, 1029, 1131, 1233}},
};

// Left of the tech edits of units 1 to 10 (attacker and defender alike) by
// world; 0 is hidden.
const std::array<int, 10> NoTech{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Later units take the places freed by units 4 and 7: unit 10 stands at 794, where unit 8 stands
// with archers.
const std::array<int, 10> TechWithout{79, 182, 284, 0, 386, 488, 0, 590, 692, 794};
// The first step is 103 and the others 102, so the places are listed rather than computed.
const std::array<int, 10> TechWith{79, 182, 284, 386, 488, 590, 692, 794, 896, 998};

class Layout : public testing::TestWithParam<Setting> {
 protected:
  // Switches on in two different orders must give the same layout.
  void switchOn(TForm1& form, bool reversed) {
    // Boxes that are off are never touched here, so the expected layouts rely on all three
    // starting unticked.
    const Setting& w = GetParam();
    std::vector<std::pair<const char*, bool>> order{
        {"CheckBox4", w.boog}, {"CheckBox6", w.ridder}, {"CheckBox5", w.smederij}};
    if (reversed) std::reverse(order.begin(), order.end());
    for (const auto& [box, on] : order) {
      if (on) tick(form, box);
    }
  }

  void expectLayout(TForm1& form) {
    const Setting& w = GetParam();
    for (const ColumnPlaces& column : Columns) {
      const int left = column.left[w.columns];
      for (const char* name : column.controls) {
        const Control& c = form.control(name);
        EXPECT_EQ(c.visible(), left != 0) << name;
        // A hidden control may keep the left where it was last shown, so its place is not
        // compared.
        if (left != 0) {
          EXPECT_EQ(c.left(), left) << name;
        }
      }
    }
    for (int unit = 1; unit <= 10; ++unit) {
      const int left = (*w.tech)[static_cast<std::size_t>(unit - 1)];
      for (const char* side : {"TechAtt", "TechDef"}) {
        const Control& tech = form.control(side, unit);
        EXPECT_EQ(tech.visible(), left != 0) << tech.name();
        if (left != 0) {
          EXPECT_EQ(tech.left(), left) << tech.name();
        }
      }
    }
    // The row stands at 776, or 30 lower at 806 when archers show the DefOp3 row.
    EXPECT_EQ(form.control("DefOp4").top(), w.zwareTop);
    EXPECT_EQ(form.control("Label41").top(), w.zwareTop);
    EXPECT_EQ(form.control("DefOp3").visible(), w.boog);
    EXPECT_EQ(form.control("Label40").visible(), w.boog);
    EXPECT_EQ(form.control("Button1").visible(), w.boog);
    EXPECT_EQ(form.control("Button2").visible(), !w.boog);
  }
};

TEST_P(Layout, PacksTheColumnsOfTheUnitsInPlay) {
  TForm1 form(TestSeed);
  switchOn(form, false);
  expectLayout(form);
}

TEST_P(Layout, DoesNotDependOnTheOrderOfTheSwitches) {
  TForm1 form(TestSeed);
  switchOn(form, true);
  expectLayout(form);
}

TEST_P(Layout, AllOffAgainRestoresTheStartUpPlaces) {
  TForm1 start(TestSeed), form(TestSeed);
  switchOn(form, false);
  // Smithy, archers, knight is neither the order of switching on nor its reverse. Boxes that were
  // never on are unticked too, which must change nothing.
  for (const char* box : {"CheckBox5", "CheckBox4", "CheckBox6"}) {
    tick(form, box, false);
  }
  for (std::size_t i = 0; i < form.controlCount(); ++i) {
    const Control& a = start.controlAt(i);
    const Control& b = form.controlAt(i);
    EXPECT_EQ(a.visible(), b.visible()) << a.name();
    if (a.visible()) {
      EXPECT_EQ(a.left(), b.left()) << a.name();
      EXPECT_EQ(a.top(), b.top()) << a.name();
    }
  }
}

// The fields of a row must agree: with archers the column index is 2 or 3 and the top 806, and the
// tech row is NoTech unless the smithy is on.
const Setting Settings[] = {
    {"GeenBoogGeenRidderGeenSmederij", false, false, false, 0, &NoTech, 776},
    {"GeenBoogGeenRidderSmederij", false, false, true, 0, &TechWithout, 776},
    {"GeenBoogRidderGeenSmederij", false, true, false, 1, &NoTech, 776},
    {"GeenBoogRidderSmederij", false, true, true, 1, &TechWithout, 776},
    {"BoogGeenRidderGeenSmederij", true, false, false, 2, &NoTech, 806},
    {"BoogGeenRidderSmederij", true, false, true, 2, &TechWith, 806},
    {"BoogRidderGeenSmederij", true, true, false, 3, &NoTech, 806},
    {"BoogRidderSmederij", true, true, true, 3, &TechWith, 806},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the raw bytes of the struct.
void PrintTo(const Setting& w, std::ostream* os) {
  *os << w.name;
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Switches, Layout, testing::ValuesIn(Settings),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
}  // namespace velmora::test
