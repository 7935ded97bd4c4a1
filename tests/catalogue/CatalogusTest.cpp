/*
 * Checks the rules that tie the catalogue's value tables together: how smithy levels scale, which
 * units ignore them, and where the two cavalry tables part. Loops over levels and units carry most
 * of these rules, while a few fixed entries pin single figures. The tests share no state and only
 * read the tables, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "catalogue/Catalogue.h"

namespace velmora {
namespace {

TEST(Catalogus, ScoutNeverAttacksAndEdelmanIsTheSameAtEveryLevel) {
  for (int level = 1; level <= 3; ++level) {
    EXPECT_EQ(AanvalWaarde(level, Scout), 0.0);
    EXPECT_EQ(AanvalWaarde(level, Edelman), 30.0);
  }
  // The fractions matter: 2.5 and 2.8 would be lost if the table held whole numbers.
  EXPECT_EQ(AanvalWaarde(1, Ram), 2.0);
  EXPECT_EQ(AanvalWaarde(2, Ram), 2.5);
  EXPECT_EQ(AanvalWaarde(3, Ram), 2.8);
}

TEST(Catalogus, LevelThreeRowsAreStoredNotComputed) {
  EXPECT_EQ(VerdedigingCavalerie(3, Speer), 63.0);
  EXPECT_EQ(VerdedigingCavalerieMetBoog(3, Speer), 63.0);
  EXPECT_EQ(VerdedigingBoog(3, Zware), 252.0);
}

TEST(Catalogus, CavalryTablesDifferOnlyInTheZwaard) {
  const double zwaardZonderBoog[] = {25, 31.25, 35};
  const double zwaardMetBoog[] = {15, 18.75, 21};
  for (int level = 1; level <= 3; ++level) {
    EXPECT_EQ(VerdedigingCavalerie(level, Zwaard), zwaardZonderBoog[level - 1]);
    EXPECT_EQ(VerdedigingCavalerieMetBoog(level, Zwaard), zwaardMetBoog[level - 1]);
    for (int u = 1; u <= AantalEenheden; ++u) {
      // Zwaard is left out because its rows differ at every level, 25 against 15 at level 1; the
      // two checks above state them.
      if (u == Zwaard) continue;
      EXPECT_EQ(VerdedigingCavalerie(level, u), VerdedigingCavalerieMetBoog(level, u)) << u;
    }
  }
}

// Levels 2 and 3 are 1.25 and 1.4 times level 1, to the exact decimal.
TEST(Catalogus, SmithyLevelsFollowTheLevelRule) {
  for (const WaardeTabel* tabel : {&AanvalWaarde, &VerdedigingAlgemeen, &VerdedigingCavalerie,
                                   &VerdedigingCavalerieMetBoog, &VerdedigingBoog}) {
    for (int u = 1; u <= AantalTechEenheden; ++u) {
      // The product is formed in long double, and the 1e-9 margin absorbs what rounding remains.
      // For Speer against cavalry, 45 x 1.4 has to land within it of the stored 63.
      const long double basis = (*tabel)(1, u);
      EXPECT_NEAR((*tabel)(2, u), basis * 1.25L, 1e-9) << u;
      EXPECT_NEAR((*tabel)(3, u), basis * 1.4L, 1e-9) << u;
    }
    // These two lie beyond AantalTechEenheden, so the loop above never reaches them, and the 1.25
    // and 1.4 steps must not apply to them.
    for (int u : {Edelman, Ridder}) {
      EXPECT_EQ((*tabel)(1, u), (*tabel)(2, u));
      EXPECT_EQ((*tabel)(1, u), (*tabel)(3, u));
    }
  }
}

TEST(Catalogus, LevelOutsideTheSmithyCountsNothing) {
  EXPECT_EQ(AanvalWaarde(0, Bijl), 0.0);
  EXPECT_EQ(AanvalWaarde(4, Bijl), 0.0);
}

TEST(Catalogus, FarmSpaceClassesAndHeaders) {
  EXPECT_EQ(BoerderijPlaats[Edelman], 100);
  EXPECT_EQ(BoerderijPlaats[Ridder], 10);
  EXPECT_EQ(BoerderijPlaats[Zware], 6);
  EXPECT_EQ(EenheidKlasse[Ram], Infanterie);
  EXPECT_EQ(EenheidKlasse[Ridder], Cavalerie);
  EXPECT_EQ(EenheidKlasse[BeBoog], Boogschutter);
  EXPECT_EQ(KolomKoppen[0], "Clear:");
  // Column 7 is also BeBoog's unit index.
  EXPECT_EQ(KolomKoppen[7], "BB:");
  EXPECT_EQ(KolomKoppen[15], "Stack left:");
  EXPECT_EQ(KolomKoppen[16], "Boer Limiet:");
  EXPECT_EQ(BouwTijd[Kata], 2003);
}

}  // namespace
}  // namespace velmora
