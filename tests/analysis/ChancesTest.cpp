// kansen: the distribution of the clears needed over random-luck runs, and
// the exact chances of 1 and of at most 2 clears.
#include <cmath>

#include "analysis/Analysis.h"
#include "analysis/Generator.h"
#include "tests/analysis/AnalysisTest.h"

namespace velmora::test {
namespace {

using Kansen = AnalysisTest;

TEST_F(Kansen, TheWorkedFigureOfTheDefaultWindow) {
  const auto result = kansen(readInput(), {10000, 1, 100});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->perClears, (std::vector<std::uint64_t>{2086, 7914}));
  EXPECT_EQ(result->meer, 0u);
  for (const auto& p : result->percentiles) EXPECT_EQ(p, 2);
  EXPECT_EQ(result->exact1, 211);
  EXPECT_EQ(result->exact2, 1000000);
}

// A run of the analysis is the clear loop of "Simuleren": at a fixed luck it
// ends after as many clears as the window's grid shows rows of clears.
TEST_F(Kansen, AFixedLuckRunEndsWhereSimulerenEnds) {
  struct Case {
    const char* luck;
    const char* bijlen;
    bool boog;
  };
  for (const Case g :
       {Case{"0", "6000", false}, Case{"-25", "6000", false}, Case{"25", "3000", false},
        Case{"0", "6000", true}, Case{"-12,3", "2500", true}}) {
    SCOPED_TRACE(std::string(g.luck) + " " + g.bijlen + (g.boog ? " boog" : ""));
    tick("CheckBox4", g.boog);
    type("Geluk1", g.luck);
    type("Att3", g.bijlen);
    const BattleInput input = readInput();
    const BattleState begun = begunRun(input);
    FixedLuck luck(form.typedLuck());
    const int clears = clearsUntilEnd(input, begun, luck, MaxAnalysisClears, {});
    ASSERT_TRUE(form.click(form.control(g.boog ? "Button1" : "Button2")).empty());
    // The grid holds the header row, a row per clear and the empty row after.
    EXPECT_EQ(clears, form.control("StringGrid1").grid()->rowCount() - 2);
  }
}

TEST_F(Kansen, TheSameForAnyNumberOfThreads) {
  type("Att6", "0");
  type("Att3", "5000");  // four to six clears, spread out by luck
  tick("CheckBox2");     // and the farm limit
  const BattleInput input = readInput();
  const ChancesRequest request{3000, 42, 5};  // some runs do not end within 5
  RunControl oneThread;
  oneThread.threads = 1;
  const auto expected = kansen(input, request, oneThread);
  ASSERT_TRUE(expected);
  EXPECT_GT(expected->meer, 0u);
  EXPECT_GT(expected->perClears.size(), 2u);
  for (unsigned threads : {2u, 3u, 8u}) {
    RunControl control;
    control.threads = threads;
    const auto result = kansen(input, request, control);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->perClears, expected->perClears) << threads;
    EXPECT_EQ(result->meer, expected->meer) << threads;
    EXPECT_EQ(result->percentiles, expected->percentiles) << threads;
    EXPECT_EQ(result->exact1, expected->exact1) << threads;
    EXPECT_EQ(result->exact2, expected->exact2) << threads;
  }
}

// The sampled share of runs that end after one clear estimates the exact
// chance; with a fixed seed this cannot flake.
TEST_F(Kansen, TheSampledOneClearShareLiesNearTheExactChance) {
  struct Case {
    const char* name;
    const char* bijlen;
    bool boog;
    bool limiet;
  };
  for (const Case g :
       {Case{"standaard", "6500", false, false}, Case{"meer bijlen", "7600", false, false},
        Case{"boog", "7000", true, false}, Case{"boerderijlimiet", "9000", false, true}}) {
    SCOPED_TRACE(g.name);
    tick("CheckBox4", g.boog);
    tick("CheckBox2", g.limiet);
    type("Att3", g.bijlen);
    const std::uint32_t runs = 20000;
    const auto result = kansen(readInput(), {runs, 99, 3});
    ASSERT_TRUE(result);
    const double p = static_cast<double>(result->exact1) / 1000;
    EXPECT_GT(p, 0.0);
    EXPECT_LT(p, 1.0);
    const double seen =
        result->perClears.empty() ? 0.0 : static_cast<double>(result->perClears[0]) / runs;
    EXPECT_LE(std::abs(seen - p), 4 * std::sqrt(p * (1 - p) / runs)) << seen << " vs " << p;
  }
}

TEST_F(Kansen, PercentilesCountRunsThatEndedWithinKClears) {
  type("Att3", "3000");
  const auto result = kansen(readInput(), {1000, 5, 4});
  ASSERT_TRUE(result);
  std::uint64_t within = 0, total = result->meer;
  for (auto c : result->perClears) total += c;
  EXPECT_EQ(total, 1000u);
  for (std::size_t q = 0; q < ChancesPercentiles.size(); ++q) {
    within = 0;
    std::optional<int> smallest;
    for (std::size_t k = 0; k < result->perClears.size() && !smallest; ++k) {
      within += result->perClears[k];
      if (within * 100 >= static_cast<std::uint64_t>(ChancesPercentiles[q]) * 1000) {
        smallest = static_cast<int>(k) + 1;
      }
    }
    EXPECT_EQ(result->percentiles[q], smallest) << ChancesPercentiles[q];
  }
}

// On the window as it opens the two runs of seed 5 end after 1 and after 2
// clears: one run of two is 50 percent exactly, which reaches p50.
TEST_F(Kansen, APercentileReachedExactlyIsReached) {
  const auto result = kansen(readInput(), {2, 5, 100});
  ASSERT_TRUE(result);
  ASSERT_EQ(result->perClears, (std::vector<std::uint64_t>{1, 1}));
  EXPECT_EQ(result->percentiles[0], 1);
  for (std::size_t q = 1; q < ChancesPercentiles.size(); ++q) EXPECT_EQ(result->percentiles[q], 2);
}

TEST_F(Kansen, ChangesNothingInTheWindow) {
  tick("CheckBox7");  // random luck: "Simuleren" would write Geluk1
  const std::string before = dump();
  const auto result = script(form, "kansen 2000 3 50\nnodig Att3 1\nnodig Att3 2 50 200 4\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(dump(), before);
}

TEST_F(Kansen, CancelStopsAndLeavesTheWindowAsItWas) {
  // About one Speer a clear: every run goes to MAX. Two threads take chunks
  // of runs, the calling one reporting after each of its own: the other
  // could never do all the rest before it has reported twice. (With runs of
  // two or three clears and a dozen threads, the others could take every
  // chunk before the calling thread took its first, and nothing reported.)
  type({{"Att3", "100"}, {"Att6", "0"}, {"Att9", "0"}, {"Def1", "1000000"}, {"Def8", "0"}});
  const std::string before = dump();
  std::atomic<bool> stop{false};
  RunControl control;
  control.threads = 2;
  control.cancel = &stop;
  int reports = 0;
  control.progress = [&](double) {
    if (++reports == 2) stop = true;
  };
  EXPECT_FALSE(kansen(readInput(), {100000, 1, 50}, control));
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(dump(), before);
  // A flag set before the start stops it before any run.
  EXPECT_FALSE(nodig(readInput(), ArmyNeededRequest{}, control));
}

TEST_F(Kansen, ProgressGoesUpToAllDone) {
  double last = -1;
  bool rising = true;
  RunControl control;
  control.threads = 1;
  control.progress = [&](double share) {
    rising = rising && share >= last;
    last = share;
  };
  ASSERT_TRUE(kansen(readInput(), {5000, 1, 10}, control));
  EXPECT_TRUE(rising);
  EXPECT_DOUBLE_EQ(last, 1.0);
}

}  // namespace
}  // namespace velmora::test
