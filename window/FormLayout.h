// A form as data: every control as one row (name, kind, place, size, caption
// or text, initial state, place in the focus order), the set-up of its string
// grids and the lines of its memos. A window builds itself from such a
// layout in one loop.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "window/StringGrid.h"
#include "window/Window.h"

namespace velmora {

// Initial state of a control as a bit set.
enum ControlState : std::uint8_t {
  StateVisible = 1u << 0,
  StateEnabled = 1u << 1,  // only edits are ever disabled
  StateChecked = 1u << 2,
};

struct ControlRow {
  std::string_view name;  // may be empty for a caption nobody looks up
  ControlKind kind;
  int left, top, width, height;
  std::string_view text;  // caption of a label, check box or button; text of an edit
  std::uint8_t state;     // ControlState bits
  int tabOrder;           // -1 for labels
};

struct GridRow {
  std::string_view name;
  int colCount, rowCount;
  std::span<const int> colWidths;
  std::span<const int> rowHeights;  // rows beyond these use the default height
};

struct MemoRow {
  std::string_view name;
  std::span<const std::string_view> lines;
};

// The rows in creation order: later controls lie on top of earlier ones.
struct FormLayout {
  std::span<const ControlRow> controls;
  std::span<const GridRow> grids;
  std::span<const MemoRow> memos;
};

}  // namespace velmora
