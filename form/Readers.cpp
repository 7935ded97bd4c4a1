// The readers: the only way the calculations take counts, levels, factors and
// luck from the window. A text that does not parse gives a fixed default and
// a number out of range is clamped, silently; only a typed real beyond the
// range of a double stops the handler.
#include <algorithm>
#include <string>

#include "battle/Luck.h"
#include "form/Form1.h"
#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"

namespace velmora {
namespace {

std::int32_t leesGetal(const Control& edit, std::int32_t standaard) {
  return parseInteger(edit.text()).value_or(standaard);
}

// A real typed with a comma, or with a dot in its first six characters.
double leesReeel(const Control& edit, double standaard) {
  const auto waarde = parseReal(PuntNaarKomma(edit.text()));
  return waarde ? real::store(*waarde) : standaard;
}

}  // namespace

void TForm1::TechInlezen(std::string_view prefix, TechArray& levels) {
  for (int n = 1; n <= AantalTechEenheden; ++n) {
    std::int32_t level = leesGetal(genummerd(prefix, n), 1);
    if (level > 3) level = 3;
    if (level < 1) level = 1;
    levels[n] = level;
  }
}

void TForm1::TroepenInLezen(std::string_view prefix, TroepenArray& troepen) {
  for (int n = 1; n <= AantalEenheden; ++n) {
    troepen[n] = std::max(leesGetal(genummerd(prefix, n), 0), 0);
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
  muur = std::clamp(leesGetal(control("Muur"), 0), 0, 20);

  boerderij = leesGetal(control("Boer"), 30);
  if (boerderij > 30) boerderij = 30;
  if (boerderij < 1) boerderij = 1;

  // Not the 1500 the field starts with: an unreadable limit means no limit to speak of.
  limiet = leesGetal(control("Limiet"), 10000);

  moraal = leesReeel(control("Moraal"), 100);
  if (moraal > 100) moraal = 100;
  if (moraal < 30) moraal = 30;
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
    geluk = leesReeel(geluk1_, 0);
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
  return GelukBegrensd(leesReeel(geluk1_, 0));
}

}  // namespace velmora
