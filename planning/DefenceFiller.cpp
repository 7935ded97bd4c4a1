/*
 * Works out how many villages' build-ups fill a farm limit taken at a percentage, and scales a
 * build-up's four counts by a number of villages.
 */
#include "planning/DefenceFiller.h"

#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"

namespace velmora {

std::int32_t OpbouwPlaats(const Opbouw& opbouw) {
  // The fourth count takes six places per unit: {100, 200, 50, 10} gives 300 + 110 = 410.
  return i32::add(i32::add(opbouw[0], opbouw[1]), i32::add(opbouw[2], i32::mul(6, opbouw[3])));
}

double LimietAandeel(double procent) {
  const double aandeel = real::store(Extended(procent) / 100);
  // Zero, negative and above 100 percent all mean the whole limit.
  return aandeel > 1.0 || aandeel <= 0.0 ? 1.0 : aandeel;
}

double DorpenVoorLimiet(std::int32_t boerderijLimiet, double procent, std::int32_t plaats) {
  const double aandeel = LimietAandeel(procent);
  // Dividing makes a smaller share ask for more: limit 20000 at 50 percent gives 40000, so four
  // villages of 10000.
  const double stackPlaats = real::store(real::divide(boerderijLimiet, aandeel));
  // An empty build-up counts as one village's worth of the farm limit.
  if (plaats == 0) plaats = boerderijLimiet;
  return Afronden(1, real::divide(stackPlaats, plaats));
}

Opbouw OpbouwTotaal(const Opbouw& opbouw, double aantalDorpen) {
  Opbouw totaal{};
  for (std::size_t i = 0; i < opbouw.size(); ++i) {
    // Each count is rounded on its own, so the total's space can differ slightly from one
    // build-up's space times the villages.
    totaal[i] = roundCount(static_cast<Extended>(opbouw[i]) * aantalDorpen);
  }
  return totaal;
}

}  // namespace velmora
