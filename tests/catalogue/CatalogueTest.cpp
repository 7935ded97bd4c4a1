// The unit tables, entry by entry, against the game's published figures.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "catalogue/Catalogue.h"

namespace velmora {
namespace {

using Levels = std::array<double, 3>;  // smithy levels 1, 2, 3

// One expected row for one unit, filled by position in the Units table, so a field added or moved
// here shifts the meaning of every brace list there. The Levels arrays are zero-based: element 0
// holds smithy level 1 and element 2 level 3.
struct UnitFacts {
  const char* name;
  int unit;
  std::int32_t klasse;
  std::int32_t farmSpace;
  double buildSeconds;  // -1: none
  const char* header;
  Levels attack, defenceInfantry, defenceCavalry, defenceCavalryWithArchers, defenceArchers;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UnitFacts. With it, a failing case prints its unit's name instead of the raw bytes of the
// struct.
void PrintTo(const UnitFacts& u, std::ostream* os) {
  *os << u.name;
}

// Levels 2 and 3 are the exact decimals 1.25 and 1.4 times level 1 (63, not
// 45 x 1.4 in doubles); Edelman and Ridder are the same at every level.
const UnitFacts Units[] = {
    {"Speer",
     Speer,
     Infanterie,
     1,
     149,
     "Speer:",
     {10, 12.5, 14},
     {15, 18.75, 21},
     {45, 56.25, 63},
     {45, 56.25, 63},
     {20, 25, 28}},
    {"Zwaard",
     Zwaard,
     Infanterie,
     1,
     220,
     "Zwaard:",
     {25, 31.25, 35},
     {50, 62.5, 70},
     {25, 31.25, 35},
     {15, 18.75, 21},
     {40, 50, 56}},
    {"Bijl",
     Bijl,
     Infanterie,
     1,
     193,
     "Bijl:",
     {40, 50, 56},
     {10, 12.5, 14},
     {5, 6.25, 7},
     {5, 6.25, 7},
     {10, 12.5, 14}},
    {"Boog",
     Boog,
     Boogschutter,
     1,
     261,
     "Boog:",
     {15, 18.75, 21},
     {50, 62.5, 70},
     {40, 50, 56},
     {40, 50, 56},
     {5, 6.25, 7}},
    {"Scout",
     Scout,
     Cavalerie,
     2,
     176,
     "Scout:",
     {0, 0, 0},
     {2, 2.5, 2.8},
     {1, 1.25, 1.4},
     {1, 1.25, 1.4},
     {2, 2.5, 2.8}},
    {"Lichte",
     Lichte,
     Cavalerie,
     4,
     352,
     "LCav.:",
     {130, 162.5, 182},
     {30, 37.5, 42},
     {40, 50, 56},
     {40, 50, 56},
     {30, 37.5, 42}},
    {"BeBoog",
     BeBoog,
     Boogschutter,
     5,
     523,
     "BB:",
     {120, 150, 168},
     {40, 50, 56},
     {30, 37.5, 42},
     {30, 37.5, 42},
     {50, 62.5, 70}},
    {"Zware",
     Zware,
     Cavalerie,
     6,
     704,
     "ZCav.:",
     {150, 187.5, 210},
     {200, 250, 280},
     {80, 100, 112},
     {80, 100, 112},
     {180, 225, 252}},
    {"Ram",
     Ram,
     Infanterie,
     5,
     1336,
     "Ram:",
     {2, 2.5, 2.8},
     {20, 25, 28},
     {50, 62.5, 70},
     {50, 62.5, 70},
     {20, 25, 28}},
    {"Kata",
     Kata,
     Infanterie,
     8,
     2003,
     "Kata:",
     {100, 125, 140},
     {100, 125, 140},
     {50, 62.5, 70},
     {50, 62.5, 70},
     {100, 125, 140}},
    {"Edelman",
     Edelman,
     Infanterie,
     100,
     -1,
     "Edel:",
     {30, 30, 30},
     {100, 100, 100},
     {50, 50, 50},
     {50, 50, 50},
     {100, 100, 100}},
    {"Ridder",
     Ridder,
     Cavalerie,
     10,
     -1,
     "Ridder:",
     {150, 150, 150},
     {250, 250, 250},
     {400, 400, 400},
     {400, 400, 400},
     {150, 150, 150}},
};

// Needs no set-up of its own: the parameter carries the expected figures, and the tables under
// test are only read.
class Catalogue : public testing::TestWithParam<UnitFacts> {};

TEST_P(Catalogue, ClassFarmSpaceBuildTimeAndHeader) {
  const UnitFacts& u = GetParam();
  EXPECT_EQ(EenheidKlasse[u.unit], u.klasse);
  EXPECT_EQ(BoerderijPlaats[u.unit], u.farmSpace);
  // The sign of buildSeconds chooses the case: Kata with 2003 must have a table entry, Edelman
  // with -1 must lie past the last smithy unit.
  if (u.buildSeconds >= 0) {
    // ASSERT rather than EXPECT, because it leaves the test body before BouwTijd is indexed with a
    // unit beyond the smithy units.
    ASSERT_LE(u.unit, AantalTechEenheden);
    EXPECT_EQ(BouwTijd[u.unit], u.buildSeconds);
  } else {
    EXPECT_GT(u.unit, AantalTechEenheden);  // no build time, no smithy
  }
  // Header 0 belongs to the clear number, so a unit's index is also its column and needs no
  // offset.
  EXPECT_EQ(KolomKoppen[static_cast<std::size_t>(u.unit)], u.header);
}

TEST_P(Catalogue, ValuesAtEverySmithyLevel) {
  const UnitFacts& u = GetParam();
  // Each table is paired with the column of UnitFacts that states it. The order gives the number
  // in the failure message: "table 3" is VerdedigingCavalerieMetBoog. A new table needs a pair
  // here and a Levels field.
  const std::pair<const WaardeTabel*, const Levels*> tables[] = {
      {&AanvalWaarde, &u.attack},
      {&VerdedigingAlgemeen, &u.defenceInfantry},
      {&VerdedigingCavalerie, &u.defenceCavalry},
      {&VerdedigingCavalerieMetBoog, &u.defenceCavalryWithArchers},
      {&VerdedigingBoog, &u.defenceArchers},
  };
  for (std::size_t t = 0; t < std::size(tables); ++t) {
    for (int level = 1; level <= 3; ++level) {
      // Compared without tolerance, so the table must hold the very double the decimal literal
      // gives. For Bijl at level 3, table 0 compares AanvalWaarde(3, Bijl) with attack[2], which
      // is 56.
      EXPECT_EQ((*tables[t].first)(level, u.unit),
                (*tables[t].second)[static_cast<std::size_t>(level - 1)])
          << "table " << t << " level " << level;
    }
  }
}

// The unit's name becomes the test's suffix, so names in Units must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Units, Catalogue, testing::ValuesIn(Units),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the columns around the twelve units; the unit headers themselves are compared in the
// parameterised test above.
TEST(CatalogueHeaders, ClearUnitsWallLuckStackAndFarmLimit) {
  EXPECT_EQ(KolomKoppen[0], "Clear:");
  EXPECT_EQ(KolomKoppen[13], "Muur:");
  EXPECT_EQ(KolomKoppen[14], "Geluk:");
  EXPECT_EQ(KolomKoppen[15], "Stack left:");
  EXPECT_EQ(KolomKoppen[16], "Boer Limiet:");
}

// Levels 0 and 4 are the nearest ones outside 1 to 3. Every unit used here has nonzero values
// inside that range (Bijl attacks with 40 to 56), so a zero can't come from clamping to the
// nearest level or from reading a neighbouring entry.
TEST(CatalogueLevels, LevelOutsideTheSmithyCountsNothing) {
  EXPECT_EQ(AanvalWaarde(0, Bijl), 0.0);
  EXPECT_EQ(AanvalWaarde(4, Bijl), 0.0);
  EXPECT_EQ(VerdedigingAlgemeen(0, Speer), 0.0);
  EXPECT_EQ(VerdedigingBoog(4, Zware), 0.0);
}

}  // namespace
}  // namespace velmora
