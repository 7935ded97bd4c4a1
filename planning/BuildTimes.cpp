// The build-time table: days the barracks, the stable and the workshop need
// for the attacking army ("Clear:") and the defending stack ("Stack:").
#include <array>

#include "form/Form1.h"
#include "form/ReadRules.h"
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

void TForm1::BouwTijdenBerekenen() {
  TijdKazerneClear = TijdStalClear = TijdWerkplaatsClear = 0;
  TijdKazerneStack = TijdStalStack = TijdWerkplaatsStack = 0;
  TroepenInLezen("Att", AttTroepen);
  TroepenInLezen("Def", DefTroepen);
  StackGrootte = BoerderijSom(DefTroepen);
  AantalDorpen = DorpenRegel.lees(control("AantalDorp").text()).waarde;
  WereldSnelheid = Afronden(2, SnelheidRegel.lees(control("Snelheid").text()).waarde);
  // A stack too large for its villages is spread over as many as it needs,
  // unless more villages were typed.
  if (StackGrootte > DorpPlaats && !(AantalDorpen > 1.0)) {
    AantalDorpen = real::store(real::divide(StackGrootte, DorpPlaats));
  }

  for (int u = Speer; u <= Zware; ++u) {
    if (EenheidKlasse[u] == Boogschutter) continue;
    const long double t = kazerneTijd(u, WereldSnelheid);
    const long double perDorp = real::divide(DefTroepen[u], AantalDorpen);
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
  const long double tRam = werkplaatsTijd(Ram, WereldSnelheid);
  const long double tKata = werkplaatsTijd(Kata, WereldSnelheid);
  TijdWerkplaatsStack = real::store(tRam * DefTroepen[Ram] + tKata * DefTroepen[Kata]);
  TijdWerkplaatsClear = real::store(tRam * AttTroepen[Ram] + tKata * AttTroepen[Kata]);

  // Every figure is known before the first cell changes, so a figure that
  // cannot be rounded leaves the table as it was.
  const std::array<double, 6> seconden{TijdKazerneClear, TijdStalClear, TijdWerkplaatsClear,
                                       TijdKazerneStack, TijdStalStack, TijdWerkplaatsStack};
  std::array<std::string, 6> dagen;
  for (std::size_t i = 0; i < seconden.size(); ++i) {
    dagen[i] = formatReal(Afronden(2, seconden[i] / SecondenPerDag));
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
