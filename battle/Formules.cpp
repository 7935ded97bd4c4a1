// Not built yet: placeholders so that every target links.
#include "battle/Formules.h"

namespace velmora {

AanvalPerKlasse AanvalSommen(const TechArray&, const TroepenArray&, double, double, double) {
  // The empty braces leave each class at its default of 0; Button2Click turns the zero total into
  // 1.0 before dividing by it for the class shares.
  return {};
}
double VerdedigingSom(const TechArray&, const TroepenArray&, const WaardeTabel&) { return 0; }
double VerdedigingFactor(std::int32_t, std::int32_t, double, double) { return 0; }
double BoerderijFactor(std::int32_t, std::int32_t) { return 0; }
double RamSchade(std::int32_t, std::int32_t, std::int32_t, const WaardeTabel&, double) { return 0; }
// A wall of 0 gives Button2Click a wall base of 50 x 0 + 20 = 20, which is then the whole defence
// total, as the defence sums are 0 too.
std::int32_t MuurNaRammen(std::int32_t, double) { return 0; }
double VerliesRatio(double, double, double) { return 0; }
std::int32_t ScoutVerlies(std::int32_t, std::int32_t, double) { return 0; }

}  // namespace velmora
