// Cell storage of the string grids: inline short texts, long texts on the
// side, rows dropped and added by the row count.
#include <gtest/gtest.h>

#include <string>

#include "window/Window.h"

namespace velmora {
namespace {

TEST(Grid, KeepsTextsOfEveryLength) {
  StringGrid grid(17, 3, {}, {});
  const std::string fifteen(15, 'a'), sixteen(16, 'b'), long_(300, 'c');
  grid.setCell(0, 0, fifteen);
  grid.setCell(1, 0, sixteen);
  grid.setCell(16, 2, long_);
  grid.setCell(2, 1, "Boer Limiet:");
  EXPECT_EQ(grid.cell(0, 0), fifteen);
  EXPECT_EQ(grid.cell(1, 0), sixteen);
  EXPECT_EQ(grid.cell(16, 2), long_);
  EXPECT_EQ(grid.cell(2, 1), "Boer Limiet:");
  EXPECT_EQ(grid.cell(3, 1), "");

  // A long text replaced by a short one and back reuses its place.
  grid.setCell(1, 0, "7");
  grid.setCell(16, 2, sixteen + "x");
  grid.setCell(0, 0, long_ + "y");
  EXPECT_EQ(grid.cell(1, 0), "7");
  EXPECT_EQ(grid.cell(16, 2), sixteen + "x");
  EXPECT_EQ(grid.cell(0, 0), long_ + "y");
  std::string withNul("a\0b", 3);
  grid.setCell(5, 2, withNul);
  EXPECT_EQ(grid.cell(5, 2), withNul);
}

TEST(Grid, SmallerRowCountDropsRowsAndLargerAddsEmptyOnes) {
  StringGrid grid(17, 3, {}, {});
  grid.setRowCount(1000);
  for (int row = 0; row < 1000; ++row) {
    grid.setCell(0, row, std::to_string(row));
    grid.setCell(16, row, std::string(20, 'z') + std::to_string(row));
  }
  grid.setRowCount(2);
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.cell(0, 1), "1");
  EXPECT_EQ(grid.cell(0, 2), "");  // beyond the grid
  grid.setRowCount(600);
  for (int row = 2; row < 600; ++row) {
    ASSERT_EQ(grid.cell(0, row), "") << row;
    ASSERT_EQ(grid.cell(16, row), "") << row;
  }
  EXPECT_EQ(grid.cell(16, 1), std::string(20, 'z') + "1");
}

// Dropped rows keep their storage for the next rows; none of their old texts
// may show through, in a chunk that was cut short or one that was let go.
TEST(Grid, RowsAddedAfterADropAreEmptyWhereverTheyAreWritten) {
  StringGrid grid(17, 3000, {}, {});
  for (int row = 0; row < 3000; ++row) {
    for (int col = 0; col < 17; ++col) grid.setCell(col, row, std::to_string(row));
  }
  grid.setRowCount(300);
  grid.setRowCount(3000);
  grid.setCell(3, 900, "x");
  grid.setCell(7, 2900, "z");
  grid.setCell(5, 299, "y");
  for (int row = 300; row < 3000; ++row) {
    for (int col = 0; col < 17; ++col) {
      const char* written = row == 900 && col == 3 ? "x" : row == 2900 && col == 7 ? "z" : "";
      ASSERT_EQ(grid.cell(col, row), written) << col << ',' << row;
    }
  }
  EXPECT_EQ(grid.cell(4, 299), "299");
  EXPECT_EQ(grid.cell(5, 299), "y");
}

TEST(Grid, HoldsAHundredThousandRows) {
  StringGrid grid(17, 2, {}, {});
  for (int row = 1; row <= 100000; ++row) {
    for (int col = 0; col < 17; ++col) grid.setCell(col, row, std::to_string(row * 17 + col));
    grid.setRowCount(row + 2);
  }
  EXPECT_EQ(grid.rowCount(), 100002);
  EXPECT_EQ(grid.cell(0, 1), "17");
  EXPECT_EQ(grid.cell(16, 100000), "1700016");
  EXPECT_EQ(grid.cell(5, 54321), std::to_string(54321 * 17 + 5));
  EXPECT_EQ(grid.cell(0, 100001), "");
}

TEST(Grid, RefusesCellsOutsideIt) {
  StringGrid grid(4, 3, {64, 64, 56, 79}, {24, 23, 24});
  EXPECT_THROW(grid.setCell(4, 0, "x"), std::out_of_range);
  EXPECT_THROW(grid.setCell(0, 3, "x"), std::out_of_range);
  EXPECT_THROW(grid.setCell(-1, 0, "x"), std::out_of_range);
  EXPECT_EQ(grid.cell(9, 9), "");
  EXPECT_EQ(grid.rowHeight(1), 23);
  EXPECT_EQ(grid.rowHeight(7), 24);
}

TEST(Grid, ReportsCellAndRowChanges) {
  StringGrid grid(17, 3, {}, {});
  EXPECT_EQ(grid.takeChanges(), 0u);
  grid.setCell(1, 1, "5");
  EXPECT_EQ(grid.takeChanges(), ChangedCells);
  grid.setRowCount(3);
  EXPECT_EQ(grid.takeChanges(), 0u);
  grid.setRowCount(4);
  grid.setCell(0, 3, "x");
  EXPECT_EQ(grid.takeChanges(), ChangedCells | ChangedRows);
}

}  // namespace
}  // namespace velmora
