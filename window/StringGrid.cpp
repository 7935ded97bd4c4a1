// Cell storage of a string grid. A grid of results may hold 100000 rows of
// 17 short numbers, so a cell keeps up to 15 bytes inline and only a longer
// text goes to a side table. Rows live in fixed chunks: a growing grid never
// copies its cells, and a chunk nobody wrote to is never allocated. A grid
// that is filled again drops the rows of its last filling and writes as many
// again, so a dropped chunk is kept for the next rows instead of going back to
// the allocator, and nothing is zero-filled: a chunk knows how many of its
// rows hold texts, and a row beyond them is blanked when it is first written.
// After the first few, chunks are cut from slabs of 2 MiB that the kernel may
// back with one huge page each: the first long filling of a grid then costs a
// dozen page faults instead of thousands.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "window/Slabs.h"
#include "window/Window.h"

namespace velmora {
namespace {

constexpr int ChunkRows = 256;

struct Cell {
  static constexpr std::size_t Inline = 15;
  static constexpr std::uint8_t Overflow = 0xFF;  // bytes hold a side-table slot
  char bytes[Inline];
  std::uint8_t length;  // 0..15, or Overflow
};
static_assert(sizeof(Cell) == 16);

struct Chunk {
  Cell* cells = nullptr;  // nullptr: every cell empty
  int used = 0;           // rows [0, used) hold texts; the rest read empty
};

constexpr std::size_t SlabBytes = std::size_t{2} << 20;
constexpr std::size_t LooseChunks = 8;  // 2048 rows before the first slab

struct FreeSlab {
  void operator()(Cell* slab) const { platform::freeSlab(slab); }
};
using Slab = std::unique_ptr<Cell, FreeSlab>;

Slab newSlab() {
  return Slab(static_cast<Cell*>(platform::allocateSlab(SlabBytes)));
}

std::size_t chunkCount(int rows) {
  return static_cast<std::size_t>((rows + ChunkRows - 1) / ChunkRows);
}

}  // namespace

struct StringGrid::Impl {
  int cols = 0;
  int rows = 0;
  std::vector<int> colWidths;
  std::vector<int> rowHeights;
  std::vector<Chunk> chunks;
  std::vector<std::unique_ptr<Cell[]>> loose;  // the first chunks, each on its own
  std::vector<Slab> slabs;
  std::size_t cutFromSlab = 0;  // chunks cut from the last slab
  std::vector<Cell*> spare;     // dropped chunks, their bytes stale
  std::vector<std::string> overflow;
  std::vector<std::uint32_t> freeSlots;
  std::size_t overflowInUse = 0;
  std::uint32_t changes = 0;

  const Cell* find(int col, int row) const {
    const Chunk& chunk = chunks[static_cast<std::size_t>(row / ChunkRows)];
    const int local = row % ChunkRows;
    if (local >= chunk.used) return nullptr;
    return &chunk.cells[static_cast<std::size_t>(local * cols + col)];
  }

  Cell& at(int col, int row) {
    Chunk& chunk = chunks[static_cast<std::size_t>(row / ChunkRows)];
    const int local = row % ChunkRows;
    if (local >= chunk.used) open(chunk, local);
    return chunk.cells[static_cast<std::size_t>(local * cols + col)];
  }

  std::size_t chunkCells() const { return static_cast<std::size_t>(ChunkRows * cols); }

  Cell* newChunk() {
    if (!spare.empty()) {
      Cell* const cells = spare.back();
      spare.pop_back();
      return cells;
    }
    const std::size_t perSlab = SlabBytes / (chunkCells() * sizeof(Cell));
    if (loose.size() < LooseChunks || perSlab < 2) {
      loose.push_back(platform::uninitialisedArray<Cell>(chunkCells()));
      return loose.back().get();
    }
    if (slabs.empty() || cutFromSlab == perSlab) {
      slabs.push_back(newSlab());
      cutFromSlab = 0;
    }
    return slabs.back().get() + chunkCells() * cutFromSlab++;
  }

  // Makes rows up to `local` of the chunk writable, each new one empty.
  void open(Chunk& chunk, int local) {
    if (!chunk.cells) {
      chunk.cells = newChunk();
      chunk.used = 0;
    }
    Cell* const cells = chunk.cells;
    for (std::size_t i = static_cast<std::size_t>(chunk.used * cols),
                     end = static_cast<std::size_t>((local + 1) * cols);
         i < end; ++i) {
      cells[i].length = 0;
    }
    chunk.used = local + 1;
  }

  static std::uint32_t slotOf(const Cell& cell) {
    std::uint32_t slot;
    std::memcpy(&slot, cell.bytes, sizeof slot);
    return slot;
  }

  void release(Cell& cell) {
    if (cell.length == Cell::Overflow) {
      const std::uint32_t slot = slotOf(cell);
      overflow[slot].clear();
      overflow[slot].shrink_to_fit();
      freeSlots.push_back(slot);
      --overflowInUse;
    }
    cell.length = 0;
  }

  void store(Cell& cell, std::string_view text) {
    if (cell.length == Cell::Overflow) release(cell);
    if (text.size() <= Cell::Inline) {
      // An empty view may hold no pointer at all, which memcpy must not get.
      if (!text.empty()) std::memcpy(cell.bytes, text.data(), text.size());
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

  std::string_view text(const Cell& cell) const {
    if (cell.length == Cell::Overflow) return overflow[slotOf(cell)];
    return {cell.bytes, cell.length};
  }

  // Gives the long texts of rows [from, to) back to the side table.
  void releaseRows(int from, int to) {
    for (int row = from; row < to; ++row) {
      const Chunk& chunk = chunks[static_cast<std::size_t>(row / ChunkRows)];
      if (row % ChunkRows >= chunk.used) {
        row = (row / ChunkRows + 1) * ChunkRows - 1;
        continue;
      }
      for (int col = 0; col < cols; ++col) release(at(col, row));
    }
  }

  void shrink(int newRows) {
    if (overflowInUse > 0) releaseRows(newRows, rows);
    const std::size_t kept = chunkCount(newRows);
    if (kept > 0) {
      Chunk& last = chunks[kept - 1];
      last.used = std::min(last.used, newRows - static_cast<int>(kept - 1) * ChunkRows);
    }
    for (std::size_t c = kept; c < chunks.size(); ++c) {
      if (chunks[c].cells) spare.push_back(chunks[c].cells);
    }
    chunks.resize(kept);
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
  if (text.empty() && !impl_->find(col, row)) return;
  impl_->store(impl_->at(col, row), text);
  impl_->changes |= ChangedCells;
}

int StringGrid::colWidth(int col) const {
  if (col < 0 || col >= static_cast<int>(impl_->colWidths.size())) return defaultColWidth;
  return impl_->colWidths[static_cast<std::size_t>(col)];
}

int StringGrid::rowHeight(int row) const {
  if (row < 0 || row >= static_cast<int>(impl_->rowHeights.size())) return defaultRowHeight;
  return impl_->rowHeights[static_cast<std::size_t>(row)];
}

std::uint32_t StringGrid::takeChanges() {
  return std::exchange(impl_->changes, 0);
}

}  // namespace velmora
