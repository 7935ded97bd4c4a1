// The cell storage of a string grid.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace velmora {

// Cell texts of a string grid, compact enough for 100000 rows of 17 columns:
// short texts live inline in the cell, no per-cell heap allocation.
class StringGrid {
 public:
  StringGrid(int colCount, int rowCount, std::vector<int> colWidths, std::vector<int> rowHeights);
  ~StringGrid();
  StringGrid(const StringGrid&) = delete;
  StringGrid& operator=(const StringGrid&) = delete;

  int colCount() const;
  int rowCount() const;
  // A smaller count drops the rows beyond it; added rows are empty. Cheap:
  // rows nobody writes to take no memory. A negative count throws
  // std::invalid_argument.
  void setRowCount(int rows);

  // Empty outside the grid. The view lives until the cell is written again or
  // its row is dropped.
  std::string_view cell(int col, int row) const;
  // A cell outside the grid throws std::out_of_range: every row and column a
  // handler writes exists.
  void setCell(int col, int row, std::string_view text);

  // The size of a cell the form gives no size, in pixels.
  static constexpr int defaultColWidth = 64;
  static constexpr int defaultRowHeight = 24;

  int colWidth(int col) const;   // pixels; defaultColWidth unless the form says otherwise
  int rowHeight(int row) const;  // pixels; defaultRowHeight unless the form says otherwise
  static constexpr int fixedRows = 1;
  static constexpr int fixedCols = 1;

  // ChangedCells and ChangedRows since the last call.
  std::uint32_t takeChanges();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace velmora
