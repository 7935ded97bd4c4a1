// The build-time table: days the barracks, the stable and the workshop need
// for the attacking army ("Clear:") and the defending stack ("Stack:").
#pragma once

#include <array>
#include <cstdint>

#include "catalogue/Catalogue.h"

namespace velmora {

struct BouwTijden {
  // Seconds per building.
  double TijdKazerneClear = 0, TijdStalClear = 0, TijdWerkplaatsClear = 0;
  double TijdKazerneStack = 0, TijdStalStack = 0, TijdWerkplaatsStack = 0;
  double WereldSnelheid = 0;  // rounded to 2 decimals
  double AantalDorpen = 0;    // as typed, or as many as the stack needs
  std::int32_t StackGrootte = 0;
  // Days rounded to 2 decimals: Kazerne, Stal, Werkplaats for the army, then
  // for the stack.
  std::array<double, 6> dagen{};
};

// All six figures from the two armies, the typed number of defence villages
// and the typed world speed. Any figure that cannot be worked out raises
// before anything is returned.
BouwTijden BouwTijdenVan(const TroepenArray& att, const TroepenArray& def, double aantalDorpen,
                         double snelheid);

}  // namespace velmora
