// "Simuleren" in the world with archers: the army is sent afresh every clear,
// and a clear is a series of exchanges in which infantry, cavalry and archers
// each meet the stack's own defence against them, until the attacker has
// nothing but scouts left or the stack is gone.
#include "app/Form1.h"
#include "battle/ClearVerloop.h"
#include "battle/Formules.h"
#include "input/Getallen.h"
#include "input/Reken.h"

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

}  // namespace

void TForm1::Button1Click() {
  RunControls run(*this);
  ResultsGrid grid(run.grid);
  startRun(*this, grid);

  TroepenInLezen("Def", DefTroepen);
  TechInlezen("TechDef", DefTech);
  StackGrootte = BoerderijSom(DefTroepen);
  setText(run.stack1, formatInteger(StackGrootte));

  // Every clear reads the army (and, between stacks, the stack) as typed; the
  // edits cannot change while the run computes, so they are read once.
  const TroepenArray defGetypt = DefTroepen;
  TroepenArray attGetypt;
  TechArray techGetypt;
  TroepenInLezen("Att", attGetypt);
  TechInlezen("TechAtt", techGetypt);
  const std::string clearGrootteTekst = formatInteger(BoerderijSom(attGetypt));

  const bool tussen = run.tussenStacks.checked();
  const bool boerLimiet = run.boerLimiet.checked();
  ClearLuck luck(*this, run.randomLuck);
  StopRule rule(luck.random(), tussen);

  StopWaarde = tussen ? MuurLevel : StackGrootte;
  int r = 1;
  StopKind stop = StopKind::None;
  do {
    rule.startClear(MuurLevel, DefTroepen);
    DefVoor = 0;
    AttVoor = 0;
    RondeVlag = 2;
    LimietFactor = boerLimiet ? BoerderijFactor(StackGrootte, BoerderijLimiet) : 1.0;
    if (tussen) DefTroepen = defGetypt;
    AttTroepen = attGetypt;
    AttBegin = attGetypt;
    AttTech = techGetypt;
    DefBegin = DefTroepen;
    AttVoor = vechtendeTroepen(AttTroepen);
    DefVoor = troepenSom(DefTroepen);
    ClearGrootte = BoerderijSom(AttTroepen);
    setText(run.clear1, clearGrootteTekst);

    // The scouts fight only each other; from here the Scout entry holds the loss.
    AttTroepen[Scout] = ScoutVerlies(AttTroepen[Scout], DefTroepen[Scout], VerliesExponent);
    MuurSchade = RamSchade(AttTech[Ram], AttTroepen[Ram], MuurLevel, AanvalWaarde, AttGeloof);
    MuurInGevecht = MuurNaRammen(MuurLevel, MuurSchade);
    MuurBasis = i32::add(i32::mul(50, MuurInGevecht), 20);
    DefFactor = VerdedigingFactor(NachtFactor, MuurInGevecht, DefGeloof, LimietFactor);

    luck.next(GelukWaarde);
    grid.writeLuck(r, GelukWaarde);
    GelukWaarde = real::store(GelukWaarde / 100.0L + 1.0L);

    while (RondeVlag > 0) {
      const AanvalPerKlasse aanval =
          AanvalSommen(AttTech, AttTroepen, AttGeloof, GelukWaarde, MoraalFactor);
      AttInfanterie = aanval.infanterie;
      AttCavalerie = aanval.cavalerie;
      AttBoog = aanval.boog;
      AttTotaal = real::store(static_cast<long double>(AttInfanterie) + AttCavalerie + AttBoog);
      if (AttTotaal == 0.0) AttTotaal = 1.0;

      // The wall's base defence stands against each class.
      const auto verdediging = [&](const WaardeTabel& tabel) {
        return real::store(static_cast<long double>(VerdedigingSom(DefTech, DefTroepen, tabel)) *
                               DefFactor +
                           MuurBasis);
      };
      DefInfanterie = verdediging(VerdedigingAlgemeen);
      DefCavalerie = verdediging(VerdedigingCavalerieMetBoog);
      DefBoog = verdediging(VerdedigingBoog);

      // The whole attack, not the class's own, is set against each defence.
      AttVerliesInfanterie = VerliesRatio(AttTotaal, DefInfanterie, VerliesExponent);
      AttVerliesCavalerie = VerliesRatio(AttTotaal, DefCavalerie, VerliesExponent);
      AttVerliesBoog = VerliesRatio(AttTotaal, DefBoog, VerliesExponent);
      DefVerliesInfanterie = VerliesRatio(DefInfanterie, AttTotaal, VerliesExponent);
      DefVerliesCavalerie = VerliesRatio(DefCavalerie, AttTotaal, VerliesExponent);
      DefVerliesBoog = VerliesRatio(DefBoog, AttTotaal, VerliesExponent);
      DefVerlies = real::store(
          real::divide(static_cast<long double>(DefVerliesInfanterie) * AttInfanterie +
                           static_cast<long double>(DefVerliesCavalerie) * AttCavalerie +
                           static_cast<long double>(DefVerliesBoog) * AttBoog,
                       AttTotaal));

      for (int u = 1; u <= AantalEenheden; ++u) {
        DefTroepen[u] = i32::sub(DefTroepen[u],
                                 roundCount(static_cast<long double>(DefTroepen[u]) * DefVerlies));
      }
      const double attVerliesPerKlasse[] = {0.0, AttVerliesInfanterie, AttVerliesCavalerie,
                                            AttVerliesBoog};
      for (int u = 1; u <= AantalEenheden; ++u) {
        if (u == Scout) continue;
        const double ratio = attVerliesPerKlasse[EenheidKlasse[u]];
        AttTroepen[u] =
            i32::sub(AttTroepen[u], roundCount(static_cast<long double>(AttTroepen[u]) * ratio));
      }
      AttNa = vechtendeTroepen(AttTroepen);
      DefNa = troepenSom(DefTroepen);
      RondeVlag = (AttNa == 0 || DefNa == 0) ? 0 : 1;
    }

    AttNa = i32::sub(AttVoor, AttNa);
    DefNa = i32::sub(DefVoor, DefNa);
    if (AttVoor == 0) AttVoor = 1;
    // The wall falls by the share of the stack that fell; a stack that was
    // empty or wiped out lets the rams' damage count up to twice.
    if (DefVoor != 0 && real::divide(DefNa, DefVoor) != 1.0L) {
      MuurLevel =
          i32::sub(MuurLevel,
                   roundCount(real::divide(static_cast<long double>(DefNa) * MuurSchade, DefVoor)));
    } else {
      MuurLevel =
          i32::sub(MuurLevel, roundCount((2.0L - real::divide(AttNa, AttVoor)) * MuurSchade));
    }
    if (MuurLevel < 0) MuurLevel = 0;
    StackGrootte = BoerderijSom(tussen ? DefBegin : DefTroepen);
    StopWaarde = tussen ? MuurLevel : StackGrootte;

    for (int u = 1; u <= AantalEenheden; ++u) {
      grid.writeCount(u, r, i32::sub(DefBegin[u], DefTroepen[u]));
    }
    grid.writeCount(13, r, MuurLevel);
    grid.writeCount(15, r, StackGrootte);
    grid.writeLimitFactor(r, LimietFactor);
    grid.writeCount(0, r, r);
    grid.addRow();
    AantalClears = real::store(AantalClears + 1.0L);
    stop = rule.afterClear(r, StopWaarde, MuurLevel, DefTroepen);
    ++r;
  } while (StopWaarde != 0 && stop == StopKind::None);
  const int laatsteClear = r - 1;

  AttTroepen[Scout] = i32::sub(AttBegin[Scout], AttTroepen[Scout]);
  VerliesGrootte = i32::sub(ClearGrootte, BoerderijSom(AttTroepen));
  // The survivors' farm space, taken before an empty army's 0 becomes 1 for
  // the division: an empty army leaves nothing.
  const std::int32_t overlevend = i32::sub(ClearGrootte, VerliesGrootte);
  if (ClearGrootte == 0) ClearGrootte = 1;
  AantalClears =
      real::store(Afronden(2, real::divide(VerliesGrootte, ClearGrootte) + AantalClears) - 1.0L);
  setText(run.clear3, formatReal(AantalClears));
  TroepenUitlezen("Att", true, AttBegin, AttTroepen);
  setText(run.clear2, formatInteger(overlevend));
  reportStop(*this, run.clear3, rule, stop, laatsteClear);
}

}  // namespace velmora
