// The battle model's arithmetic: pure functions over troop arrays, tech arrays
// and the unit tables. Inside a formula the arithmetic runs in extended
// precision; each result is rounded to a double once, when it is returned.
#pragma once

#include <array>
#include <cstdint>

#include "catalogue/Catalogue.h"
#include "numbers/Extended.h"

namespace velmora {

struct AanvalPerKlasse {
  double infanterie = 0;
  double cavalerie = 0;
  double boog = 0;
};

// Attack of the three classes: count times attack value at the unit's smithy
// level, the Scout left out, each sum times faith, luck and morale factor.
AanvalPerKlasse AanvalSommen(const TechArray& tech, const TroepenArray& troepen, double geloof,
                             double geluk, double moraal);

// AanvalSommen in its two steps: the sums of the classes, which only the
// troops and their levels decide, and then the factors. A run sends the same
// army clear after clear, so the engine keeps the sums.
struct KlasseAanval {
  Extended infanterie = 0;
  Extended cavalerie = 0;
  Extended boog = 0;
};
KlasseAanval KlasseAanvalSommen(const TechArray& tech, const TroepenArray& troepen);
AanvalPerKlasse AanvalMetFactoren(const KlasseAanval& som, double geloof, double geluk,
                                  double moraal);

// The stack's defence against one attack class, before any multiplier; the
// Scout included.
double VerdedigingSom(const TechArray& tech, const TroepenArray& troepen, const WaardeTabel& tabel);
// VerdedigingSom against two or three tables in one pass over the stack.
std::array<double, 2> VerdedigingSommen(const TechArray& tech, const TroepenArray& troepen,
                                        const WaardeTabel& eerste, const WaardeTabel& tweede);
std::array<double, 3> VerdedigingSommen(const TechArray& tech, const TroepenArray& troepen,
                                        const WaardeTabel& eerste, const WaardeTabel& tweede,
                                        const WaardeTabel& derde);

// 1.037 to the wall level in battle, times night, faith and farm-limit factor.
double VerdedigingFactor(std::int32_t nacht, std::int32_t muurInGevecht, double geloof,
                         double limietFactor);

// The wall's powers in extended precision: 1.037 (defence) and 1.09 (rams)
// raised to the level.
Extended VerdedigingsMuurMacht(std::int32_t muur);
Extended RamMuurMacht(std::int32_t muur);

// Strength of an over-full stack: L / S above the limit, 1.0 within it.
double BoerderijFactor(std::int32_t stackGrootte, std::int32_t limiet);

// Wall levels the rams break before the battle (not rounded).
double RamSchade(std::int32_t level, std::int32_t rammen, std::int32_t muur,
                 const WaardeTabel& aanval, double geloof);

// The wall that fights: rams never bring it below half its level, rounded up.
std::int32_t MuurNaRammen(std::int32_t muur, double schade);

// Loss ratio of one side; equal strengths cost that side everything.
double VerliesRatio(double eigen, double vijand, double exponent);

// Scouts the attacker loses against the defender's scouts.
std::int32_t ScoutVerlies(std::int32_t aanvaller, std::int32_t verdediger, double exponent);

}  // namespace velmora
