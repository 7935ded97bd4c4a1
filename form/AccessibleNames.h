// What a screen reader says of each control of the main window: a name that
// tells the side and the meaning ("Bijl, aanvaller", "Smederij Bijl,
// verdediger"), a description where the caption alone says too little, and
// the label that stands beside the control (its buddy). All three are
// columns of the form table.
#pragma once

#include <string>

#include "window/Window.h"

namespace velmora {

struct AccessibleText {
  std::string name;         // empty for labels: they are read as they stand
  std::string description;  // empty where the name says enough
  std::string buddy;        // name of the label beside or above the control, or empty
};

// Empty for a control that is not one of the main window's.
AccessibleText accessibleText(const Window& window, const Control& control);

// A control a screen reader lands on or reads out as a value: every kind but
// the label (disabled result edits included).
bool isReadable(const Control& control);

}  // namespace velmora
