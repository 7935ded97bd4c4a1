// A window builds itself from any layout table: the rows become its controls
// in order, with their state, grids, memo lines and focus order.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "window/FormLayout.h"

namespace velmora {
namespace {

// Builds windows from small constant tables and checks the controls, grids, memo lines and first
// focus that come out. A FormLayout joins three tables: control rows, which fix the order of the
// controls, and grid and memo rows, which are matched to a control by name. Each test combines
// these tables as it needs, leaving some empty or replacing the control rows with its own.
constexpr std::array<int, 2> ColWidths{40, 90};
constexpr std::array<int, 1> RowHeights{30};
// The empty second entry must survive as a line of its own and not be dropped.
constexpr std::array<std::string_view, 2> Lines{"first", ""};

// clang-format off
constexpr std::array<ControlRow, 5> Rows{{
    {"Caption", ControlKind::Label, 1, 2, 30, 19, "Count:", StateVisible, -1},
    {"", ControlKind::Label, 0, 0, 10, 10, "unnamed", StateVisible, -1},
    {"Count", ControlKind::Edit, 40, 2, 60, 24, "7", StateVisible, 1},
    {"Sure", ControlKind::CheckBox, 40, 30, 60, 17, "Sure", StateEnabled | StateChecked, 0},
    {"Grid", ControlKind::StringGrid, 0, 60, 130, 90, "", StateVisible | StateEnabled, 2},
}};
// clang-format on
constexpr std::array<GridRow, 1> Grids{{{"Grid", 2, 4, ColWidths, RowHeights}}};
constexpr std::array<MemoRow, 1> Memos{{{"Notes", Lines}}};

TEST(WindowLayout, RowsBecomeTheControlsInOrder) {
  // Memos names Notes, which is not among Rows; a memo row without its control must not stop the
  // window from building.
  const Window w(FormLayout{Rows, Grids, Memos});
  ASSERT_EQ(w.controlCount(), Rows.size());
  const Control& count = w.controlAt(2);
  EXPECT_EQ(count.name(), "Count");
  EXPECT_EQ(count.text(), "7");
  EXPECT_EQ(count.left(), 40);
  EXPECT_EQ(count.tabOrder(), 1);
  EXPECT_TRUE(count.visible());
  // The row gives StateVisible alone, and a flag that is left out means off.
  EXPECT_FALSE(count.enabled());
  const Control* sure = w.findControl("Sure");
  ASSERT_NE(sure, nullptr);
  EXPECT_TRUE(sure->checked());
  EXPECT_FALSE(sure->visible());
  EXPECT_EQ(w.findControl(""), nullptr);  // an unnamed caption is never looked up
  EXPECT_EQ(w.controlAt(1).text(), "unnamed");
}

TEST(WindowLayout, GridsTakeTheirSizesAndTheFirstFocusableControlTheFocus) {
  Window w(FormLayout{Rows, Grids, {}});
  const StringGrid* grid = w.control("Grid").grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->colCount(), 2);
  EXPECT_EQ(grid->rowCount(), 4);
  EXPECT_EQ(grid->colWidth(1), 90);
  // RowHeights has a single entry, which gives the height of row 0, although the grid has 4 rows.
  EXPECT_EQ(grid->rowHeight(0), 30);
  // "Sure" comes first in the focus order but is hidden; "Count" is disabled.
  ASSERT_NE(w.focus(), nullptr);
  EXPECT_EQ(w.focus()->name(), "Grid");
}

TEST(WindowLayout, MemosTakeTheLinesOfTheirOwnRow) {
  constexpr std::array<ControlRow, 2> rows{{
      {"Other", ControlKind::Memo, 0, 0, 10, 10, "", StateVisible, -1},
      {"Notes", ControlKind::Memo, 0, 0, 10, 10, "", StateVisible, -1},
  }};
  const Window w(FormLayout{rows, {}, Memos});
  // Other is the first memo but gets no lines, since they go by name and not by position.
  EXPECT_TRUE(w.controlAt(0).lines().empty());
  EXPECT_EQ(w.controlAt(1).lines(), (std::vector<std::string>{"first", ""}));
}

TEST(WindowLayout, MoreControlsThanTheNameTableHoldsAreRefused) {
  const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    // Makes Edit0 to Edit256, one name more than a window accepts.
    for (int i = 0; i < 257; ++i) all.push_back("Edit" + std::to_string(i));
    return all;
  }();
  std::vector<ControlRow> rows;
  for (const std::string& name : names) {
    rows.push_back({name, ControlKind::Edit, 0, 0, 10, 10, "", StateVisible, -1});
  }
  EXPECT_THROW(Window(FormLayout{rows, {}, {}}), std::length_error);
  // Without Edit256 there are exactly 256 rows, the largest number accepted, and the last control
  // has index 255.
  rows.pop_back();
  const Window full(FormLayout{rows, {}, {}});
  ASSERT_NE(full.findControl("Edit255"), nullptr);
  EXPECT_EQ(full.indexOf(*full.findControl("Edit255")), 255u);
}

}  // namespace
}  // namespace velmora
