// A real typed into an edit, dot or comma, with the value it counts as when
// the text is no number.
#pragma once

#include "form/ReadRules.h"
#include "window/Window.h"

namespace velmora {

// A typed value beyond the range of a double raises "Floating point overflow"
// as it is kept.
inline double getypteReeel(const Control& edit, double standaard) {
  return ReeelRegel{standaard}.lees(edit.text()).waarde;
}

}  // namespace velmora
