// The readers: the only way the calculations take counts, levels, factors and
// luck from the window. A text that does not parse gives a fixed default and
// a number out of range is clamped, silently; only a typed real beyond the
// range of a double stops the handler.
#include <algorithm>
#include <string>

#include "battle/Luck.h"
#include "form/Form1.h"
#include "form/ReadRules.h"
#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"

namespace velmora {
namespace {

std::int32_t leesGetal(const Control& edit, const GetalRegel& regel) {
  return regel.lees(edit.text()).waarde;
}

double leesReeel(const Control& edit, const ReeelRegel& regel) {
  return regel.lees(edit.text()).waarde;
}

}  // namespace

void TForm1::TechInlezen(std::string_view prefix, TechArray& levels) {
  for (int n = 1; n <= AantalTechEenheden; ++n) {
    levels[n] = leesGetal(genummerd(prefix, n), TechRegel);
  }
}

void TForm1::TroepenInLezen(std::string_view prefix, TroepenArray& troepen) {
  for (int n = 1; n <= AantalEenheden; ++n) {
    troepen[n] = leesGetal(genummerd(prefix, n), TroepenRegel);
  }
}

void TForm1::TroepenUitlezen(std::string_view prefix, bool verschil, const TroepenArray& eerste,
                             const TroepenArray& tweede) {
  for (int u = 1; u <= AantalEenheden; ++u) {
    const std::int32_t waarde = verschil ? i32::sub(eerste[u], tweede[u]) : eerste[u];
    setText(genummerd(prefix, u + AantalEenheden), formatInteger(waarde));
  }
}

void TForm1::MiscInLezen(std::int32_t& muur, std::int32_t& boerderij, std::int32_t& limiet,
                         double& moraal) {
  muur = leesGetal(control("Muur"), MuurRegel);
  boerderij = leesGetal(control("Boer"), BoerRegel);
  limiet = leesGetal(control("Limiet"), LimietRegel);
  moraal = leesReeel(control("Moraal"), MoraalRegel);
}

void TForm1::InstellingenFactoren(std::int32_t& nacht, double& attGeloof, double& defGeloof,
                                  double& exponent) {
  exponent = control("CheckBox3").checked() ? 1.6 : 1.5;
  attGeloof = control("CheckBox9").checked() ? 1.0 : 0.5;
  defGeloof = control("CheckBox10").checked() ? 1.0 : 0.5;
  nacht = control("CheckBox1").checked() ? 2 : 1;
}

void TForm1::GelukFactor(double& geluk) {
  if (randomGeluk_.checked()) {
    geluk = GelukUitTrekking(drawRandom());
    // The field shows the luck of the last clear.
    setText(geluk1_, formatReal(geluk));
  } else {
    geluk = leesReeel(geluk1_, GelukRegel);
  }
  geluk = GelukBegrensd(geluk);
}

World TForm1::shownWorld() const {
  return findControl("CheckBox4")->checked() ? World::Boog : World::Standaard;
}

BattleInput TForm1::readBattleInput(World wereld) {
  BattleInput in;
  in.wereld = wereld;
  MiscInLezen(in.muur, in.boerderijLevel, in.limietPerLevel, in.moraal);
  InstellingenFactoren(in.nacht, in.attGeloof, in.defGeloof, in.verliesExponent);
  in.tussenStacks = control("CheckBox12").checked();
  in.boerderijLimiet = control("CheckBox2").checked();
  TroepenInLezen("Att", in.att);
  TroepenInLezen("Def", in.def);
  TechInlezen("TechAtt", in.attTech);
  TechInlezen("TechDef", in.defTech);
  return in;
}

double TForm1::typedLuck() {
  return GelukBegrensd(leesReeel(geluk1_, GelukRegel));
}

}  // namespace velmora
