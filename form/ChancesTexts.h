// What "Kansverdeling" shows of a result, as texts ready to draw: the line
// under the buttons, the table (its column heads and rows), the chart's bars,
// the percentiles and the exact line. The desktop dialog and the page draw
// these; neither works a figure out itself.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Analysis.h"

namespace velmora {

inline constexpr std::array<std::string_view, 5> ChancesColumns{"Clears", "Runs", "Aandeel",
                                                                "Cumulatief", "95 %-interval"};

struct ChancesTexts {
  std::string status;  // "10000 runs, seed 1, hoogstens 100 clears per run."
  // One row per number of clears after which runs ended, from the first that
  // occurred, then the runs that did not end ("> MAX").
  std::vector<std::array<std::string, ChancesColumns.size()>> rows;
  int firstClears = 1;         // the clears of the first row and the first bar
  std::vector<double> shares;  // the bars from firstClears on: a share of the runs each
  std::string percentiles;     // "Percentielen (clears): p50: 2, p90: 2, …"
  std::string exact;           // "Exact, over alle 501 gelukken: …"
};

ChancesTexts chancesTexts(const ChancesResult& result);

// The table as Ctrl+C copies it: the column heads, then every row, cells
// separated by TAB, each line ended by a line break.
std::string chancesTableText(const ChancesTexts& texts);

// A share (0 to 1) as a percentage with `decimals` decimals: "20,86 %".
std::string percentText(double share, int decimals = 2);

}  // namespace velmora
