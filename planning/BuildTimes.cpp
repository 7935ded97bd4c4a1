// The build-time table: days the barracks, the stable and the workshop need
// for the attacking army ("Clear:") and the defending stack ("Stack:").
#include <array>

#include "form/Form1.h"
#include "form/TypedReal.h"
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

void TForm1::BouwTijdenBerekenen() {
  TijdKazerneClear = TijdStalClear = TijdWerkplaatsClear = 0;
  TijdKazerneStack = TijdStalStack = TijdWerkplaatsStack = 0;
  TroepenInLezen("Att", AttTroepen);
  TroepenInLezen("Def", DefTroepen);
  StackGrootte = BoerderijSom(DefTroepen);
  AantalDorpen = getypteReeel(control("AantalDorp"), 1.0);
  WereldSnelheid = Afronden(2, getypteReeel(control("Snelheid"), 1.0));
  // A stack too large for its villages is spread over as many as it needs,
  // unless more villages were typed.
  if (StackGrootte > DorpPlaats && !(AantalDorpen > 1.0)) {
    AantalDorpen = real::store(real::divide(StackGrootte, DorpPlaats));
  }

  for (int u = Speer; u <= Zware; ++u) {
    if (EenheidKlasse[u] == Boogschutter) continue;
    const Extended t = kazerneTijd(u, WereldSnelheid);
    const Extended perDorp = real::divide(DefTroepen[u], AantalDorpen);
    if (EenheidKlasse[u] == Infanterie) {
      telOp(TijdKazerneStack, t, perDorp);
      telOp(TijdKazerneClear, t, AttTroepen[u]);
    } else {
      telOp(TijdStalStack, t, perDorp);
      telOp(TijdStalClear, t, AttTroepen[u]);
    }
  }
  // Archers are built only for the stack, and every village builds its own.
  telOp(TijdKazerneStack, kazerneTijd(Boog, WereldSnelheid), DefTroepen[Boog]);
  telOp(TijdStalStack, kazerneTijd(BeBoog, WereldSnelheid), DefTroepen[BeBoog]);
  const Extended tRam = werkplaatsTijd(Ram, WereldSnelheid);
  const Extended tKata = werkplaatsTijd(Kata, WereldSnelheid);
  TijdWerkplaatsStack = real::store(tRam * DefTroepen[Ram] + tKata * DefTroepen[Kata]);
  TijdWerkplaatsClear = real::store(tRam * AttTroepen[Ram] + tKata * AttTroepen[Kata]);

  // Every figure is known before the first cell changes, so a figure that
  // cannot be rounded leaves the table as it was.
  const std::array<double, 6> seconden{TijdKazerneClear, TijdStalClear, TijdWerkplaatsClear,
                                       TijdKazerneStack, TijdStalStack, TijdWerkplaatsStack};
  std::array<std::string, 6> dagen;
  for (std::size_t i = 0; i < seconden.size(); ++i) {
    dagen[i] = formatReal(Afronden(2, Extended(seconden[i]) / SecondenPerDag));
  }

  StringGrid& tabel = *control("StringGrid2").grid();
  tabel.setCell(1, 0, "Kazerne:");
  tabel.setCell(2, 0, "Stal:");
  tabel.setCell(3, 0, "Werkplaats:");
  tabel.setCell(0, 1, "Clear:");
  tabel.setCell(0, 2, "Stack:");
  for (int kolom = 1; kolom <= 3; ++kolom) {
    tabel.setCell(kolom, 1, dagen[static_cast<std::size_t>(kolom - 1)]);
    tabel.setCell(kolom, 2, dagen[static_cast<std::size_t>(kolom + 2)]);
  }
}

}  // namespace velmora
