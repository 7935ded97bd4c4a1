// The form description of the main window: every control as one row of data
// (name, kind, place, size, caption or text, initial state, place in the
// focus order, and what a screen reader says of it), the set-up of the two
// string grids and the help text. The window model builds itself from these
// tables in one loop.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "window/FormLayout.h"

namespace velmora {

// A control of the main window and how a screen reader speaks it. World
// switches move and hide controls but never change what they are called, so
// these follow the designer's layout.
struct FormRow {
  ControlRow control;
  // A name that tells the side and the meaning ("Bijl, aanvaller", "Smederij
  // Bijl, verdediger"); empty for labels: they are read as they stand.
  std::string_view accessibleName = {};
  // The label that stands beside the control or right above it, or empty.
  std::string_view buddy = {};
  // Empty where the name says enough.
  std::string_view accessibleDescription = {};
};

// All 136 controls in creation order: later rows lie on top of earlier ones.
std::span<const FormRow> formRows();
// The same controls, the grids and Memo1's 89 lines, as the window reads them.
const FormLayout& formLayout();

// The controls that stand side by side on one line of a group, by name (the
// two unnamed labels by their caption); an empty slot keeps the columns of
// the lines below each other.
using FormLine = std::array<std::string_view, 4>;

// A block of the form that a narrow screen keeps together and stacks below
// or beside the others: the world switches, a side's units one line each,
// "Simuleren" with its answers, a grid with its caption. Every control is on
// one line of one group.
struct FormGroup {
  std::string_view name;                      // the block's name on the page
  std::span<const std::string_view> columns;  // headings over the slots, or none
  std::span<const FormLine> lines;
};

// The groups in the order a single column shows them.
std::span<const FormGroup> formGroups();
// The row of `formRows()` a group line names, or -1.
int formRowIndex(std::string_view nameOrCaption);

}  // namespace velmora
