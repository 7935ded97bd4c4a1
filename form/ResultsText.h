// What "Resultaten kopiëren" puts on the clipboard: the results of the last
// run as TAB-separated text with their captions, ready for a spreadsheet.
#pragma once

#include <string>

#include "form/Form1.h"

namespace velmora {

// The clears needed, the farm figures, the attacker's losses of the units in
// play and every non-empty row of the results grid, headers included; first a
// line that says so when they are not the results of the inputs as they are.
std::string ResultatenTekst(const TForm1& form);

}  // namespace velmora
