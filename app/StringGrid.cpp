// Cell storage of a string grid. A results grid of a long siege holds 100000
// rows of 17 short numbers, so a cell keeps up to 15 bytes inline and only a
// longer text goes to a side table. Rows live in fixed chunks: a growing grid
// never copies its cells, and a chunk nobody wrote to is never allocated.
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "app/Window.h"

namespace velmora {
namespace {

// Stores a grid's texts by column and row, with lengths and counts of live long texts kept so
// memory can be handed back. Reads and writes are bounds-checked first, then find the chunk of the
// row and the cell inside it; a write allocates the chunk if needed. Long texts live in a slot
// table shared by all cells, so a cell's slot must be released before the cell is overwritten or
// its chunk dropped. Changes gather as flags until the caller takes them.
constexpr int ChunkRows = 256;

struct Cell {
  static constexpr std::size_t Inline = 15;
  static constexpr std::uint8_t Overflow = 0xFF;  // bytes hold a side-table slot
  char bytes[Inline];
  std::uint8_t length;  // 0..15, or Overflow
};
static_assert(sizeof(Cell) == 16);

// Rounds up: 256 rows need 1 chunk, 257 need 2, and 0 need none.
std::size_t chunkCount(int rows) {
  return static_cast<std::size_t>((rows + ChunkRows - 1) / ChunkRows);
}

}  // namespace

struct StringGrid::Impl {
  int cols = 0;
  int rows = 0;
  std::vector<int> colWidths;
  std::vector<int> rowHeights;
  // Holds chunkCount(rows) entries between calls, so a row below `rows` can index it unchecked.
  std::vector<std::unique_ptr<Cell[]>> chunks;  // nullptr: every cell empty
  std::vector<std::string> overflow;
  std::vector<std::uint32_t> freeSlots;
  // Cells whose text is in `overflow`; at 0 a shrink can drop whole chunks without visiting their
  // cells.
  std::size_t overflowInUse = 0;
  std::uint32_t changes = 0;

  Cell* find(int col, int row) const {
    const auto& chunk = chunks[static_cast<std::size_t>(row / ChunkRows)];
    if (!chunk) return nullptr;
    // With 17 columns, column 2 of row 300 is in chunk 1 at index 44 * 17 + 2 = 750.
    return &chunk[static_cast<std::size_t>((row % ChunkRows) * cols + col)];
  }

  Cell& at(int col, int row) {
    auto& chunk = chunks[static_cast<std::size_t>(row / ChunkRows)];
    // make_unique zeroes the cells, so each starts with length 0, an empty text.
    if (!chunk) chunk = std::make_unique<Cell[]>(static_cast<std::size_t>(ChunkRows * cols));
    return chunk[static_cast<std::size_t>((row % ChunkRows) * cols + col)];
  }

  static std::uint32_t slotOf(const Cell& cell) {
    std::uint32_t slot;
    // Copied bytewise because `bytes` has no alignment for a 32-bit integer.
    std::memcpy(&slot, cell.bytes, sizeof slot);
    return slot;
  }

  void release(Cell& cell) {
    if (cell.length == Cell::Overflow) {
      const std::uint32_t slot = slotOf(cell);
      overflow[slot].clear();
      // clear() alone would keep the long text's memory while the slot waits for reuse.
      overflow[slot].shrink_to_fit();
      freeSlots.push_back(slot);
      --overflowInUse;
    }
    cell.length = 0;
  }

  void store(Cell& cell, std::string_view text) {
    release(cell);
    if (text.size() <= Cell::Inline) {
      std::memcpy(cell.bytes, text.data(), text.size());
      cell.length = static_cast<std::uint8_t>(text.size());
      return;
    }
    std::uint32_t slot;
    if (freeSlots.empty()) {
      slot = static_cast<std::uint32_t>(overflow.size());
      overflow.emplace_back(text);
    } else {
      slot = freeSlots.back();
      freeSlots.pop_back();
      overflow[slot].assign(text);
    }
    std::memcpy(cell.bytes, &slot, sizeof slot);
    cell.length = Cell::Overflow;
    ++overflowInUse;
  }

  // The view points into the grid's own storage, so it must not be kept across a change to the
  // grid.
  std::string_view text(const Cell& cell) const {
    if (cell.length == Cell::Overflow) return overflow[slotOf(cell)];
    return {cell.bytes, cell.length};
  }

  // Empties rows [from, to) so that a later growth shows them empty.
  void blankRows(int from, int to) {
    for (int row = from; row < to; ++row) {
      if (!chunks[static_cast<std::size_t>(row / ChunkRows)]) {
        // Jumps to the chunk's last row, and the loop's ++row then enters the next chunk: from row
        // 300 to 511, then 512.
        row = (row / ChunkRows + 1) * ChunkRows - 1;
        continue;
      }
      for (int col = 0; col < cols; ++col) release(at(col, row));
    }
  }

  void shrink(int newRows) {
    // Shrinking 1000 rows to 300 keeps 2 chunks, so rows 300 to 511 are blanked in place and those
    // from 512 on go with their chunks.
    const int firstWholeChunkRow = static_cast<int>(chunkCount(newRows)) * ChunkRows;
    blankRows(newRows, std::min(rows, firstWholeChunkRow));
    // Dropping a chunk frees no slots, so its long texts must be released first.
    if (overflowInUse > 0) blankRows(firstWholeChunkRow, rows);
    chunks.resize(chunkCount(newRows));
    // Both lists go together: a free slot left behind would index past the emptied table.
    if (overflowInUse == 0) {
      overflow.clear();
      freeSlots.clear();
    }
  }
};

StringGrid::StringGrid(int colCount, int rowCount, std::vector<int> colWidths,
                       std::vector<int> rowHeights)
    : impl_(std::make_unique<Impl>()) {
  impl_->cols = colCount;
  impl_->colWidths = std::move(colWidths);
  impl_->rowHeights = std::move(rowHeights);
  // Needs `cols` set already; the flag it raises is cleared next, so a new grid reports no
  // changes.
  setRowCount(rowCount);
  impl_->changes = 0;
}

StringGrid::~StringGrid() = default;

int StringGrid::colCount() const {
  return impl_->cols;
}
int StringGrid::rowCount() const {
  return impl_->rows;
}

void StringGrid::setRowCount(int rows) {
  if (rows < 0) throw std::invalid_argument("negative row count");
  if (rows == impl_->rows) return;
  if (rows < impl_->rows) {
    impl_->shrink(rows);
  } else {
    impl_->chunks.resize(chunkCount(rows));
  }
  impl_->rows = rows;
  impl_->changes |= ChangedRows;
}

std::string_view StringGrid::cell(int col, int row) const {
  if (col < 0 || col >= impl_->cols || row < 0 || row >= impl_->rows) return {};
  const Cell* cell = impl_->find(col, row);
  return cell ? impl_->text(*cell) : std::string_view{};
}

void StringGrid::setCell(int col, int row, std::string_view text) {
  if (col < 0 || col >= impl_->cols || row < 0 || row >= impl_->rows) {
    throw std::out_of_range("grid cell outside the grid");
  }
  // Emptying a cell of an unallocated chunk changes nothing, so it neither allocates nor raises a
  // flag.
  if (text.empty() && !impl_->find(col, row)) return;
  impl_->store(impl_->at(col, row), text);
  impl_->changes |= ChangedCells;
}

int StringGrid::colWidth(int col) const {
  if (col < 0 || col >= static_cast<int>(impl_->colWidths.size())) return 64;
  return impl_->colWidths[static_cast<std::size_t>(col)];
}

int StringGrid::rowHeight(int row) const {
  if (row < 0 || row >= static_cast<int>(impl_->rowHeights.size())) return 24;
  return impl_->rowHeights[static_cast<std::size_t>(row)];
}

std::uint32_t StringGrid::takeChanges() {
  return std::exchange(impl_->changes, 0);
}

}  // namespace velmora
