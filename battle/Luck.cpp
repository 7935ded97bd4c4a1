#include "battle/Luck.h"

#include "numbers/NumberText.h"

namespace velmora {

double GelukUitTrekking(double trekking) {
  return Afronden(1, static_cast<Extended>(trekking) * 50 - 25);
}

}  // namespace velmora
