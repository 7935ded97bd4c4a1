// The six world switches. A setting that is switched off hides its inputs and
// writes the neutral value into them, so the calculations never test the
// switch again. The archer and knight switches keep the unit columns packed
// from the left with no gap, and the farm column right of the last one.
#include <array>
#include <initializer_list>
#include <string_view>

#include "form/Form1.h"

namespace velmora {
namespace {

constexpr int KolomAfstand = 102;  // pixels from one unit column to the next

// Columns that move with the archer switch (Boog and BeBoog themselves stand
// at their archer places and never move; Ridder follows Edelman).
constexpr std::array<int, 5> BewegendeEenheden{Scout, Lichte, Zware, Ram, Kata};

constexpr std::array<std::string_view, 8> BoerderijLimietControls{
    "Limiet", "Boer", "BoerPerc", "Label26", "Label27", "Label42", "Label43", "CheckBox12"};

constexpr std::array<std::string_view, 13> BoogControls{
    "Att4",   "Att7",  "Att16", "Att19",   "Def4",    "Def7",   "DefOp3",
    "Label3", "Att25", "Def25", "Label15", "Label40", "Button1"};

constexpr std::array<std::string_view, 5> BoerderijKolom{"Label28", "Clear1", "Clear2", "Label33",
                                                         "Stack1"};

constexpr std::array<std::string_view, 5> RidderKolom{"Att12", "Att24", "Def12", "Att32", "Def32"};

constexpr std::array<std::string_view, 4> BoogTechControls{"TechAtt4", "TechAtt7", "TechDef4",
                                                           "TechDef7"};

// The slot of a unit column counted from 0 at the left: without archers the
// Boog and BeBoog columns leave no gap.
int slot(int eenheid, bool boog) {
  int plaats = eenheid - 1;
  if (!boog) plaats -= (eenheid > Boog) + (eenheid > BeBoog);
  return plaats;
}

// Slots 0 to 2 never move; from Bijl (slot 2) on the columns stand one pitch apart.
int offset(int eenheid, bool boog) {
  return (slot(eenheid, boog) - 2) * KolomAfstand;
}

// The caption labels of units 5, 6 use number N + 21, of units 8 to 12 N + 20.
int labelNummer(int eenheid) {
  return eenheid + (eenheid <= Lichte ? 21 : 20);
}

void show(TForm1& form, std::string_view naam, bool zichtbaar) {
  form.setVisible(form.control(naam), zichtbaar);
}

void placeLeft(TForm1& form, std::string_view naam, int left) {
  form.setLeft(form.control(naam), left);
}

int leftOf(TForm1& form, std::string_view naam) {
  return form.control(naam).left();
}

void plaatsBoerderijKolom(TForm1& form, int left) {
  for (std::string_view naam : BoerderijKolom) placeLeft(form, naam, left);
}

void plaatsRidderKolom(TForm1& form, int left) {
  for (std::string_view naam : RidderKolom) placeLeft(form, naam, left);
}

// Shows or hides the four archer tech edits and places the tech edits of the
// moving columns; the archer ones show only with archers and smithy both on.
void plaatsTech(TForm1& form, bool boogEnSmederij) {
  for (std::string_view naam : BoogTechControls) show(form, naam, boogEnSmederij);
  const int basis = leftOf(form, "TechAtt3");
  for (int eenheid : BewegendeEenheden) {
    const int x = basis + offset(eenheid, boogEnSmederij);
    form.setLeft(form.control("TechAtt", eenheid), x);
    form.setLeft(form.control("TechDef", eenheid), x);
  }
}

bool ticked(TForm1& form, std::string_view naam) {
  return form.control(naam).checked();
}

}  // namespace

void TForm1::CheckBox2Click() {
  const bool aan = ticked(*this, "CheckBox2");
  for (std::string_view naam : BoerderijLimietControls) show(*this, naam, aan);
  if (!aan) setText(control("BoerPerc"), "100");
}

void TForm1::CheckBox4Click() {
  const bool boog = ticked(*this, "CheckBox4");

  for (std::string_view naam : BoogControls) show(*this, naam, boog);
  show(*this, "Button2", !boog);
  if (!boog) {
    for (std::string_view naam : {"DefOp3", "Att4", "Att7", "Def4", "Def7"}) {
      setText(control(naam), "0");
    }
  }

  const int att3 = leftOf(*this, "Att3");
  for (int eenheid : BewegendeEenheden) {
    const int x = att3 + offset(eenheid, boog);
    setLeft(control("Att", eenheid), x);
    setLeft(control("Def", eenheid), x);
    setLeft(control("Att", eenheid + 12), x);
    setLeft(control("Att", labelNummer(eenheid)), x);
    setLeft(control("Def", labelNummer(eenheid)), x);
  }

  const int edelman = offset(Edelman, boog);
  placeLeft(*this, "Att11", att3 + edelman);
  placeLeft(*this, "Att23", att3 + edelman);
  placeLeft(*this, "Def11", leftOf(*this, "Def3") + edelman);
  placeLeft(*this, "Att31", leftOf(*this, "Bijl") + edelman);
  placeLeft(*this, "Def31", leftOf(*this, "Bijl") + edelman);

  const int att11 = leftOf(*this, "Att11");
  plaatsBoerderijKolom(*this, att11 + KolomAfstand);
  // With archers the "Zware:" row of the defence build-up drops below "Boog:".
  const int rijen = boog ? 2 : 1;
  setTop(control("DefOp4"), control("DefOp2").top() + rijen * 30);
  setTop(control("Label41"), control("Label39").top() + rijen * 30);

  if (ticked(*this, "CheckBox6")) {
    plaatsRidderKolom(*this, att11 + KolomAfstand);
    plaatsBoerderijKolom(*this, att11 + 2 * KolomAfstand);
  }

  plaatsTech(*this, boog && ticked(*this, "CheckBox5"));
}

void TForm1::CheckBox5Click() {
  const bool smederij = ticked(*this, "CheckBox5");
  for (int eenheid = 1; eenheid <= AantalTechEenheden; ++eenheid) {
    for (std::string_view kant : {"TechAtt", "TechDef"}) {
      Control& tech = control(kant, eenheid);
      setVisible(tech, smederij);
      if (!smederij) setText(tech, "1");
    }
  }

  const bool boogEnSmederij = smederij && ticked(*this, "CheckBox4");
  plaatsTech(*this, boogEnSmederij);
  if (!boogEnSmederij) {
    for (std::string_view naam : BoogTechControls) setText(control(naam), "1");
  }
}

void TForm1::CheckBox6Click() {
  const bool ridder = ticked(*this, "CheckBox6");
  for (std::string_view naam : RidderKolom) show(*this, naam, ridder);
  const int att11 = leftOf(*this, "Att11");
  if (ridder) {
    plaatsRidderKolom(*this, att11 + KolomAfstand);
    plaatsBoerderijKolom(*this, att11 + 2 * KolomAfstand);
  } else {
    setText(control("Att12"), "0");
    setText(control("Def12"), "0");
    plaatsBoerderijKolom(*this, att11 + KolomAfstand);
  }
}

void TForm1::CheckBox8Click() {
  show(*this, "Memo1", ticked(*this, "CheckBox8"));
}

void TForm1::CheckBox11Click() {
  const bool kerken = ticked(*this, "CheckBox11");
  for (std::string_view naam : {"CheckBox9", "CheckBox10"}) {
    Control& gelovig = control(naam);
    setVisible(gelovig, kerken);
    // Without churches every village counts as faithful.
    if (!kerken) setChecked(gelovig, true);
  }
}

}  // namespace velmora
