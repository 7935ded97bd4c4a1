// What "Resultaten kopiëren" puts on the clipboard: the results of the last
// run as TAB-separated text with their captions, ready for a spreadsheet.
#pragma once

#include <string>

#include "window/Window.h"

namespace velmora {

// The clears needed, the farm figures, the attacker's losses of the units in
// play and every non-empty row of the results grid, headers included.
std::string ResultatenTekst(const Window& window);

}  // namespace velmora
