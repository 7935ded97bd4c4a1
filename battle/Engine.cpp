// The clears of both worlds over a BattleState. Without archers every clear
// sends the same full army in one exchange against the stack; with archers the
// army is sent afresh every clear, and a clear is a series of exchanges in
// which infantry, cavalry and archers each meet the stack's own defence
// against them, until the attacker has nothing but scouts left or the stack is
// gone.
#include "battle/Engine.h"

#include "battle/Formulas.h"
#include "battle/Luck.h"
#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"

namespace velmora {

namespace {

// The units of a count that a loss ratio takes, rounded halves to even. Most
// of the twelve counts are 0 and lose nothing.
std::int32_t verliesVan(std::int32_t aantal, double ratio) {
  return aantal == 0 ? 0 : roundCount(static_cast<Extended>(aantal) * ratio);
}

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

// The attack sums of an army. Scouts never attack, so their count (which the
// scouts' own fight changes) plays no part in what the sums are kept for.
KlasseAanval klasseAanvalVan(BattleState& s, const TroepenArray& troepen, const TechArray& tech) {
  TroepenArray aanvallers = troepen;
  aanvallers[Scout] = 0;
  return s.klasseAanval(KlasseAanvalSommen, tech, aanvallers);
}

// The value whose 0 ends the run: between stacks the wall, else the stack.
std::int32_t stopWaarde(const BattleInput& in, const BattleState& s) {
  return in.tussenStacks ? s.MuurLevel : s.StackGrootte;
}

// The farm-limit factor of the clear about to be fought.
double limietFactor(const BattleInput& in, const BattleState& s) {
  return in.metBoerderijLimiet ? BoerderijFactor(s.StackGrootte, s.BoerderijLimiet) : 1.0;
}

// GelukWaarde: told in percent, kept as a factor.
void drawLuck(BattleState& s, LuckSource& luck, ClearObserver& observer, int r) {
  const double procent = luck.draw();
  observer.luck(r, procent);
  s.GelukWaarde = GelukMultiplier(procent);
}

BattleState::RamWerk ramWerk(std::int32_t level, std::int32_t rammen, std::int32_t muur,
                             double geloof) {
  const double schade = RamSchade(level, rammen, muur, AanvalWaarde, geloof);
  return {schade, MuurNaRammen(muur, schade)};
}

// MuurSchade, MuurInGevecht, MuurBasis and DefFactor before the battle.
void wallBeforeBattle(BattleState& s) {
  const BattleState::RamWerk ram =
      s.rammen(ramWerk, s.AttTech[Ram], s.AttTroepen[Ram], s.MuurLevel, s.AttGeloof);
  s.MuurSchade = ram.schade;
  s.MuurInGevecht = ram.muurInGevecht;
  s.MuurBasis = i32::add(i32::mul(50, s.MuurInGevecht), 20);
  s.DefFactor = s.cachedDefFactor(VerdedigingFactor, s.NachtFactor, s.MuurInGevecht, s.DefGeloof,
                                  s.LimietFactor);
}

// --- Without archers -----------------------------------------------------------

void beginStandaard(const BattleInput& in, BattleState& s, ClearObserver& observer) {
  s.AttTroepen = in.att;
  s.DefTroepen = in.def;
  s.DefBegin = s.DefTroepen;  // the stack as typed
  s.AttTech = in.attTech;
  s.DefTech = in.defTech;
  s.StackGrootte = BoerderijSom(s.DefTroepen);
  s.ClearGrootte = BoerderijSom(s.AttTroepen);
  observer.armySize(s.ClearGrootte);
  observer.stackSize(s.StackGrootte);
}

void standardAttack(BattleState& s) {
  const AanvalPerKlasse aanval =
      AanvalMetFactoren(s.legerAanval, s.AttGeloof, s.GelukWaarde, s.MoraalFactor);
  s.AttInfanterie = aanval.infanterie;
  s.AttCavalerie = aanval.cavalerie;
  s.AttTroepen[Scout] = ScoutVerlies(s.AttTroepen[Scout], s.DefTroepen[Scout], s.VerliesExponent);
  // Archers add nothing here; an army without infantry or cavalry still
  // meets the wall.
  s.AttTotaal = real::store(static_cast<Extended>(s.AttInfanterie) + s.AttCavalerie);
  if (s.AttTotaal == 0.0) s.AttTotaal = 1.0;
  s.InfanterieAandeel = real::storedQuotient(s.AttInfanterie, s.AttTotaal);
  s.CavalerieAandeel = real::storedQuotient(s.AttCavalerie, s.AttTotaal);
}

// The stack's general and cavalry defence, before the factors of the clear.
std::array<double, 2> standaardSommen(const TechArray& tech, const TroepenArray& troepen) {
  return VerdedigingSommen(tech, troepen, VerdedigingAlgemeen, VerdedigingCavalerie);
}

// The stack defends against each class by that class's share of the attack.
void standaardDefence(BattleState& s) {
  const auto [algemeen, cavalerie] = s.verdedigingSommen(standaardSommen, s.DefTech, s.DefTroepen);
  s.DefInfanterie =
      real::store(static_cast<Extended>(algemeen) * s.InfanterieAandeel * s.DefFactor);
  s.DefCavalerie = real::store(static_cast<Extended>(cavalerie) * s.CavalerieAandeel * s.DefFactor);
  s.DefTotaal = real::store(static_cast<Extended>(s.DefInfanterie) + s.DefCavalerie + s.MuurBasis);
}

// Only rams that fell in the battle bring the wall down; the wall before the
// rams' damage is what falls, not the wall that fought.
void standaardWallAfterBattle(BattleState& s) {
  if (s.MuurLevel == 0 || s.AttTroepen[Ram] == 0) return;
  if (s.DefTotaal > s.AttTotaal) {
    s.MuurLevel = roundCount(s.MuurLevel - static_cast<Extended>(s.MuurSchade) * s.DefVerlies);
  } else {
    s.MuurLevel = roundCount(s.MuurLevel - (2 - Extended(s.AttVerlies)) * s.MuurSchade);
  }
  if (s.MuurLevel < 0) s.MuurLevel = 0;
}

void standaardClear(const BattleInput& in, BattleState& s, LuckSource& luck,
                    ClearObserver& observer, int r) {
  // Every clear sends the rams and scouts as typed.
  s.AttTroepen[Ram] = in.att[Ram];
  s.AttTroepen[Scout] = in.att[Scout];
  // Between stacks every clear meets the full stack again.
  if (in.tussenStacks) s.DefTroepen = s.DefBegin;
  s.LimietFactor = limietFactor(in, s);
  drawLuck(s, luck, observer, r);
  standardAttack(s);
  wallBeforeBattle(s);
  observer.limitFactor(r, s.LimietFactor);
  standaardDefence(s);
  s.AttVerlies = VerliesRatio(s.AttTotaal, s.DefTotaal, s.VerliesExponent);
  s.DefVerlies = VerliesRatio(s.DefTotaal, s.AttTotaal, s.VerliesExponent);

  TroepenArray verliezen;
  for (int u = 1; u <= AantalEenheden; ++u)
    verliezen[u] = verliesVan(s.DefTroepen[u], s.DefVerlies);
  observer.losses(r, verliezen);
  for (int u = 1; u <= AantalEenheden; ++u) {
    s.DefTroepen[u] = i32::sub(s.DefTroepen[u], verliezen[u]);
  }

  s.AttTroepen[Ram] = verliesVan(s.AttTroepen[Ram], s.AttVerlies);
  standaardWallAfterBattle(s);
  s.StackGrootte = BoerderijSom(in.tussenStacks ? s.DefBegin : s.DefTroepen);
  s.AantalClears = real::store(Extended(s.AantalClears) + 1);
  observer.wallAndStack(r, s.MuurLevel, s.StackGrootte);
}

// --- With archers -------------------------------------------------------------

void beginBoog(const BattleInput& in, BattleState& s, ClearObserver& observer) {
  s.DefTroepen = in.def;
  s.DefTech = in.defTech;
  s.StackGrootte = BoerderijSom(s.DefTroepen);
  observer.stackSize(s.StackGrootte);
}

// The wall's base defence stands against each class.
void boogDefences(BattleState& s) {
  const auto [algemeen, cavalerie, boog] = VerdedigingSommen(
      s.DefTech, s.DefTroepen, VerdedigingAlgemeen, VerdedigingCavalerieMetBoog, VerdedigingBoog);
  const auto tegen = [&s](double som) {
    return real::store(static_cast<Extended>(som) * s.DefFactor + s.MuurBasis);
  };
  s.DefInfanterie = tegen(algemeen);
  s.DefCavalerie = tegen(cavalerie);
  s.DefBoog = tegen(boog);
}

// Each class loses by its own defence against the whole attack; the stack
// loses by the three ratios weighted by the classes' attack.
void archerExchange(BattleState& s) {
  const AanvalPerKlasse aanval = AanvalMetFactoren(klasseAanvalVan(s, s.AttTroepen, s.AttTech),
                                                   s.AttGeloof, s.GelukWaarde, s.MoraalFactor);
  s.AttInfanterie = aanval.infanterie;
  s.AttCavalerie = aanval.cavalerie;
  s.AttBoog = aanval.boog;
  s.AttTotaal = real::store(static_cast<Extended>(s.AttInfanterie) + s.AttCavalerie + s.AttBoog);
  if (s.AttTotaal == 0.0) s.AttTotaal = 1.0;
  boogDefences(s);

  s.AttVerliesInfanterie = VerliesRatio(s.AttTotaal, s.DefInfanterie, s.VerliesExponent);
  s.AttVerliesCavalerie = VerliesRatio(s.AttTotaal, s.DefCavalerie, s.VerliesExponent);
  s.AttVerliesBoog = VerliesRatio(s.AttTotaal, s.DefBoog, s.VerliesExponent);
  s.DefVerliesInfanterie = VerliesRatio(s.DefInfanterie, s.AttTotaal, s.VerliesExponent);
  s.DefVerliesCavalerie = VerliesRatio(s.DefCavalerie, s.AttTotaal, s.VerliesExponent);
  s.DefVerliesBoog = VerliesRatio(s.DefBoog, s.AttTotaal, s.VerliesExponent);
  s.DefVerlies =
      real::store(real::divide(static_cast<Extended>(s.DefVerliesInfanterie) * s.AttInfanterie +
                                   static_cast<Extended>(s.DefVerliesCavalerie) * s.AttCavalerie +
                                   static_cast<Extended>(s.DefVerliesBoog) * s.AttBoog,
                               s.AttTotaal));

  for (int u = 1; u <= AantalEenheden; ++u) {
    s.DefTroepen[u] = i32::sub(s.DefTroepen[u], verliesVan(s.DefTroepen[u], s.DefVerlies));
  }
  const double perKlasse[] = {0.0, s.AttVerliesInfanterie, s.AttVerliesCavalerie, s.AttVerliesBoog};
  for (int u = 1; u <= AantalEenheden; ++u) {
    if (u == Scout) continue;
    s.AttTroepen[u] =
        i32::sub(s.AttTroepen[u], verliesVan(s.AttTroepen[u], perKlasse[EenheidKlasse[u]]));
  }
  s.AttNa = vechtendeTroepen(s.AttTroepen);
  s.DefNa = troepenSom(s.DefTroepen);
  s.RondeVlag = (s.AttNa == 0 || s.DefNa == 0) ? 0 : 1;
}

// The wall falls by the share of the stack that fell; a stack that was empty
// or wiped out lets the rams' damage count up to twice.
void boogWallAfterClear(BattleState& s) {
  if (s.DefVoor != 0 && real::divide(s.DefNa, s.DefVoor) != 1) {
    const Extended schade = real::divide(static_cast<Extended>(s.DefNa) * s.MuurSchade, s.DefVoor);
    s.MuurLevel = i32::sub(s.MuurLevel, roundCount(schade));
  } else {
    const Extended schade = (2 - real::divide(s.AttNa, s.AttVoor)) * s.MuurSchade;
    s.MuurLevel = i32::sub(s.MuurLevel, roundCount(schade));
  }
  if (s.MuurLevel < 0) s.MuurLevel = 0;
}

void boogClear(const BattleInput& in, BattleState& s, LuckSource& luck, ClearObserver& observer,
               int r) {
  s.DefVoor = 0;
  s.AttVoor = 0;
  s.RondeVlag = 2;
  s.LimietFactor = limietFactor(in, s);
  // Every clear sends the army as typed, and between stacks meets the stack
  // as typed.
  if (in.tussenStacks) s.DefTroepen = in.def;
  s.AttTroepen = in.att;
  s.AttBegin = in.att;
  s.AttTech = in.attTech;
  s.DefBegin = s.DefTroepen;
  s.AttVoor = vechtendeTroepen(s.AttTroepen);
  s.DefVoor = troepenSom(s.DefTroepen);
  s.ClearGrootte = BoerderijSom(s.AttTroepen);
  observer.armySize(s.ClearGrootte);
  // The scouts fight only each other; from here the Scout entry holds the loss.
  s.AttTroepen[Scout] = ScoutVerlies(s.AttTroepen[Scout], s.DefTroepen[Scout], s.VerliesExponent);
  wallBeforeBattle(s);
  drawLuck(s, luck, observer, r);
  while (s.RondeVlag > 0) archerExchange(s);
  s.AttNa = i32::sub(s.AttVoor, s.AttNa);
  s.DefNa = i32::sub(s.DefVoor, s.DefNa);
  if (s.AttVoor == 0) s.AttVoor = 1;
  boogWallAfterClear(s);
  s.StackGrootte = BoerderijSom(in.tussenStacks ? s.DefBegin : s.DefTroepen);

  // The row is written once the clear is over.
  TroepenArray verliezen;
  for (int u = 1; u <= AantalEenheden; ++u) {
    verliezen[u] = i32::sub(s.DefBegin[u], s.DefTroepen[u]);
  }
  observer.wallAndStack(r, s.MuurLevel, s.StackGrootte);
  observer.limitFactor(r, s.LimietFactor);
  observer.losses(r, verliezen);
  s.AantalClears = real::store(Extended(s.AantalClears) + 1);
}

// Clear3: the clears before the last plus the share of the army's farm space
// lost in the last.
void showClearsNeeded(BattleState& s, ClearObserver& observer) {
  s.AantalClears = real::store(
      Extended(Afronden(2, real::divide(s.VerliesGrootte, s.ClearGrootte) + s.AantalClears)) - 1);
  observer.clearsNeeded(s.AantalClears);
}

// The attacker's losses of the last clear: every unit but the scouts by the
// last loss ratio; the scouts keep the last scout fight's loss.
void standaardClose(const BattleInput& in, BattleState& s, ClearObserver& observer) {
  s.AttTroepen[Ram] = in.att[Ram];
  for (int u = 1; u <= AantalEenheden; ++u) {
    if (u != Scout) s.AttTroepen[u] = verliesVan(s.AttTroepen[u], s.AttVerlies);
  }
  s.VerliesGrootte = BoerderijSom(s.AttTroepen);
  if (s.ClearGrootte == 0) s.ClearGrootte = 1;
  showClearsNeeded(s, observer);
  observer.attackerLosses(s.AttTroepen);
  observer.lastClearFarmSpace(s.VerliesGrootte);
}

// The attacker's losses of the last clear, and the farm space of what is left.
void boogClose(BattleState& s, ClearObserver& observer) {
  s.AttTroepen[Scout] = i32::sub(s.AttBegin[Scout], s.AttTroepen[Scout]);
  s.VerliesGrootte = i32::sub(s.ClearGrootte, BoerderijSom(s.AttTroepen));
  // The survivors' farm space, taken before an empty army's 0 becomes 1 for
  // the division: an empty army leaves nothing.
  const std::int32_t overlevend = i32::sub(s.ClearGrootte, s.VerliesGrootte);
  if (s.ClearGrootte == 0) s.ClearGrootte = 1;
  showClearsNeeded(s, observer);
  TroepenArray verliezen;
  for (int u = 1; u <= AantalEenheden; ++u) {
    verliezen[u] = i32::sub(s.AttBegin[u], s.AttTroepen[u]);
  }
  observer.attackerLosses(verliezen);
  observer.lastClearFarmSpace(overlevend);
}

}  // namespace

Extended limietProcent(double factor) {
  return static_cast<Extended>(Afronden(4, factor)) * 100;
}

void beginRun(const BattleInput& in, BattleState& s, ClearObserver& observer) {
  s.AantalClears = 0;
  s.clears = 0;
  s.rammen = {};
  s.cachedDefFactor = {};
  // Every clear sends the army as typed: its sums, worked out once here, come
  // along with every copy of the begun state.
  s.klasseAanval = {};
  s.legerAanval = klasseAanvalVan(s, in.att, in.attTech);
  s.MuurLevel = in.muur;
  s.BoerderijLevel = in.boerderijLevel;
  s.LimietPerLevel = in.limietPerLevel;
  s.MoraalFactor = real::store(Extended(in.moraal) / 100);
  s.BoerderijLimiet = i32::mul(s.BoerderijLevel, s.LimietPerLevel);
  s.NachtFactor = in.nacht;
  s.AttGeloof = in.attGeloof;
  s.DefGeloof = in.defGeloof;
  s.VerliesExponent = in.verliesExponent;
  if (in.wereld == World::Boog) {
    beginBoog(in, s, observer);
  } else {
    beginStandaard(in, s, observer);
  }
  s.StopWaarde = stopWaarde(in, s);
  // Every copy of the begun state takes the first clear's wall work and
  // defence sums along.
  primeClearWork(in, s);
}

// Every clear meets the rams as typed, at the smithy level and faith as
// typed: only the wall and the stack's farm-limit factor differ.
void primeClearWork(const BattleInput& in, BattleState& s) {
  try {
    const BattleState::RamWerk ram =
        s.rammen(ramWerk, in.attTech[Ram], in.att[Ram], s.MuurLevel, in.attGeloof);
    s.cachedDefFactor(VerdedigingFactor, s.NachtFactor, ram.muurInGevecht, s.DefGeloof,
                      limietFactor(in, s));
    if (in.wereld != World::Boog) {
      s.verdedigingSommen(standaardSommen, s.DefTech, in.tussenStacks ? s.DefBegin : s.DefTroepen);
    }
  } catch (const HandlerError&) {
  }
}

std::int32_t fightClear(const BattleInput& in, BattleState& s, LuckSource& luck,
                        ClearObserver& observer) {
  const int r = ++s.clears;
  if (in.wereld == World::Boog) {
    boogClear(in, s, luck, observer, r);
  } else {
    standaardClear(in, s, luck, observer, r);
  }
  s.StopWaarde = stopWaarde(in, s);
  return s.StopWaarde;
}

RunOutcome runClears(const BattleInput& in, BattleState& s, LuckSource& luck,
                     ClearObserver& observer, const RunLimits& limits) {
  const bool stall = limits.stallRule && !limits.randomLuck;
  // At least one clear is fought, even against an empty stack.
  for (;;) {
    const std::int32_t muur = s.MuurLevel;
    const TroepenArray def = s.DefTroepen;
    if (fightClear(in, s, luck, observer) == 0) return {RunEnd::Ended, s.clears};
    // With a fixed luck a clear that leaves the wall and (outside Tussen
    // stacks mode) every defending count as they were will repeat forever.
    if (stall && s.MuurLevel == muur && (in.tussenStacks || s.DefTroepen == def)) {
      return {RunEnd::Stalled, s.clears};
    }
    if (s.clears >= limits.maxClears) return {RunEnd::Capped, s.clears};
  }
}

void closeRun(const BattleInput& in, BattleState& s, ClearObserver& observer) {
  if (in.wereld == World::Boog) {
    boogClose(s, observer);
  } else {
    standaardClose(in, s, observer);
  }
}

std::string stopMessage(RunEnd end, int clear, int maxClears, bool tussenStacks) {
  if (end == RunEnd::Stalled) {
    return "Clear " + formatInteger(clear) + " verandert niets meer: " +
           (tussenStacks ? "met deze aanval gaat de muur nooit omlaag."
                         : "deze aanval verslaat de stack nooit.");
  }
  return "Gestopt na " + formatInteger(maxClears) + " clears: " +
         (tussenStacks ? "de muur is nog niet omlaag." : "de stack is nog niet verslagen.");
}

}  // namespace velmora
