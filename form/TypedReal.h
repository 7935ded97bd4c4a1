// A real typed into an edit, dot or comma, with the value it counts as when
// the text is no number.
#pragma once

#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"
#include "window/Window.h"

namespace velmora {

// A typed value beyond the range of a double raises "Floating point overflow"
// as it is kept.
inline double getypteReeel(const Control& edit, double standaard) {
  const std::optional<Extended> waarde = parseReal(PuntNaarKomma(edit.text()));
  return waarde ? real::store(*waarde) : standaard;
}

}  // namespace velmora
