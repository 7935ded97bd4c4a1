// A window for a test: a TForm1 with pinned luck, and what the user does to it
// and reads from it, by control name. Every test that builds a window uses
// these helpers, either through the WindowTest fixture or, for a second
// window, through the free functions.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/Form1.h"

namespace velmora {
inline void PrintTo(const ErrorMessage& error, std::ostream* os) {
  *os << (error.kind == ErrorKind::Conversion       ? "conversion"
          : error.kind == ErrorKind::RealArithmetic ? "real arithmetic"
                                                    : "run stopped")
      << ": " << error.text;
}
}  // namespace velmora

namespace velmora::test {

// The one error box of a handler that a real-arithmetic fault ended.
inline Errors arithmeticFault(std::string text) {
  return {{ErrorKind::RealArithmetic, std::move(text)}};
}

// Edit texts to type, by control name, in order.
using Fields = std::vector<std::pair<const char*, const char*>>;
// A row of texts: grid cells, edit texts, error boxes.
using Texts = std::vector<std::string>;

// The seed every test window starts from unless it says otherwise.
inline constexpr std::uint64_t TestSeed = 20240601;

inline void type(Window& form, std::string_view name, std::string_view text) {
  form.typeText(form.control(name), text);
}
inline void type(Window& form, const Fields& fields) {
  for (auto [name, text] : fields) type(form, name, text);
}
inline Errors tick(Window& form, std::string_view box, bool on = true) {
  return form.check(form.control(box), on);
}
inline std::string text(Window& form, std::string_view name) {
  return form.control(name).text();
}
inline const StringGrid& gridOf(Window& form, std::string_view name) {
  return *form.control(name).grid();
}

// The "Simuleren" button of a world: Button1 runs the world with archers.
inline const char* simulateButton(World world) {
  return world == World::Boog ? "Button1" : "Button2";
}
inline const char* worldName(World world) {
  return world == World::Boog ? "WithArchers" : "WithoutArchers";
}
inline void PrintTo(World world, std::ostream* os) {
  *os << worldName(world);
}
// Tick "Met boog" for the world with archers, so that its button shows.
inline void enterWorld(Window& form, World world) {
  if (world == World::Boog) tick(form, "CheckBox4");
}

// Every cell of a grid, row by row, to compare whole grids.
inline Texts cells(const StringGrid& grid) {
  Texts all;
  for (int r = 0; r < grid.rowCount(); ++r) {
    for (int c = 0; c < grid.colCount(); ++c) all.emplace_back(grid.cell(c, r));
  }
  return all;
}

// A loss row whose twelve unit columns are "0" but for the given ones.
inline Texts lossRow(std::vector<std::pair<int, std::string>> units) {
  Texts row(12, "0");
  for (auto& [u, t] : units) row[static_cast<std::size_t>(u - 1)] = t;
  return row;
}

class WindowTest : public ::testing::Test {
 protected:
  TForm1 form{TestSeed};

  void type(std::string_view name, std::string_view text) { test::type(form, name, text); }
  void type(const Fields& fields) { test::type(form, fields); }
  Errors tick(std::string_view box, bool on = true) { return test::tick(form, box, on); }
  std::string text(std::string_view name) { return test::text(form, name); }
  bool visible(std::string_view name) { return form.control(name).visible(); }
  int left(std::string_view name) { return form.control(name).left(); }

  // A key press on a button: its click handler, once.
  Errors click(std::string_view name) { return form.click(form.control(name)); }
  // A mouse click: the focus moves there first.
  Errors press(std::string_view name) { return form.press(form.control(name)); }
  Errors enter(std::string_view name) { return form.enter(form.control(name)); }

  // One key press on "Simuleren" of a world: one run.
  Errors simulate(World world = World::Standaard) { return click(simulateButton(world)); }
  Errors simulateWithArchers() { return simulate(World::Boog); }
  Errors fillDefence() { return click("Button3"); }

  const StringGrid& results() { return gridOf(form, "StringGrid1"); }
  const StringGrid& buildTimes() { return gridOf(form, "StringGrid2"); }

  Texts row(int r) {
    Texts all;
    for (int c = 0; c < results().colCount(); ++c) all.emplace_back(results().cell(c, r));
    return all;
  }
  // The twelve unit columns of a results row.
  Texts unitCells(int r) {
    const Texts all = row(r);
    return {all.begin() + 1, all.begin() + 13};
  }
  // The twelve loss edits Att13..Att24.
  Texts losses() {
    Texts all;
    for (int n = 13; n <= 24; ++n) all.push_back(form.control("Att", n).text());
    return all;
  }

  // --- What a handler may write, and what it must leave alone ------------------
  using EditTexts = std::map<std::string, std::string>;

  EditTexts editTexts() {
    EditTexts all;
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
      const Control& c = form.controlAt(i);
      if (c.kind() == ControlKind::Edit) all[c.name()] = c.text();
    }
    return all;
  }
  // What "Simuleren" writes: the farm figures, the clears, the loss row, and
  // with random luck the luck of the last clear.
  std::set<std::string> simulationWrites() {
    std::set<std::string> names{"Clear1", "Clear2", "Clear3", "Stack1"};
    for (int n = 13; n <= 24; ++n) names.insert("Att" + std::to_string(n));
    if (form.control("CheckBox7").checked()) names.insert("Geluk1");
    return names;
  }
  // What "Troepen invullen" writes.
  std::set<std::string> fillerWrites() {
    std::set<std::string> names{"Def1", "Def2", "Def4", "Def8"};
    if (form.control("CheckBox2").checked()) names.insert("AantalDorp");
    return names;
  }
  void expectUnchanged(const EditTexts& before, const std::set<std::string>& written) {
    for (const auto& [name, now] : editTexts()) {
      if (!written.count(name)) {
        EXPECT_EQ(now, before.at(name)) << name;
      }
    }
  }
  // The troop readers never give a negative count, whatever the texts.
  void expectReadersNeverNegative() {
    TroepenArray att, def;
    form.TroepenInLezen("Att", att);
    form.TroepenInLezen("Def", def);
    for (int u = 1; u <= AantalEenheden; ++u) {
      EXPECT_GE(att[u], 0) << "Att" << u;
      EXPECT_GE(def[u], 0) << "Def" << u;
    }
  }
};

}  // namespace velmora::test
