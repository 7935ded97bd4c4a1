/*
 * Turns the counts of a finished chances run into display texts and bar heights, and joins the
 * table into text with tabs. One pass over the counts builds the rows and the bars together, so
 * both start at the same number of clears.
 */
#include "form/ChancesTexts.h"

#include <cstddef>
#include <cstdint>

#include "analysis/ShareInterval.h"
#include "numbers/NumberText.h"

namespace velmora {

std::string percentText(double share, int decimals) {
  return formatFixed(share * 100, decimals) + " %";
}

ChancesTexts chancesTexts(const ChancesResult& result) {
  const ChancesRequest& request = result.request;
  const auto runs = static_cast<double>(request.runs);
  ChancesTexts texts;
  texts.status = std::to_string(request.runs) + " runs, seed " + std::to_string(request.seed) +
                 ", hoogstens " + std::to_string(request.max) + " clears per run.";

  // Index k stands for k + 1 clears. Counts of 0, 0, 30 and 70 give first = 2, so the first row
  // and bar are for 3 clears.
  const std::vector<std::uint64_t>& per = result.perClears;
  std::size_t first = 0;  // the leading counts of 0 get no row and no bar
  while (first < per.size() && per[first] == 0) ++first;
  texts.firstClears = static_cast<int>(first) + 1;
  std::uint64_t within = 0;
  for (std::size_t k = 0; k < per.size(); ++k) {
    within += per[k];
    if (k < first) continue;
    // The interval belongs to the cumulative share, not to the share of this row alone.
    const ShareInterval interval = wilson95(within, request.runs);
    texts.rows.push_back({std::to_string(k + 1), std::to_string(per[k]),
                          percentText(static_cast<double>(per[k]) / runs),
                          percentText(static_cast<double>(within) / runs),
                          percentText(interval.low) + " \u2013 " + percentText(interval.high)});
    texts.shares.push_back(static_cast<double>(per[k]) / runs);
  }
  texts.rows.push_back({"> " + std::to_string(request.max), std::to_string(result.meer),
                        percentText(static_cast<double>(result.meer) / runs), "", ""});

  texts.percentiles = "Percentielen (clears): ";
  for (std::size_t q = 0; q < ChancesPercentiles.size(); ++q) {
    if (q > 0) texts.percentiles += ", ";
    const std::optional<int>& p = result.percentiles[q];
    // An empty percentile is shown as lying beyond the most clears of a run.
    texts.percentiles += "p" + std::to_string(ChancesPercentiles[q]) + ": " +
                         (p ? std::to_string(*p) : "> " + std::to_string(request.max));
  }
  // The decimals fit the denominators: one run in 1000 is 0.1 % and one in 1000000 is 0.0001 %, so
  // no count is lost in rounding.
  texts.exact = "Exact, over alle 501 gelukken: 1 clear " +
                percentText(static_cast<double>(result.exact1) / 1000, 1) + " (" +
                std::to_string(result.exact1) + "/1000); hoogstens 2 clears " +
                percentText(static_cast<double>(result.exact2) / 1000000, 4) + " (" +
                std::to_string(result.exact2) + "/1000000).";
  return texts;
}

std::string chancesTableText(const ChancesTexts& texts) {
  std::string text;
  // The parameter is generic because the heads are string views and the rows hold strings.
  const auto line = [&text](const auto& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) text += '\t';
      text += cells[c];
    }
    text += '\n';
  };
  line(ChancesColumns);
  for (const auto& row : texts.rows) line(row);
  return text;
}

}  // namespace velmora
