// "Troepen invullen": the defence build-up of one village, times the number
// of defence villages, becomes the defender's Speer, Zwaard, Boog and Zware.
#include <array>

#include "form/Form1.h"
#include "form/TypedReal.h"
#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"

namespace velmora {

namespace {

// The build-up fields DefOp1..DefOp4 fill these defender's fields.
constexpr std::array<int, 4> DoelEenheid{Speer, Zwaard, Boog, Zware};

}  // namespace

void TForm1::Button3Click() {
  std::array<std::int32_t, 4> opbouw{};
  for (int n = 1; n <= 4; ++n) {
    opbouw[static_cast<std::size_t>(n - 1)] = parseIntegerStrict(control("DefOp", n).text());
  }
  // Farm space of the build-up: Speer, Zwaard and Boog take 1, the Zware 6.
  std::int32_t plaats =
      i32::add(i32::add(opbouw[0], opbouw[1]), i32::add(opbouw[2], i32::mul(6, opbouw[3])));

  if (control("CheckBox2").checked()) {
    LimietPerLevel = parseIntegerStrict(control("Limiet").text());
    BoerderijLevel = parseIntegerStrict(control("Boer").text());
    BoerderijLimiet = i32::mul(BoerderijLevel, LimietPerLevel);
    // The share of the stack that the farm limit covers; outside (0, 1] it
    // covers the whole stack.
    double aandeel = real::store(Extended(getypteReeel(control("BoerPerc"), 100.0)) / 100);
    if (aandeel > 1.0 || aandeel <= 0.0) aandeel = 1.0;
    const double stackPlaats = real::store(real::divide(BoerderijLimiet, aandeel));
    // An empty build-up counts as one village's worth of the farm limit.
    if (plaats == 0) plaats = BoerderijLimiet;
    AantalDorpen = Afronden(1, real::divide(stackPlaats, plaats));
    setText(control("AantalDorp"), formatReal(AantalDorpen));
  } else {
    AantalDorpen = getypteReeel(control("AantalDorp"), 1.0);
  }

  std::array<std::int32_t, 4> totaal{};
  for (std::size_t i = 0; i < opbouw.size(); ++i) {
    totaal[i] = roundCount(static_cast<Extended>(opbouw[i]) * AantalDorpen);
  }
  for (std::size_t i = 0; i < totaal.size(); ++i) {
    setText(control("Def", DoelEenheid[i]), formatInteger(totaal[i]));
  }
}

}  // namespace velmora
