// The two planning tools on the window: the build-time table, refreshed at
// the start of every simulation, and "Troepen invullen".
#include "form/Form1.h"
#include "form/ReadRules.h"
#include "numbers/NumberText.h"
#include "planning/BuildTimes.h"
#include "planning/DefenceFiller.h"

namespace velmora {

void TForm1::BouwTijdenBerekenen() {
  TroepenArray att{}, def{};
  TroepenInLezen("Att", att);
  TroepenInLezen("Def", def);
  showBuildTimes(att, def);
}

void TForm1::showBuildTimes(const TroepenArray& att, const TroepenArray& def) {
  const double dorpen = DorpenRule.read(control("AantalDorp").text()).value;
  const double snelheid = SnelheidRule.read(control("Snelheid").text()).value;
  // Every figure is known before the first cell changes, so a figure that
  // cannot be worked out leaves the table as it was.
  const BouwTijden b = BouwTijdenVan(att, def, dorpen, snelheid);

  StringGrid& tabel = *control("StringGrid2").grid();
  tabel.setCell(1, 0, "Kazerne:");
  tabel.setCell(2, 0, "Stal:");
  tabel.setCell(3, 0, "Werkplaats:");
  tabel.setCell(0, 1, "Clear:");
  tabel.setCell(0, 2, "Stack:");
  for (int kolom = 1; kolom <= 3; ++kolom) {
    tabel.setCell(kolom, 1, formatReal(b.dagen[static_cast<std::size_t>(kolom - 1)]));
    tabel.setCell(kolom, 2, formatReal(b.dagen[static_cast<std::size_t>(kolom + 2)]));
  }
}

void TForm1::Button3Click() {
  // Every strict read comes before the first write.
  Opbouw opbouw{};
  for (int n = 1; n <= 4; ++n) {
    opbouw[static_cast<std::size_t>(n - 1)] = parseIntegerStrict(control("DefOp", n).text());
  }
  const std::int32_t plaats = OpbouwPlaats(opbouw);

  double aantalDorpen = 0;
  if (control("CheckBox2").checked()) {
    const std::int32_t limietPerLevel = parseIntegerStrict(control("Limiet").text());
    const std::int32_t boerderijLevel = parseIntegerStrict(control("Boer").text());
    const std::int32_t boerderijLimiet = i32::mul(boerderijLevel, limietPerLevel);
    aantalDorpen = DorpenVoorLimiet(boerderijLimiet,
                                    BoerPercRule.read(control("BoerPerc").text()).value, plaats);
    setText(control("AantalDorp"), formatReal(aantalDorpen));
  } else {
    aantalDorpen = DorpenRule.read(control("AantalDorp").text()).value;
  }

  const Opbouw totaal = OpbouwTotaal(opbouw, aantalDorpen);
  for (std::size_t i = 0; i < totaal.size(); ++i) {
    setText(control("Def", OpbouwEenheden[i]), formatInteger(totaal[i]));
  }
}

}  // namespace velmora
