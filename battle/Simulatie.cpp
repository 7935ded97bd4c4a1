// "Simuleren" in the world without archers: every clear sends the same full
// army in one exchange against the stack, until the stack is gone or, between
// stacks, until the wall is down.
#include "app/Form1.h"
#include "battle/ClearVerloop.h"
#include "battle/Formules.h"
#include "input/Getallen.h"
#include "input/Reken.h"

namespace velmora {

namespace {

// A count typed in an edit: text that is no integer, or a negative number, is 0.
std::int32_t typedCount(const Control& edit) {
  const std::int32_t count = parseInteger(edit.text()).value_or(0);
  return count < 0 ? 0 : count;
}

}  // namespace

void TForm1::Button2Click() {
  RunControls run(*this);
  ResultsGrid grid(run.grid);
  startRun(*this, grid);

  TroepenInLezen("Att", AttTroepen);
  TroepenInLezen("Def", DefTroepen);
  TroepenInLezen("Def", DefBegin);
  TechInlezen("TechAtt", AttTech);
  TechInlezen("TechDef", DefTech);
  StackGrootte = BoerderijSom(DefTroepen);
  ClearGrootte = BoerderijSom(AttTroepen);
  setText(run.clear1, formatInteger(ClearGrootte));
  setText(run.stack1, formatInteger(StackGrootte));

  // Every clear sends the rams and scouts as typed; the edits cannot change
  // while the run computes, so they are read once.
  const std::int32_t rammen = typedCount(control("Att9"));
  const std::int32_t scouts = typedCount(control("Att5"));
  const bool tussen = run.tussenStacks.checked();
  const bool boerLimiet = run.boerLimiet.checked();
  ClearLuck luck(*this, run.randomLuck);
  StopRule rule(luck.random(), tussen);

  StopWaarde = tussen ? MuurLevel : StackGrootte;
  int r = 1;
  StopKind stop = StopKind::None;
  do {
    rule.startClear(MuurLevel, DefTroepen);
    AttTroepen[Ram] = rammen;
    AttTroepen[Scout] = scouts;
    // Between stacks every clear meets the full stack again.
    if (tussen) DefTroepen = DefBegin;
    LimietFactor = boerLimiet ? BoerderijFactor(StackGrootte, BoerderijLimiet) : 1.0;

    luck.next(GelukWaarde);
    grid.writeLuck(r, GelukWaarde);
    GelukWaarde = real::store(GelukWaarde / 100.0L + 1.0L);

    const AanvalPerKlasse aanval =
        AanvalSommen(AttTech, AttTroepen, AttGeloof, GelukWaarde, MoraalFactor);
    AttInfanterie = aanval.infanterie;
    AttCavalerie = aanval.cavalerie;
    AttTroepen[Scout] = ScoutVerlies(AttTroepen[Scout], DefTroepen[Scout], VerliesExponent);
    // An army without infantry or cavalry still meets the wall.
    AttTotaal = real::store(static_cast<long double>(AttInfanterie) + AttCavalerie);
    if (AttTotaal == 0.0) AttTotaal = 1.0;
    InfanterieAandeel = real::store(real::divide(AttInfanterie, AttTotaal));
    CavalerieAandeel = real::store(real::divide(AttCavalerie, AttTotaal));

    MuurSchade = RamSchade(AttTech[Ram], AttTroepen[Ram], MuurLevel, AanvalWaarde, AttGeloof);
    MuurInGevecht = MuurNaRammen(MuurLevel, MuurSchade);
    MuurBasis = i32::add(i32::mul(50, MuurInGevecht), 20);
    DefFactor = VerdedigingFactor(NachtFactor, MuurInGevecht, DefGeloof, LimietFactor);
    grid.writeLimitFactor(r, LimietFactor);

    DefInfanterie = real::store(
        static_cast<long double>(VerdedigingSom(DefTech, DefTroepen, VerdedigingAlgemeen)) *
        InfanterieAandeel * DefFactor);
    DefCavalerie = real::store(
        static_cast<long double>(VerdedigingSom(DefTech, DefTroepen, VerdedigingCavalerie)) *
        CavalerieAandeel * DefFactor);
    DefTotaal = real::store(static_cast<long double>(DefInfanterie) + DefCavalerie + MuurBasis);

    AttVerlies = VerliesRatio(AttTotaal, DefTotaal, VerliesExponent);
    DefVerlies = VerliesRatio(DefTotaal, AttTotaal, VerliesExponent);

    TroepenArray verliezen;
    for (int u = 1; u <= AantalEenheden; ++u) {
      verliezen[u] = roundCount(static_cast<long double>(DefTroepen[u]) * DefVerlies);
      grid.writeCount(u, r, verliezen[u]);
    }
    grid.writeCount(0, r, r);
    grid.addRow();
    for (int u = 1; u <= AantalEenheden; ++u) DefTroepen[u] = i32::sub(DefTroepen[u], verliezen[u]);

    AttTroepen[Ram] = roundCount(static_cast<long double>(AttTroepen[Ram]) * AttVerlies);
    // Only rams that fell in the battle bring the wall down; the wall before
    // the rams' damage is what falls, not the wall that fought.
    if (MuurLevel != 0 && AttTroepen[Ram] != 0) {
      if (DefTotaal > AttTotaal) {
        MuurLevel = roundCount(MuurLevel - static_cast<long double>(MuurSchade) * DefVerlies);
      } else {
        MuurLevel = roundCount(MuurLevel - (2.0L - AttVerlies) * MuurSchade);
      }
      if (MuurLevel < 0) MuurLevel = 0;
    }

    StackGrootte = BoerderijSom(tussen ? DefBegin : DefTroepen);
    AantalClears = real::store(AantalClears + 1.0L);
    grid.writeCount(13, r, MuurLevel);
    grid.writeCount(15, r, StackGrootte);
    StopWaarde = tussen ? MuurLevel : StackGrootte;
    stop = rule.afterClear(r, StopWaarde, MuurLevel, DefTroepen);
    ++r;
  } while (StopWaarde != 0 && stop == StopKind::None);
  const int laatsteClear = r - 1;

  // The attacker's losses of the last clear: every unit but the scouts by the
  // last loss ratio; the scouts keep the last scout fight's loss.
  AttTroepen[Ram] = rammen;
  for (int u = 1; u <= AantalEenheden; ++u) {
    if (u != Scout)
      AttTroepen[u] = roundCount(static_cast<long double>(AttTroepen[u]) * AttVerlies);
  }
  VerliesGrootte = BoerderijSom(AttTroepen);
  if (ClearGrootte == 0) ClearGrootte = 1;
  AantalClears =
      real::store(Afronden(2, real::divide(VerliesGrootte, ClearGrootte) + AantalClears) - 1.0L);
  setText(run.clear3, formatReal(AantalClears));
  TroepenUitlezen("Att", false, AttTroepen, AttTroepen);
  setText(run.clear2, formatInteger(VerliesGrootte));
  reportStop(*this, run.clear3, rule, stop, laatsteClear);
}

}  // namespace velmora
