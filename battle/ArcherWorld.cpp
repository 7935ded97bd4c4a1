// "Simuleren" in the world with archers: the army is sent afresh every clear,
// and a clear is a series of exchanges in which infantry, cavalry and archers
// each meet the stack's own defence against them, until the attacker has
// nothing but scouts left or the stack is gone.
#include <string>

#include "form/Form1.h"
#include "battle/ClearRun.h"
#include "battle/Formulas.h"
#include "numbers/NumberText.h"
#include "numbers/CheckedArithmetic.h"

namespace velmora {

namespace {

// All troops of an array, in the game's wrapping 32-bit arithmetic.
std::int32_t troepenSom(const TroepenArray& troepen) {
  std::int32_t som = 0;
  for (int u = 1; u <= AantalEenheden; ++u) som = i32::add(som, troepen[u]);
  return som;
}

// The attacker's troops that fight in the exchanges: all but the scouts.
std::int32_t vechtendeTroepen(const TroepenArray& troepen) {
  return i32::sub(troepenSom(troepen), troepen[Scout]);
}

class BoogRun final : public ClearRun {
 public:
  explicit BoogRun(TForm1& form) : ClearRun(form) {}

 private:
  void readArmies() override;
  void clear(int r) override;
  void exchange();
  void defences();
  void wallAfterClear();
  void writeRow(int r);
  void close() override;

  // Every clear reads the army (and, between stacks, the stack) as typed; the
  // edits cannot change while the run computes, so they are read once.
  TroepenArray defGetypt_{};
  TroepenArray attGetypt_{};
  TechArray techGetypt_{};
  std::string clearGrootte_;
};

void BoogRun::readArmies() {
  f.TroepenInLezen("Def", f.DefTroepen);
  f.TechInlezen("TechDef", f.DefTech);
  f.StackGrootte = BoerderijSom(f.DefTroepen);
  f.setText(stack1, formatInteger(f.StackGrootte));
  defGetypt_ = f.DefTroepen;
  f.TroepenInLezen("Att", attGetypt_);
  f.TechInlezen("TechAtt", techGetypt_);
  clearGrootte_ = formatInteger(BoerderijSom(attGetypt_));
}

void BoogRun::clear(int r) {
  f.DefVoor = 0;
  f.AttVoor = 0;
  f.RondeVlag = 2;
  f.LimietFactor = limitFactor();
  if (tussen) f.DefTroepen = defGetypt_;
  f.AttTroepen = attGetypt_;
  f.AttBegin = attGetypt_;
  f.AttTech = techGetypt_;
  f.DefBegin = f.DefTroepen;
  f.AttVoor = vechtendeTroepen(f.AttTroepen);
  f.DefVoor = troepenSom(f.DefTroepen);
  f.ClearGrootte = BoerderijSom(f.AttTroepen);
  f.setText(clear1, clearGrootte_);
  // The scouts fight only each other; from here the Scout entry holds the loss.
  f.AttTroepen[Scout] = ScoutVerlies(f.AttTroepen[Scout], f.DefTroepen[Scout], f.VerliesExponent);
  wallBeforeBattle();
  drawLuck(r);
  while (f.RondeVlag > 0) exchange();
  f.AttNa = i32::sub(f.AttVoor, f.AttNa);
  f.DefNa = i32::sub(f.DefVoor, f.DefNa);
  if (f.AttVoor == 0) f.AttVoor = 1;
  wallAfterClear();
  f.StackGrootte = BoerderijSom(tussen ? f.DefBegin : f.DefTroepen);
  f.StopWaarde = stopWaarde();
  writeRow(r);
}

// Each class loses by its own defence against the whole attack; the stack
// loses by the three ratios weighted by the classes' attack.
void BoogRun::exchange() {
  const AanvalPerKlasse aanval =
      AanvalSommen(f.AttTech, f.AttTroepen, f.AttGeloof, f.GelukWaarde, f.MoraalFactor);
  f.AttInfanterie = aanval.infanterie;
  f.AttCavalerie = aanval.cavalerie;
  f.AttBoog = aanval.boog;
  f.AttTotaal = real::store(static_cast<long double>(f.AttInfanterie) + f.AttCavalerie + f.AttBoog);
  if (f.AttTotaal == 0.0) f.AttTotaal = 1.0;
  defences();

  f.AttVerliesInfanterie = VerliesRatio(f.AttTotaal, f.DefInfanterie, f.VerliesExponent);
  f.AttVerliesCavalerie = VerliesRatio(f.AttTotaal, f.DefCavalerie, f.VerliesExponent);
  f.AttVerliesBoog = VerliesRatio(f.AttTotaal, f.DefBoog, f.VerliesExponent);
  f.DefVerliesInfanterie = VerliesRatio(f.DefInfanterie, f.AttTotaal, f.VerliesExponent);
  f.DefVerliesCavalerie = VerliesRatio(f.DefCavalerie, f.AttTotaal, f.VerliesExponent);
  f.DefVerliesBoog = VerliesRatio(f.DefBoog, f.AttTotaal, f.VerliesExponent);
  f.DefVerlies = real::store(
      real::divide(static_cast<long double>(f.DefVerliesInfanterie) * f.AttInfanterie +
                       static_cast<long double>(f.DefVerliesCavalerie) * f.AttCavalerie +
                       static_cast<long double>(f.DefVerliesBoog) * f.AttBoog,
                   f.AttTotaal));

  for (int u = 1; u <= AantalEenheden; ++u) {
    f.DefTroepen[u] = i32::sub(f.DefTroepen[u], verliesVan(f.DefTroepen[u], f.DefVerlies));
  }
  const double perKlasse[] = {0.0, f.AttVerliesInfanterie, f.AttVerliesCavalerie, f.AttVerliesBoog};
  for (int u = 1; u <= AantalEenheden; ++u) {
    if (u == Scout) continue;
    f.AttTroepen[u] =
        i32::sub(f.AttTroepen[u], verliesVan(f.AttTroepen[u], perKlasse[EenheidKlasse[u]]));
  }
  f.AttNa = vechtendeTroepen(f.AttTroepen);
  f.DefNa = troepenSom(f.DefTroepen);
  f.RondeVlag = (f.AttNa == 0 || f.DefNa == 0) ? 0 : 1;
}

// The wall's base defence stands against each class.
void BoogRun::defences() {
  const auto tegen = [this](const WaardeTabel& tabel) {
    return real::store(static_cast<long double>(VerdedigingSom(f.DefTech, f.DefTroepen, tabel)) *
                           f.DefFactor +
                       f.MuurBasis);
  };
  f.DefInfanterie = tegen(VerdedigingAlgemeen);
  f.DefCavalerie = tegen(VerdedigingCavalerieMetBoog);
  f.DefBoog = tegen(VerdedigingBoog);
}

// The wall falls by the share of the stack that fell; a stack that was empty
// or wiped out lets the rams' damage count up to twice.
void BoogRun::wallAfterClear() {
  if (f.DefVoor != 0 && real::divide(f.DefNa, f.DefVoor) != 1.0L) {
    const long double schade =
        real::divide(static_cast<long double>(f.DefNa) * f.MuurSchade, f.DefVoor);
    f.MuurLevel = i32::sub(f.MuurLevel, roundCount(schade));
  } else {
    const long double schade = (2.0L - real::divide(f.AttNa, f.AttVoor)) * f.MuurSchade;
    f.MuurLevel = i32::sub(f.MuurLevel, roundCount(schade));
  }
  if (f.MuurLevel < 0) f.MuurLevel = 0;
}

void BoogRun::writeRow(int r) {
  for (int u = 1; u <= AantalEenheden; ++u) {
    grid.writeLoss(r, u, i32::sub(f.DefBegin[u], f.DefTroepen[u]));
  }
  grid.writeWall(r, f.MuurLevel);
  grid.writeStackLeft(r, f.StackGrootte);
  grid.writeLimitFactor(r, f.LimietFactor);
  grid.writeClear(r);
  grid.addRow();
  f.AantalClears = real::store(f.AantalClears + 1.0L);
}

void BoogRun::close() {
  f.AttTroepen[Scout] = i32::sub(f.AttBegin[Scout], f.AttTroepen[Scout]);
  f.VerliesGrootte = i32::sub(f.ClearGrootte, BoerderijSom(f.AttTroepen));
  // The survivors' farm space, taken before an empty army's 0 becomes 1 for
  // the division: an empty army leaves nothing.
  const std::int32_t overlevend = i32::sub(f.ClearGrootte, f.VerliesGrootte);
  if (f.ClearGrootte == 0) f.ClearGrootte = 1;
  showClearsNeeded();
  f.TroepenUitlezen("Att", true, f.AttBegin, f.AttTroepen);
  f.setText(clear2, formatInteger(overlevend));
  reportStop();
}

}  // namespace

void TForm1::Button1Click() {
  BoogRun(*this).run();
}

}  // namespace velmora
