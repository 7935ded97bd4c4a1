#include "planning/BuildTimes.h"

#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"

namespace velmora {

namespace {

// Turns a barracks or stable unit's base time into build seconds, together
// with the world speed.
constexpr long double KazerneDeler = 0.93125L;
// The farm space one village is taken to hold.
constexpr std::int32_t DorpPlaats = 20400;
constexpr long double SecondenPerDag = 86400.0L;

// Build seconds of one barracks or stable unit at world speed s.
long double kazerneTijd(int eenheid, double s) {
  return Afronden(0, real::divide(BouwTijd[eenheid], KazerneDeler * s));
}

long double werkplaatsTijd(int eenheid, double s) {
  return Afronden(0, real::divide(BouwTijd[eenheid], s));
}

// Adds t seconds per unit to a building's time.
void telOp(double& tijd, long double t, long double aantal) {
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
    const long double t = kazerneTijd(u, b.WereldSnelheid);
    const long double perDorp = real::divide(def[u], b.AantalDorpen);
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
  const long double tRam = werkplaatsTijd(Ram, b.WereldSnelheid);
  const long double tKata = werkplaatsTijd(Kata, b.WereldSnelheid);
  b.TijdWerkplaatsStack = real::store(tRam * def[Ram] + tKata * def[Kata]);
  b.TijdWerkplaatsClear = real::store(tRam * att[Ram] + tKata * att[Kata]);

  const std::array<double, 6> seconden{b.TijdKazerneClear, b.TijdStalClear, b.TijdWerkplaatsClear,
                                       b.TijdKazerneStack, b.TijdStalStack, b.TijdWerkplaatsStack};
  for (std::size_t i = 0; i < seconden.size(); ++i) {
    b.dagen[i] = Afronden(2, seconden[i] / SecondenPerDag);
  }
  return b;
}

}  // namespace velmora
