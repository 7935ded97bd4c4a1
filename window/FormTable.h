// The form description of the main window: every control as one row of data
// (name, kind, place, size, caption or text, initial state, place in the
// focus order), the set-up of the two string grids and the help text. The
// window model builds itself from these tables in one loop.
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
  std::string_view name;  // empty for the two side captions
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

inline constexpr int StandaardKolomBreedte = StringGrid::defaultColWidth;
inline constexpr int StandaardRijHoogte = StringGrid::defaultRowHeight;

// All 136 controls in creation order: later rows lie on top of earlier ones.
std::span<const ControlRow> formControls();
std::span<const GridRow> formGrids();
std::span<const std::string_view> memoRegels();  // the 89 lines of Memo1

}  // namespace velmora
