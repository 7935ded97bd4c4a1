// A window fed extreme inputs, and what must hold whatever they are: the
// edits no handler writes keep their texts, the troop readers never give a
// negative count, and farm figures are 32-bit sums that wrap.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/battle/VensterTest.h"

namespace velmora::test {

// The low 32 bits of a sum, as the game keeps it.
inline std::int32_t wrap32(std::int64_t x) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(x)));
}

// Farm space of counts by unit index, summed the way the game does: in 32
// bits that wrap.
inline std::int32_t boerderij(const std::vector<std::int64_t>& aantallen) {
  std::uint32_t som = 0;
  for (int u = 1; u <= AantalEenheden; ++u) {
    som += static_cast<std::uint32_t>(aantallen[static_cast<std::size_t>(u)]) *
           static_cast<std::uint32_t>(BoerderijPlaats[u]);
  }
  return static_cast<std::int32_t>(som);
}

using Velden = std::vector<std::pair<const char*, const char*>>;
using Rij = std::vector<std::string>;

class Extreem : public Venster {
 protected:
  using Teksten = std::map<std::string, std::string>;

  void zet(const Velden& velden) {
    for (auto [naam, waarde] : velden) Venster::zet(naam, waarde);
  }
  using Venster::zet;

  Teksten edits() {
    Teksten teksten;
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
      const Control& c = form.controlAt(i);
      if (c.kind() == ControlKind::Edit) teksten[c.name()] = c.text();
    }
    return teksten;
  }

  // What "Simuleren" writes: the farm figures, the clears, the loss row, and
  // with random luck the luck of the last clear.
  std::set<std::string> simulatieSchrijft() {
    std::set<std::string> namen{"Clear1", "Clear2", "Clear3", "Stack1"};
    for (int n = 13; n <= 24; ++n) namen.insert("Att" + std::to_string(n));
    if (form.control("CheckBox7").checked()) namen.insert("Geluk1");
    return namen;
  }
  // What "Troepen invullen" writes.
  std::set<std::string> vullerSchrijft() {
    std::set<std::string> namen{"Def1", "Def2", "Def4", "Def8"};
    if (form.control("CheckBox2").checked()) namen.insert("AantalDorp");
    return namen;
  }

  void verwachtOngewijzigd(const Teksten& voor, const std::set<std::string>& geschreven) {
    for (const auto& [naam, tekst] : edits()) {
      if (!geschreven.count(naam)) {
        EXPECT_EQ(tekst, voor.at(naam)) << naam;
      }
    }
  }

  void verwachtLezersNietNegatief() {
    TroepenArray att, def;
    form.TroepenInLezen("Att", att);
    form.TroepenInLezen("Def", def);
    for (int u = 1; u <= AantalEenheden; ++u) {
      EXPECT_GE(att[u], 0) << "Att" << u;
      EXPECT_GE(def[u], 0) << "Def" << u;
    }
  }
};

}  // namespace velmora::test
