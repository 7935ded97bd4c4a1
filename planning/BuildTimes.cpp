#include "planning/BuildTimes.h"

#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"

namespace velmora {

namespace {

// Turns a barracks or stable unit's base time into build seconds, together
// with the world speed.
// 0.93125 as the extended value nearest it.
const Extended KazerneDeler = ext::fromParts(0xEE66666666666666, -64);
// The farm space one village is taken to hold.
constexpr std::int32_t DorpPlaats = 20400;
constexpr double SecondenPerDag = 86400.0;

// Build seconds of one barracks or stable unit at world speed s.
Extended kazerneTijd(int eenheid, double s) {
  return Afronden(0, real::divide(BouwTijd[eenheid], KazerneDeler * s));
}

Extended werkplaatsTijd(int eenheid, double s) {
  return Afronden(0, real::divide(BouwTijd[eenheid], s));
}

// Adds t seconds per unit to a building's time.
void telOp(double& tijd, Extended t, Extended aantal) {
  tijd = real::store(tijd + t * aantal);
}

}  // namespace

BouwTijden BouwTijdenVan(const TroepenArray& att, const TroepenArray& def, double aantalDorpen,
                         double snelheid) {
  BouwTijden b;
  b.StackGrootte = BoerderijSom(def);
  b.AantalDorpen = aantalDorpen;
  b.WereldSnelheid = Afronden(2, snelheid);
  // A stack too large for its villages is spread over as many as it needs,
  // unless more villages were typed.
  if (b.StackGrootte > DorpPlaats && !(b.AantalDorpen > 1.0)) {
    b.AantalDorpen = real::store(real::divide(b.StackGrootte, DorpPlaats));
  }

  for (int u = Speer; u <= Zware; ++u) {
    if (EenheidKlasse[u] == Boogschutter) continue;
    const Extended t = kazerneTijd(u, b.WereldSnelheid);
    const Extended perDorp = real::divide(def[u], b.AantalDorpen);
    if (EenheidKlasse[u] == Infanterie) {
      telOp(b.TijdKazerneStack, t, perDorp);
      telOp(b.TijdKazerneClear, t, att[u]);
    } else {
      telOp(b.TijdStalStack, t, perDorp);
      telOp(b.TijdStalClear, t, att[u]);
    }
  }
  // Archers are built only for the stack, and every village builds its own.
  telOp(b.TijdKazerneStack, kazerneTijd(Boog, b.WereldSnelheid), def[Boog]);
  telOp(b.TijdStalStack, kazerneTijd(BeBoog, b.WereldSnelheid), def[BeBoog]);
  const Extended tRam = werkplaatsTijd(Ram, b.WereldSnelheid);
  const Extended tKata = werkplaatsTijd(Kata, b.WereldSnelheid);
  b.TijdWerkplaatsStack = real::store(tRam * def[Ram] + tKata * def[Kata]);
  b.TijdWerkplaatsClear = real::store(tRam * att[Ram] + tKata * att[Kata]);

  const std::array<double, 6> seconden{b.TijdKazerneClear, b.TijdStalClear, b.TijdWerkplaatsClear,
                                       b.TijdKazerneStack, b.TijdStalStack, b.TijdWerkplaatsStack};
  for (std::size_t i = 0; i < seconden.size(); ++i) {
    b.dagen[i] = Afronden(2, Extended(seconden[i]) / SecondenPerDag);
  }
  return b;
}

}  // namespace velmora
