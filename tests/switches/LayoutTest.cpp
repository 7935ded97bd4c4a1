// The column layout for every combination of archers, knight and smithy, as
// the player sees it after switching them on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "form/Form1.h"

namespace velmora {
namespace {

struct World {
  bool boog, ridder, smederij;
};

std::string worldName(const World& w) {
  return std::string(w.boog ? "Boog" : "GeenBoog") + (w.ridder ? "Ridder" : "GeenRidder") +
         (w.smederij ? "Smederij" : "GeenSmederij");
}

// Left of the troop edits, loss edit and captions of units 4 to 12 and of the
// farm column, by world: no archers no knight, knight, archers, both. 0 is hidden.
struct ColumnPlaces {
  int unit;  // 13 is the farm column
  std::array<int, 4> left;
};
const std::vector<ColumnPlaces> Columns{{4, {0, 0, 315, 315}},      {5, {315, 315, 417, 417}},
                                        {6, {417, 417, 519, 519}},  {7, {0, 0, 621, 621}},
                                        {8, {519, 519, 723, 723}},  {9, {621, 621, 825, 825}},
                                        {10, {723, 723, 927, 927}}, {11, {825, 825, 1029, 1029}},
                                        {12, {0, 927, 0, 1131}},    {13, {927, 1029, 1131, 1233}}};

std::vector<std::string> columnControls(int unit) {
  if (unit == 13) return {"Label28", "Clear1", "Clear2", "Label33", "Stack1"};
  const std::string n = std::to_string(unit);
  std::vector<std::string> names{"Att" + n, "Def" + n, "Att" + std::to_string(unit + 12)};
  if (unit == 7) {
    names.insert(names.end(), {"Label3", "Label15"});
  } else {
    const std::string label = std::to_string(unit + (unit <= 6 ? 21 : 20));
    names.insert(names.end(), {"Att" + label, "Def" + label});
  }
  return names;
}

// Left of the tech edits of units 1 to 10 without and with archers.
const std::array<int, 10> TechWithout{79, 182, 284, 0, 386, 488, 0, 590, 692, 794};
const std::array<int, 10> TechWith{79, 182, 284, 386, 488, 590, 692, 794, 896, 998};

class Layout : public testing::TestWithParam<World> {
 protected:
  // Switches on in two different orders must give the same layout.
  void switchOn(TForm1& form, bool reversed) {
    const World& w = GetParam();
    std::vector<std::pair<const char*, bool>> order{
        {"CheckBox4", w.boog}, {"CheckBox6", w.ridder}, {"CheckBox5", w.smederij}};
    if (reversed) std::reverse(order.begin(), order.end());
    for (const auto& [box, on] : order) {
      if (on) form.check(form.control(box), true);
    }
  }

  void expectLayout(TForm1& form) {
    const World& w = GetParam();
    const std::size_t world = (w.boog ? 2u : 0u) + (w.ridder ? 1u : 0u);
    for (const ColumnPlaces& column : Columns) {
      const int left = column.left[world];
      for (const std::string& name : columnControls(column.unit)) {
        const Control& c = form.control(name);
        EXPECT_EQ(c.visible(), left != 0) << name;
        if (left == 0) continue;
        EXPECT_EQ(c.left(), name == "Label3" ? left - 2 : left) << name;
      }
    }
    for (int unit = 1; unit <= 10; ++unit) {
      const bool archerUnit = unit == Boog || unit == BeBoog;
      const bool shown = w.smederij && (w.boog || !archerUnit);
      const int left = (w.boog ? TechWith : TechWithout)[static_cast<std::size_t>(unit - 1)];
      for (const char* side : {"TechAtt", "TechDef"}) {
        const Control& tech = form.control(side, unit);
        EXPECT_EQ(tech.visible(), shown) << tech.name();
        if (shown) {
          EXPECT_EQ(tech.left(), left) << tech.name();
        }
      }
    }
    const int zware = w.boog ? 806 : 776;
    EXPECT_EQ(form.control("DefOp4").top(), zware);
    EXPECT_EQ(form.control("Label41").top(), zware);
    EXPECT_EQ(form.control("DefOp3").visible(), w.boog);
    EXPECT_EQ(form.control("Label40").visible(), w.boog);
    EXPECT_EQ(form.control("Button1").visible(), w.boog);
    EXPECT_EQ(form.control("Button2").visible(), !w.boog);
  }
};

TEST_P(Layout, PacksTheColumnsOfTheUnitsInPlay) {
  TForm1 form(1);
  switchOn(form, false);
  expectLayout(form);
}

TEST_P(Layout, DoesNotDependOnTheOrderOfTheSwitches) {
  TForm1 form(1);
  switchOn(form, true);
  expectLayout(form);
}

TEST_P(Layout, AllOffAgainRestoresTheStartUpPlaces) {
  TForm1 start(1), form(1);
  switchOn(form, false);
  for (const char* box : {"CheckBox5", "CheckBox4", "CheckBox6"}) {
    form.check(form.control(box), false);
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

std::vector<World> allWorlds() {
  std::vector<World> worlds;
  for (bool boog : {false, true}) {
    for (bool ridder : {false, true}) {
      for (bool smederij : {false, true}) worlds.push_back({boog, ridder, smederij});
    }
  }
  return worlds;
}

void PrintTo(const World& w, std::ostream* os) {
  *os << worldName(w);
}

INSTANTIATE_TEST_SUITE_P(Switches, Layout, testing::ValuesIn(allWorlds()),
                         [](const auto& info) { return worldName(info.param); });

}  // namespace
}  // namespace velmora
