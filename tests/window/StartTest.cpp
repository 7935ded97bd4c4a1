// The window as it opens: every control of the form with its state, the
// composed names the handlers build, both grids and the help text.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "form/Form1.h"

namespace velmora {
namespace {

// Opens the form and compares it, control by control, with the expectations written out here:
// focus order, visibility, enabled state, default texts, grid shapes and help text. Each test
// builds its own form, so none depends on what another did. The loops go over the form's controls
// and not over these lists, so a control added to the form also needs its name in the lists that
// apply to it. A name's index in this list is the tab order expected of that control.
const std::vector<std::string> FocusOrder{
    "Button1",   "CheckBox1",  "CheckBox2",  "Clear1",    "Stack1",      "Geluk1",     "CheckBox3",
    "Att13",     "Att14",      "Att15",      "Att16",     "Att17",       "Att19",      "Att20",
    "Att21",     "Att22",      "CheckBox4",  "Clear2",    "Att18",       "Button2",    "TechAtt1",
    "TechAtt2",  "TechAtt3",   "TechAtt4",   "TechAtt5",  "TechAtt6",    "TechAtt7",   "TechAtt8",
    "TechAtt9",  "TechAtt10",  "TechDef1",   "TechDef2",  "TechDef3",    "TechDef4",   "TechDef5",
    "TechDef6",  "TechDef7",   "TechDef8",   "TechDef9",  "TechDef10",   "CheckBox5",  "Att23",
    "Att24",     "CheckBox6",  "Clear3",     "CheckBox7", "StringGrid1", "Att5",       "Att7",
    "Att8",      "Att9",       "Att10",      "Def1",      "Def2",        "Def3",       "Def9",
    "Def8",      "Def4",       "Def6",       "Def5",      "Def7",        "Def10",      "Att1",
    "Att2",      "Att3",       "Att4",       "Muur",      "Boer",        "Limiet",     "Att6",
    "Att12",     "Def11",      "Def12",      "Snelheid",  "StringGrid2", "AantalDorp", "DefOp1",
    "DefOp2",    "DefOp3",     "DefOp4",     "Button3",   "BoerPerc",    "CheckBox8",  "Memo1",
    "CheckBox9", "CheckBox10", "CheckBox11", "Moraal",    "Att11",       "CheckBox12"};

// Everything else starts shown.
const std::set<std::string> HiddenAtStart{
    "Att25",      "Att4",     "Att16",      "Def25",    "Def4",      "Label3",   "Att7",
    "Att19",      "Label15",  "Def7",       "Att32",    "Att12",     "Att24",    "Def32",
    "Def12",      "Label44",  "Label27",    "Boer",     "Label26",   "Limiet",   "CheckBox9",
    "CheckBox10", "Button1",  "CheckBox12", "Label42",  "BoerPerc",  "Label43",  "Label40",
    "DefOp3",     "Memo1",    "TechAtt1",   "TechAtt2", "TechAtt3",  "TechAtt4", "TechAtt5",
    "TechAtt6",   "TechAtt7", "TechAtt8",   "TechAtt9", "TechAtt10", "TechDef1", "TechDef2",
    "TechDef3",   "TechDef4", "TechDef5",   "TechDef6", "TechDef7",  "TechDef8", "TechDef9",
    "TechDef10"};

TEST(Start, HasAllControlsWithUniqueNames) {
  TForm1 form(1);
  // The loop below and the fixed counts after it rest on this number, so a mismatch ends the test
  // here.
  ASSERT_EQ(form.controlCount(), 136u);
  std::set<std::string> names;
  int unnamed = 0, labels = 0;
  for (std::size_t i = 0; i < form.controlCount(); ++i) {
    const Control& c = form.controlAt(i);
    if (c.kind() == ControlKind::Label) ++labels;
    // Unnamed controls must be labels and stay out of the lookup checks, because a search for an
    // empty name finds nothing.
    if (c.name().empty()) {
      ++unnamed;
      EXPECT_EQ(c.kind(), ControlKind::Label);
    } else {
      // insert reports false in second when the name is already in the set, which exposes a
      // duplicate.
      EXPECT_TRUE(names.insert(c.name()).second) << c.name();
      // The lookup must return this very object, hence the comparison of addresses; indexOf must
      // undo controlAt.
      EXPECT_EQ(form.findControl(c.name()), &c);
      EXPECT_EQ(form.indexOf(c), i);
    }
  }
  EXPECT_EQ(unnamed, 2);
  // 136 controls less 46 labels leaves 90, the number of names in FocusOrder.
  EXPECT_EQ(labels, 46);
  EXPECT_EQ(form.findControl(""), nullptr);
  EXPECT_EQ(form.findControl("Att33"), nullptr);
  // Names are matched with regard to case, so att1 does not find Att1.
  EXPECT_EQ(form.findControl("att1"), nullptr);
  // For a missing name control throws, while findControl answers null.
  EXPECT_THROW(form.control("Def13"), std::out_of_range);
}

TEST(Start, FocusOrderCoversEveryControlThatIsNotALabel) {
  TForm1 form(1);
  for (std::size_t i = 0; i < form.controlCount(); ++i) {
    const Control& c = form.controlAt(i);
    if (c.kind() == ControlKind::Label) {
      // A label has no place in the focus order, which is written as -1.
      EXPECT_EQ(c.tabOrder(), -1) << c.name();
      continue;
    }
    auto place = std::find(FocusOrder.begin(), FocusOrder.end(), c.name());
    // Must stop the test on a missing name: the distance to end() would otherwise be compared as
    // if it were a real place.
    ASSERT_NE(place, FocusOrder.end()) << c.name();
    EXPECT_EQ(c.tabOrder(), place - FocusOrder.begin()) << c.name();
  }
}

TEST(Start, ShowsExactlyTheControlsMarkedShown) {
  TForm1 form(1);
  for (std::size_t i = 0; i < form.controlCount(); ++i) {
    const Control& c = form.controlAt(i);
    // The two unnamed labels are not in the set, so they are expected to be visible.
    EXPECT_EQ(c.visible(), !HiddenAtStart.contains(c.name())) << c.name();
  }
}

TEST(Start, DisablesTheResultEditsOnly) {
  TForm1 form(1);
  std::set<std::string> disabled{"Clear1", "Clear2", "Clear3", "Stack1"};
  // Adds Att13 to Att24 to the four names above, which makes 16 disabled edits.
  for (int n = 13; n <= 24; ++n) disabled.insert("Att" + std::to_string(n));
  for (std::size_t i = 0; i < form.controlCount(); ++i) {
    const Control& c = form.controlAt(i);
    EXPECT_EQ(c.enabled(), !disabled.contains(c.name())) << c.name();
  }
}

TEST(Start, EditsHoldTheirDefaults) {
  TForm1 form(1);
  const std::vector<std::pair<std::string, std::string>> texts{
      {"Att3", "6500"},    {"Att6", "3100"}, {"Att9", "300"},   {"Def1", "9000"},
      {"Def8", "1800"},    {"Muur", "20"},   {"Moraal", "100"}, {"Snelheid", "1"},
      {"AantalDorp", "1"}, {"Geluk1", "0"},  {"Boer", "30"},    {"Limiet", "1500"},
      {"BoerPerc", "100"}, {"Clear1", "0"},  {"Clear2", "0"},   {"Clear3", "0"},
      {"Stack1", "0"},     {"DefOp1", "0"},  {"DefOp4", "0"}};
  for (const auto& [name, text] : texts) EXPECT_EQ(form.control(name).text(), text) << name;
  for (int n = 1; n <= 12; ++n) {
    for (std::string side : {"Att", "Def"}) {
      // The prefix and the number are joined into the name, so Att with 3 finds Att3.
      const Control& troop = form.control(side, n);
      // These five have defaults of their own, checked in the table above, so the test for "0"
      // must pass over them.
      if (troop.name() == "Att3" || troop.name() == "Att6" || troop.name() == "Att9" ||
          troop.name() == "Def1" || troop.name() == "Def8") {
        continue;
      }
      EXPECT_EQ(troop.text(), "0") << troop.name();
    }
    // Covers Att13 to Att24 while n runs from 1 to 12.
    EXPECT_EQ(form.control("Att", n + 12).text(), "0");
  }
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(form.control("TechAtt", n).text(), "1");
    EXPECT_EQ(form.control("TechDef", n).text(), "1");
  }
}

TEST(Start, SwitchesAreOffAndTheGelovigBoxesTicked) {
  TForm1 form(1);
  for (int n = 1; n <= 12; ++n) {
    // CheckBox9 and CheckBox10 start hidden as well as ticked, so a box can be on without being
    // seen.
    const bool ticked = n == 9 || n == 10;
    EXPECT_EQ(form.control("CheckBox", n).checked(), ticked) << n;
  }
  // Button1 comes first in the focus order but is hidden, so the focus opens on the next control.
  EXPECT_EQ(form.focus()->name(), "CheckBox1");
  EXPECT_EQ(form.control("Button2").text(), "Simuleren");
}

// Holds a prefix and number to look up and everything the control found must show. Position and
// text are there so that a lookup that lands on another control's data is noticed too.
struct ComposedCase {
  std::string prefix;
  int number;
  std::string name;
  ControlKind kind;
  int left, top;
  std::string text;
};

// Shows a failing case as the composed name, such as Att13, instead of the bytes of the struct.
void PrintTo(const ComposedCase& c, std::ostream* os) {
  *os << c.prefix << c.number;
}

class ComposedNames : public testing::TestWithParam<ComposedCase> {};

TEST_P(ComposedNames, FindTheRightControl) {
  TForm1 form(1);
  const ComposedCase& c = GetParam();
  const Control& found = form.control(c.prefix, c.number);
  EXPECT_EQ(found.name(), c.name);
  EXPECT_EQ(found.kind(), c.kind);
  EXPECT_EQ(found.left(), c.left);
  EXPECT_EQ(found.top(), c.top);
  EXPECT_EQ(found.text(), c.text);
}

// One prefix can span several kinds: Att12 and Att13 are edits, while Att25 is a label with a
// caption. The two-digit numbers also show that the whole number is used, since Att12 must not end
// at Att1. The name of each case becomes part of the test's name, so it must be unique within the
// list.
INSTANTIATE_TEST_SUITE_P(
    Window, ComposedNames,
    testing::Values(ComposedCase{"Att", 13, "Att13", ControlKind::Edit, 8, 166, "0"},
                    ComposedCase{"Att", 25, "Att25", ControlKind::Label, 315, 111, "Boog:"},
                    ComposedCase{"Def", 32, "Def32", ControlKind::Label, 927, 220, "Ridder:"},
                    ComposedCase{"TechDef", 10, "TechDef10", ControlKind::Edit, 794, 245, "1"},
                    ComposedCase{"Att", 12, "Att12", ControlKind::Edit, 928, 136, "0"},
                    ComposedCase{"DefOp", 4, "DefOp4", ControlKind::Edit, 592, 776, "0"},
                    ComposedCase{"Def", 28, "Def28", ControlKind::Label, 519, 220, "Zware:"}),
    [](const auto& info) { return info.param.name; });

TEST(Start, GridsAreEmptyWithTheirShape) {
  TForm1 form(1);
  // Refers to the grid inside the form, so it is valid only as long as the form lives.
  const StringGrid& results = *form.control("StringGrid1").grid();
  EXPECT_EQ(results.colCount(), 17);
  EXPECT_EQ(results.rowCount(), 3);
  for (int col = 0; col < 16; ++col) EXPECT_EQ(results.colWidth(col), 64);
  // The last of the 17 columns is wider than the 16 before it.
  EXPECT_EQ(results.colWidth(16), 92);
  EXPECT_EQ(results.rowHeight(2), 24);

  const StringGrid& times = *form.control("StringGrid2").grid();
  EXPECT_EQ(times.colCount(), 4);
  EXPECT_EQ(times.rowCount(), 3);
  const std::vector<int> widths{64, 64, 56, 79}, heights{24, 23, 24};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(times.colWidth(i), widths[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(times.rowHeight(i), heights[static_cast<std::size_t>(i)]);

  // Goes through the grids by address, so one loop checks both without copying their cells.
  for (const StringGrid* grid : {&results, &times}) {
    for (int row = 0; row < grid->rowCount(); ++row) {
      for (int col = 0; col < grid->colCount(); ++col) EXPECT_EQ(grid->cell(col, row), "");
    }
  }
  // A control that is not a grid answers null, so the dereferences above suit only the two string
  // grids.
  EXPECT_EQ(form.control("Muur").grid(), nullptr);
}

TEST(Start, MemoHoldsTheHelpTextAsWritten) {
  TForm1 form(1);
  const auto& lines = form.control("Memo1").lines();
  // The fixed indexes below go up to 88, so a shorter text must end the test before they are read.
  ASSERT_EQ(lines.size(), 89u);
  EXPECT_EQ(lines[0], "Welkom bij Velmora Simulator +");
  // These numbers count from 1, while the vector counts from 0: number 2 is lines[1].
  const std::set<std::size_t> empty{2, 7, 16, 23, 33, 43, 59, 65, 79};
  for (std::size_t n = 1; n <= lines.size(); ++n) {
    EXPECT_EQ(lines[n - 1].empty(), empty.contains(n)) << "line " << n;
  }
  // The trailing space belongs to the line and is compared with it.
  EXPECT_EQ(lines[2], "Dit programma is geschreven ter uitbreiding van ");
  EXPECT_EQ(lines[11], "combantie aanvinken zoals jij wilt.");
  // The text is held as UTF-8, with the bytes C3 A9 for each é. The last hex escape ends before
  // the n because n is not a hex digit.
  EXPECT_EQ(lines[23], "Bij de verdedigers kant zul je wellicht \xC3\xA9\xC3\xA9n rij ");
  EXPECT_EQ(lines[43], "Als eht een boerderijlimiet wereld betreft, ");
  EXPECT_EQ(lines[55], "Morvel Package de waarden invuellen.");
  EXPECT_EQ(lines[88], "aanvallen/verdedigen.");
}

}  // namespace
}  // namespace velmora
