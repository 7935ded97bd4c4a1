// A build-time table that cannot be computed stops the simulation before
// either grid or any output edit changes.
#include <gtest/gtest.h>

#include "tests/battle/VensterTest.h"

namespace velmora::test {
namespace {

using Rij = std::vector<std::string>;

// One way to spoil the build-time table: after a good run, tekst is typed into veld and the next
// run must report exactly fout.
struct FoutGeval {
  const char* naam;
  std::vector<std::pair<const char*, const char*>> vooraf;  // before both runs
  const char* veld;
  const char* tekst;
  const char* fout;
};
// gtest finds this by argument-dependent lookup, so a failing case prints its name.
void PrintTo(const FoutGeval& geval, std::ostream* os) {
  *os << geval.naam;
}

class BouwTijdFout : public Venster,
                     public ::testing::WithParamInterface<std::tuple<FoutGeval, bool>> {
 protected:
  Errors simuleerIn(bool metBoog) { return metBoog ? simuleerMetBoog() : simuleer(); }
  // The twelve loss edits and six named ones, 18 texts in all. AantalDorp and Snelheid are among
  // them, so a text such as 1E-20 must also stay as typed.
  Rij uitvoer() {
    Rij teksten = verliezen();
    for (const char* naam : {"Clear1", "Clear2", "Clear3", "Stack1", "AantalDorp", "Snelheid"}) {
      teksten.push_back(tekst(naam));
    }
    return teksten;
  }
};

TEST_P(BouwTijdFout, StopsTheRunWithBothGridsUnchanged) {
  const auto& [geval, metBoog] = GetParam();
  for (auto [naam, waarde] : geval.vooraf) zet(naam, waarde);
  // The baseline run has to succeed, or there would be no filled grids to compare with.
  ASSERT_TRUE(simuleerIn(metBoog).empty());
  const Rij uitslagVoor = cellen(uitslag());
  const Rij tijdenVoor = cellen(bouwTijden());

  // A different army too, so that a run that went on would show.
  zet("Att3", "7000");
  zet(geval.veld, geval.tekst);
  // Taken after the typing, unlike the grid copies: the case edits AantalDorp or Snelheid, and an
  // earlier copy would differ by that text alone.
  const Rij uitvoerVoor = uitvoer();
  EXPECT_EQ(simuleerIn(metBoog), Errors{geval.fout});

  EXPECT_EQ(cellen(uitslag()), uitslagVoor);
  EXPECT_EQ(cellen(bouwTijden()), tijdenVoor);
  EXPECT_EQ(uitvoer(), uitvoerVoor);
}

// Dividing a nonzero time by 0 gives "division by zero", but with Def1 at 0 the time is 0 too, and
// 0 / 0 is an "invalid operation". 1E400 lies beyond the largest double, about 1.8E308, hence the
// overflow.
const FoutGeval FoutGevallen[] = {
    {"SpeedZero", {}, "Snelheid", "0", "Floating point division by zero."},
    {"SpeedRoundsToZero", {}, "Snelheid", "0,004", "Floating point division by zero."},
    {"NoVillages", {}, "AantalDorp", "0", "Floating point division by zero."},
    {"NoVillagesNoSpeer", {{"Def1", "0"}}, "AantalDorp", "0", "Invalid floating point operation."},
    {"SpeedBeyondRounding", {}, "Snelheid", "1E30", "Invalid floating point operation."},
    {"DaysBeyondRounding", {}, "AantalDorp", "1E-20", "Invalid floating point operation."},
    {"SpeedBeyondDouble", {}, "Snelheid", "1E400", "Floating point overflow."},
};

// Seven cases in two worlds make 14 tests. The suffix keeps their names apart, since gtest refuses
// duplicates.
INSTANTIATE_TEST_SUITE_P(Runs, BouwTijdFout,
                         ::testing::Combine(::testing::ValuesIn(FoutGevallen), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).naam) +
                                  (std::get<1>(info.param) ? "WithArchers" : "");
                         });

}  // namespace
}  // namespace velmora::test
