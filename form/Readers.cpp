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

// Drops asTyped, so a calculation cannot tell a default or clamped number from a typed one;
// readHint reports that instead.
std::int32_t readInteger(const Control& edit, const IntegerRule& rule) {
  return rule.read(edit.text()).value;
}

double readReal(const Control& edit, const RealRule& rule) {
  return rule.read(edit.text()).value;
}

}  // namespace

// Fills levels from index 1, matching the numbers in the control names; index 0 is not written. A
// typed 5 becomes 3, and an empty text gives 1.
void TForm1::TechInlezen(std::string_view prefix, TechArray& levels) {
  for (int n = 1; n <= AantalTechEenheden; ++n) {
    levels[n] = readInteger(numbered(prefix, n), TechRule);
  }
}

// Same numbering from 1 as TechInlezen. A typed -4 becomes 0, while a large count passes
// unclamped.
void TForm1::TroepenInLezen(std::string_view prefix, TroepenArray& troepen) {
  for (int n = 1; n <= AantalEenheden; ++n) {
    troepen[n] = readInteger(numbered(prefix, n), TroepenRule);
  }
}

// Writes to the fields numbered after the typed ones, so the counts TroepenInLezen reads stay as
// they are. With `verschil` set it shows eerste minus tweede: 100 and 30 give 70.
void TForm1::TroepenUitlezen(std::string_view prefix, bool verschil, const TroepenArray& eerste,
                             const TroepenArray& tweede) {
  for (int u = 1; u <= AantalEenheden; ++u) {
    const std::int32_t waarde = verschil ? i32::sub(eerste[u], tweede[u]) : eerste[u];
    setText(numbered(prefix, u + AantalEenheden), formatInteger(waarde));
  }
}

// Only the morale is a real, so only its text can raise the overflow error; a typed 20 is raised
// to 30.
void TForm1::MiscInLezen(std::int32_t& muur, std::int32_t& boerderij, std::int32_t& limiet,
                         double& moraal) {
  muur = readInteger(control("Muur"), MuurRule);
  boerderij = readInteger(control("Boer"), BoerRule);
  limiet = readInteger(control("Limiet"), LimietRule);
  moraal = readReal(control("Moraal"), MoraalRule);
}

void TForm1::InstellingenFactoren(std::int32_t& nacht, double& attGeloof, double& defGeloof,
                                  double& exponent) {
  exponent = control("CheckBox3").checked() ? 1.6 : 1.5;
  attGeloof = control("CheckBox9").checked() ? 1.0 : 0.5;
  defGeloof = control("CheckBox10").checked() ? 1.0 : 0.5;
  nacht = control("CheckBox1").checked() ? 2 : 1;
}

// A ticked box takes one new draw on each call and overwrites the field, so a later typedLuck
// reads the drawn number back from its text.
void TForm1::GelukFactor(double& geluk) {
  if (randomGeluk_.checked()) {
    geluk = GelukUitTrekking(drawRandom());
    // The field shows the luck of the last clear.
    setText(geluk1_, formatReal(geluk));
  } else {
    geluk = readReal(geluk1_, GelukRule);
  }
  geluk = GelukBegrensd(geluk);
}

World TForm1::shownWorld() const {
  return findControl("CheckBox4")->checked() ? World::Boog : World::Standaard;
}

// Takes the troops from the window too; the overload below lets a caller supply its own counts
// with the other settings as shown.
BattleInput TForm1::readBattleInput(World wereld) {
  TroepenArray att, def;
  TroepenInLezen("Att", att);
  TroepenInLezen("Def", def);
  return readBattleInput(wereld, att, def);
}

// Luck is not read here: it comes from GelukFactor or typedLuck. The farm level and limit are read
// even with CheckBox2 off, and the flag travels along with them.
BattleInput TForm1::readBattleInput(World wereld, const TroepenArray& att,
                                    const TroepenArray& def) {
  BattleInput in;
  in.wereld = wereld;
  MiscInLezen(in.muur, in.boerderijLevel, in.limietPerLevel, in.moraal);
  InstellingenFactoren(in.nacht, in.attGeloof, in.defGeloof, in.verliesExponent);
  in.tussenStacks = control("CheckBox12").checked();
  in.metBoerderijLimiet = control("CheckBox2").checked();
  in.att = att;
  in.def = def;
  TechInlezen("TechAtt", in.attTech);
  TechInlezen("TechDef", in.defTech);
  return in;
}

// Reads the field whatever the random switch says and draws nothing, so repeated calls on an
// unchanged field start from the same text.
double TForm1::typedLuck() {
  return GelukBegrensd(readReal(geluk1_, GelukRule));
}

}  // namespace velmora
