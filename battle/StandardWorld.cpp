// "Simuleren" in the world without archers: every clear sends the same full
// army in one exchange against the stack, until the stack is gone or, between
// stacks, until the wall is down.
#include "form/Form1.h"
#include "battle/ClearRun.h"
#include "battle/Formulas.h"
#include "numbers/NumberText.h"
#include "numbers/CheckedArithmetic.h"

namespace velmora {

namespace {

// A count typed in an edit: text that is no integer, or a negative number, is 0.
std::int32_t typedCount(const Control& edit) {
  const std::int32_t count = parseInteger(edit.text()).value_or(0);
  return count < 0 ? 0 : count;
}

class StandaardRun final : public ClearRun {
 public:
  explicit StandaardRun(TForm1& form) : ClearRun(form) {}

 private:
  void readArmies() override;
  void clear(int r) override;
  void attack();
  void defence();
  void defendersLoss(int r);
  void wallAfterBattle();
  void close() override;

  // Every clear sends the rams and scouts as typed.
  std::int32_t rammen_ = 0;
  std::int32_t scouts_ = 0;
};

void StandaardRun::readArmies() {
  f.TroepenInLezen("Att", f.AttTroepen);
  f.TroepenInLezen("Def", f.DefTroepen);
  f.DefBegin = f.DefTroepen;  // the stack as typed, read from the same edits
  f.TechInlezen("TechAtt", f.AttTech);
  f.TechInlezen("TechDef", f.DefTech);
  f.StackGrootte = BoerderijSom(f.DefTroepen);
  f.ClearGrootte = BoerderijSom(f.AttTroepen);
  f.setText(clear1, formatInteger(f.ClearGrootte));
  f.setText(stack1, formatInteger(f.StackGrootte));
  // The edits cannot change while the run computes, so they are read once.
  rammen_ = typedCount(f.control("Att9"));
  scouts_ = typedCount(f.control("Att5"));
}

void StandaardRun::clear(int r) {
  f.AttTroepen[Ram] = rammen_;
  f.AttTroepen[Scout] = scouts_;
  // Between stacks every clear meets the full stack again.
  if (tussen) f.DefTroepen = f.DefBegin;
  f.LimietFactor = limitFactor();
  drawLuck(r);
  attack();
  wallBeforeBattle();
  grid.writeLimitFactor(r, f.LimietFactor);
  defence();
  f.AttVerlies = VerliesRatio(f.AttTotaal, f.DefTotaal, f.VerliesExponent);
  f.DefVerlies = VerliesRatio(f.DefTotaal, f.AttTotaal, f.VerliesExponent);
  defendersLoss(r);
  f.AttTroepen[Ram] = verliesVan(f.AttTroepen[Ram], f.AttVerlies);
  wallAfterBattle();
  f.StackGrootte = BoerderijSom(tussen ? f.DefBegin : f.DefTroepen);
  f.AantalClears = real::store(f.AantalClears + 1.0L);
  grid.writeWall(r, f.MuurLevel);
  grid.writeStackLeft(r, f.StackGrootte);
  f.StopWaarde = stopWaarde();
}

void StandaardRun::attack() {
  const AanvalPerKlasse aanval =
      AanvalSommen(f.AttTech, f.AttTroepen, f.AttGeloof, f.GelukWaarde, f.MoraalFactor);
  f.AttInfanterie = aanval.infanterie;
  f.AttCavalerie = aanval.cavalerie;
  f.AttTroepen[Scout] = ScoutVerlies(f.AttTroepen[Scout], f.DefTroepen[Scout], f.VerliesExponent);
  // Archers add nothing here; an army without infantry or cavalry still
  // meets the wall.
  f.AttTotaal = real::store(static_cast<long double>(f.AttInfanterie) + f.AttCavalerie);
  if (f.AttTotaal == 0.0) f.AttTotaal = 1.0;
  f.InfanterieAandeel = real::store(real::divide(f.AttInfanterie, f.AttTotaal));
  f.CavalerieAandeel = real::store(real::divide(f.AttCavalerie, f.AttTotaal));
}

// The stack defends against each class by that class's share of the attack.
void StandaardRun::defence() {
  const long double algemeen = VerdedigingSom(f.DefTech, f.DefTroepen, VerdedigingAlgemeen);
  const long double cavalerie = VerdedigingSom(f.DefTech, f.DefTroepen, VerdedigingCavalerie);
  f.DefInfanterie = real::store(algemeen * f.InfanterieAandeel * f.DefFactor);
  f.DefCavalerie = real::store(cavalerie * f.CavalerieAandeel * f.DefFactor);
  f.DefTotaal =
      real::store(static_cast<long double>(f.DefInfanterie) + f.DefCavalerie + f.MuurBasis);
}

void StandaardRun::defendersLoss(int r) {
  TroepenArray verliezen;
  for (int u = 1; u <= AantalEenheden; ++u) {
    verliezen[u] = verliesVan(f.DefTroepen[u], f.DefVerlies);
    grid.writeLoss(r, u, verliezen[u]);
  }
  grid.writeClear(r);
  grid.addRow();
  for (int u = 1; u <= AantalEenheden; ++u) {
    f.DefTroepen[u] = i32::sub(f.DefTroepen[u], verliezen[u]);
  }
}

// Only rams that fell in the battle bring the wall down; the wall before the
// rams' damage is what falls, not the wall that fought.
void StandaardRun::wallAfterBattle() {
  if (f.MuurLevel == 0 || f.AttTroepen[Ram] == 0) return;
  if (f.DefTotaal > f.AttTotaal) {
    f.MuurLevel = roundCount(f.MuurLevel - static_cast<long double>(f.MuurSchade) * f.DefVerlies);
  } else {
    f.MuurLevel = roundCount(f.MuurLevel - (2.0L - f.AttVerlies) * f.MuurSchade);
  }
  if (f.MuurLevel < 0) f.MuurLevel = 0;
}

// The attacker's losses of the last clear: every unit but the scouts by the
// last loss ratio; the scouts keep the last scout fight's loss.
void StandaardRun::close() {
  f.AttTroepen[Ram] = rammen_;
  for (int u = 1; u <= AantalEenheden; ++u) {
    if (u != Scout) f.AttTroepen[u] = verliesVan(f.AttTroepen[u], f.AttVerlies);
  }
  f.VerliesGrootte = BoerderijSom(f.AttTroepen);
  if (f.ClearGrootte == 0) f.ClearGrootte = 1;
  showClearsNeeded();
  f.TroepenUitlezen("Att", false, f.AttTroepen, f.AttTroepen);
  f.setText(clear2, formatInteger(f.VerliesGrootte));
  reportStop();
}

}  // namespace

void TForm1::Button2Click() {
  StandaardRun(*this).run();
}

}  // namespace velmora
