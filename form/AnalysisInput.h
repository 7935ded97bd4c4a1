// What the analysis reads from the window: the input of the "Simuleren" that
// is shown, and Geluk1 as a fixed luck. Reading changes nothing.
#pragma once

#include <string>
#include <string_view>

#include "analysis/Analysis.h"
#include "form/Form1.h"
#include "numbers/CheckedArithmetic.h"

namespace velmora {

// Raises what "Simuleren" raises while it reads the window.
inline BattleInput analyseInput(TForm1& form) {
  return form.readBattleInput(form.shownWorld());
}

// Geluk1 as a fixed-luck run reads it; an error in reading it is kept for the
// point of the first clear where the luck is read.
inline VasteGeluk vasteGeluk(TForm1& form) {
  VasteGeluk geluk;
  try {
    geluk.percent = form.typedLuck();
  } catch (const HandlerError& e) {
    geluk.fout = e;
  }
  return geluk;
}

// Att1 to Att12: the attacker counts whose unit `nodig` can vary; 0 for any
// other name.
inline int attackerUnit(std::string_view name) {
  for (int u = 1; u <= AantalEenheden; ++u) {
    if (name.size() > 3 && name.substr(0, 3) == "Att" && name.substr(3) == std::to_string(u)) {
      return u;
    }
  }
  return 0;
}

}  // namespace velmora
