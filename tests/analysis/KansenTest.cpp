// kansen: the distribution of the clears needed over random-luck runs, and
// the exact chances of 1 and of at most 2 clears.
#include <cmath>

#include "AnalyseVenster.h"
#include "analysis/Analysis.h"
#include "analysis/Generator.h"

namespace velmora::test {
namespace {

using Kansen = AnalyseVenster;

TEST_F(Kansen, TheWorkedFigureOfTheDefaultWindow) {
  const auto uit = kansen(invoer(), {10000, 1, 100});
  ASSERT_TRUE(uit);
  EXPECT_EQ(uit->perClears, (std::vector<std::uint64_t>{2086, 7914}));
  EXPECT_EQ(uit->meer, 0u);
  for (const auto& p : uit->percentielen) EXPECT_EQ(p, 2);
  EXPECT_EQ(uit->exact1, 211);
  EXPECT_EQ(uit->exact2, 1000000);
}

// A run of the analysis is the clear loop of "Simuleren": at a fixed luck it
// ends after as many clears as the window's grid shows rows of clears.
TEST_F(Kansen, AFixedLuckRunEndsWhereSimulerenEnds) {
  struct Geval {
    const char* geluk;
    const char* bijlen;
    bool boog;
  };
  for (const Geval g :
       {Geval{"0", "6000", false}, Geval{"-25", "6000", false}, Geval{"25", "3000", false},
        Geval{"0", "6000", true}, Geval{"-12,3", "2500", true}}) {
    SCOPED_TRACE(std::string(g.geluk) + " " + g.bijlen + (g.boog ? " boog" : ""));
    vink("CheckBox4", g.boog);
    zet("Geluk1", g.geluk);
    zet("Att3", g.bijlen);
    const BattleInput input = invoer();
    BattleState begun;
    ClearObserver niemand;
    beginRun(input, begun, niemand);
    FixedLuck luck(form.typedLuck());
    const int clears = clearsUntilEnd(input, begun, luck, MaxAnalyseClears, {});
    ASSERT_TRUE(form.click(form.control(g.boog ? "Button1" : "Button2")).empty());
    // The grid holds the header row, a row per clear and the empty row after.
    EXPECT_EQ(clears, form.control("StringGrid1").grid()->rowCount() - 2);
  }
}

TEST_F(Kansen, TheSameForAnyNumberOfThreads) {
  zet("Att6", "0");
  zet("Att3", "5000");  // four to six clears, spread out by luck
  vink("CheckBox2");    // and the farm limit
  const BattleInput input = invoer();
  const KansenVraag vraag{3000, 42, 5};  // some runs do not end within 5
  RunControl een;
  een.threads = 1;
  const auto verwacht = kansen(input, vraag, een);
  ASSERT_TRUE(verwacht);
  EXPECT_GT(verwacht->meer, 0u);
  EXPECT_GT(verwacht->perClears.size(), 2u);
  for (unsigned threads : {2u, 3u, 8u}) {
    RunControl control;
    control.threads = threads;
    const auto uit = kansen(input, vraag, control);
    ASSERT_TRUE(uit);
    EXPECT_EQ(uit->perClears, verwacht->perClears) << threads;
    EXPECT_EQ(uit->meer, verwacht->meer) << threads;
    EXPECT_EQ(uit->percentielen, verwacht->percentielen) << threads;
    EXPECT_EQ(uit->exact1, verwacht->exact1) << threads;
    EXPECT_EQ(uit->exact2, verwacht->exact2) << threads;
  }
}

// The sampled share of runs that end after one clear estimates the exact
// chance; with a fixed seed this cannot flake.
TEST_F(Kansen, TheSampledOneClearShareLiesNearTheExactChance) {
  struct Geval {
    const char* naam;
    const char* bijlen;
    bool boog;
    bool limiet;
  };
  for (const Geval g :
       {Geval{"standaard", "6500", false, false}, Geval{"meer bijlen", "7600", false, false},
        Geval{"boog", "7000", true, false}, Geval{"boerderijlimiet", "9000", false, true}}) {
    SCOPED_TRACE(g.naam);
    vink("CheckBox4", g.boog);
    vink("CheckBox2", g.limiet);
    zet("Att3", g.bijlen);
    const std::uint32_t runs = 20000;
    const auto uit = kansen(invoer(), {runs, 99, 3});
    ASSERT_TRUE(uit);
    const double p = static_cast<double>(uit->exact1) / 1000;
    EXPECT_GT(p, 0.0);
    EXPECT_LT(p, 1.0);
    const double gezien =
        uit->perClears.empty() ? 0.0 : static_cast<double>(uit->perClears[0]) / runs;
    EXPECT_LE(std::abs(gezien - p), 4 * std::sqrt(p * (1 - p) / runs)) << gezien << " vs " << p;
  }
}

TEST_F(Kansen, PercentilesCountRunsThatEndedWithinKClears) {
  zet("Att3", "3000");
  const auto uit = kansen(invoer(), {1000, 5, 4});
  ASSERT_TRUE(uit);
  std::uint64_t binnen = 0, totaal = uit->meer;
  for (auto c : uit->perClears) totaal += c;
  EXPECT_EQ(totaal, 1000u);
  for (std::size_t q = 0; q < KansenPercentielen.size(); ++q) {
    binnen = 0;
    std::optional<int> kleinste;
    for (std::size_t k = 0; k < uit->perClears.size() && !kleinste; ++k) {
      binnen += uit->perClears[k];
      if (binnen * 100 >= static_cast<std::uint64_t>(KansenPercentielen[q]) * 1000) {
        kleinste = static_cast<int>(k) + 1;
      }
    }
    EXPECT_EQ(uit->percentielen[q], kleinste) << KansenPercentielen[q];
  }
}

// On the window as it opens the two runs of seed 5 end after 1 and after 2
// clears: one run of two is 50 percent exactly, which reaches p50.
TEST_F(Kansen, APercentileReachedExactlyIsReached) {
  const auto uit = kansen(invoer(), {2, 5, 100});
  ASSERT_TRUE(uit);
  ASSERT_EQ(uit->perClears, (std::vector<std::uint64_t>{1, 1}));
  EXPECT_EQ(uit->percentielen[0], 1);
  for (std::size_t q = 1; q < KansenPercentielen.size(); ++q) EXPECT_EQ(uit->percentielen[q], 2);
}

TEST_F(Kansen, ChangesNothingInTheWindow) {
  vink("CheckBox7");  // random luck: "Simuleren" would write Geluk1
  const std::string voor = dump();
  const auto uit = script(form, "kansen 2000 3 50\nnodig Att3 1\nnodig Att3 2 50 200 4\n");
  EXPECT_EQ(uit.status, 0);
  EXPECT_EQ(dump(), voor);
}

TEST_F(Kansen, CancelStopsAndLeavesTheWindowAsItWas) {
  zet("Att3", "100");  // never ends: every run goes to MAX
  const std::string voor = dump();
  std::atomic<bool> stop{false};
  RunControl control;
  control.cancel = &stop;
  int meldingen = 0;
  control.progress = [&](double) {
    if (++meldingen == 2) stop = true;
  };
  EXPECT_FALSE(kansen(invoer(), {100000, 1, 3000}, control));
  EXPECT_EQ(meldingen, 2);
  EXPECT_EQ(dump(), voor);
  // A flag set before the start stops it before any run.
  EXPECT_FALSE(nodig(invoer(), NodigVraag{}, control));
}

TEST_F(Kansen, ProgressGoesUpToAllDone) {
  double laatste = -1;
  bool oplopend = true;
  RunControl control;
  control.threads = 1;
  control.progress = [&](double share) {
    oplopend = oplopend && share >= laatste;
    laatste = share;
  };
  ASSERT_TRUE(kansen(invoer(), {5000, 1, 10}, control));
  EXPECT_TRUE(oplopend);
  EXPECT_DOUBLE_EQ(laatste, 1.0);
}

}  // namespace
}  // namespace velmora::test
