// What "Kansverdeling" shows of a result: the figures of `kansen 10000 1 100`
// on the window as it opens, and a result whose first clears ended no run.
#include <gtest/gtest.h>

#include <string>

#include "form/ChancesTexts.h"

namespace velmora {
namespace {

// Checks how chancesTexts turns a result into a status line, table rows, bar shares and sentences,
// and how chancesTableText joins the rows with tabs. The results are filled in by hand, so no
// battle is simulated. Entry i of perClears counts the runs that ended after i + 1 clears and meer
// those that did not end within the maximum; together they make up the request's runs.
ChancesResult defaultRun() {
  ChancesResult result;
  result.request = {10000, 1, 100};
  result.perClears = {2086, 7914};
  result.percentiles = {2, 2, 2, 2};
  result.exact1 = 211;
  result.exact2 = 1000000;
  return result;
}

TEST(ChancesTexts, OfTheWindowAsItOpens) {
  const ChancesTexts texts = chancesTexts(defaultRun());
  EXPECT_EQ(texts.status, "10000 runs, seed 1, hoogstens 100 clears per run.");
  using Row = std::array<std::string, 5>;
  ASSERT_EQ(texts.rows.size(), 3u);
  EXPECT_EQ(texts.rows[0], (Row{"1", "2086", "20,86 %", "20,86 %", "20,07 % \u2013 21,67 %"}));
  // The interval goes with the cumulative share, not the row's own: around 79,14 % it could not
  // reach 100,00 %.
  EXPECT_EQ(texts.rows[1], (Row{"2", "7914", "79,14 %", "100,00 %", "99,96 % \u2013 100,00 %"}));
  EXPECT_EQ(texts.rows[2], (Row{"> 100", "0", "0,00 %", "", ""}));
  EXPECT_EQ(texts.firstClears, 1);
  EXPECT_EQ(texts.shares, (std::vector<double>{0.2086, 0.7914}));
  EXPECT_EQ(texts.percentiles, "Percentielen (clears): p50: 2, p90: 2, p95: 2, p99: 2");
  EXPECT_EQ(texts.exact,
            "Exact, over alle 501 gelukken: 1 clear 21,1 % (211/1000); "
            "hoogstens 2 clears 100,0000 % (1000000/1000000).");
  EXPECT_EQ(chancesTableText(texts),
            "Clears\tRuns\tAandeel\tCumulatief\t95 %-interval\n"
            "1\t2086\t20,86 %\t20,86 %\t20,07 % \u2013 21,67 %\n"
            "2\t7914\t79,14 %\t100,00 %\t99,96 % \u2013 100,00 %\n"
            "> 100\t0\t0,00 %\t\t\n");
}

// No run ended after 1 or 2 clears: rows and bars start at 3; a percentile
// that no number of clears reaches reads "> MAX".
TEST(ChancesTexts, StartAtTheFirstClearsARunEndedAfter) {
  ChancesResult result;
  result.request = {40, 2, 5};
  result.perClears = {0, 0, 10, 0, 20};
  result.meer = 10;
  result.percentiles = {5, std::nullopt, std::nullopt, std::nullopt};
  const ChancesTexts texts = chancesTexts(result);
  EXPECT_EQ(texts.firstClears, 3);
  // Shares are of all 40 runs, the 10 in meer included: 10/40, 0/40, 20/40.
  EXPECT_EQ(texts.shares, (std::vector<double>{0.25, 0.0, 0.5}));
  ASSERT_EQ(texts.rows.size(), 4u);
  EXPECT_EQ(texts.rows[0][0], "3");
  EXPECT_EQ(texts.rows[1][0], "4");
  // Only leading zeros are dropped: 4 clears ended no run but keeps its row, and the cumulative
  // share stays at 10/40.
  EXPECT_EQ(texts.rows[1][3], "25,00 %");
  EXPECT_EQ(texts.rows[3][0], "> 5");
  EXPECT_EQ(texts.rows[3][2], "25,00 %");
  EXPECT_EQ(texts.percentiles, "Percentielen (clears): p50: 5, p90: > 5, p95: > 5, p99: > 5");
}

TEST(ChancesTexts, NoRunEndedLeavesOnlyTheLastRow) {
  ChancesResult result;
  result.request = {20, 1, 10};
  result.meer = 20;
  result.percentiles = {std::nullopt, std::nullopt, std::nullopt, std::nullopt};
  const ChancesTexts texts = chancesTexts(result);
  EXPECT_TRUE(texts.shares.empty());
  // With perClears left empty there is no first clear to find, and firstClears falls back to 1.
  EXPECT_EQ(texts.firstClears, 1);
  ASSERT_EQ(texts.rows.size(), 1u);
  EXPECT_EQ(texts.rows[0][0], "> 10");
  EXPECT_EQ(texts.rows[0][2], "100,00 %");
}

}  // namespace
}  // namespace velmora
