// What a screen reader says of each control of the main window: a name that
// tells the side and the meaning ("Bijl, aanvaller", "Smederij Bijl,
// verdediger"), a description where the caption alone says too little, and
// the label that stands beside the control (its buddy).
//
// Everything is derived from the form table: the caption labels as the
// designer placed them, the numbered rows of the unit columns, and the two
// side captions "Aanvaller:" and "Verdediger:". A handful of rules add the
// meaning that no caption on screen carries ("leger", "verlies"). World
// switches move and hide controls but never change what they are called, so
// the names follow the designer's layout, not the current one.
#pragma once

#include <string>

#include "window/Window.h"

namespace velmora {

struct AccessibleText {
  std::string name;         // empty for labels: they are read as they stand
  std::string description;  // empty where the name says enough
  std::string buddy;        // name of the label beside or above the control, or empty
};

AccessibleText accessibleText(const Window& window, const Control& control);

// A control a screen reader lands on or reads out as a value: every kind but
// the label (disabled result edits included).
bool isReadable(const Control& control);

}  // namespace velmora
