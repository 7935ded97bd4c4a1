// The parts of an analysis as the page's workers hand them on: a worker
// writes its part as a short text, the page gathers the texts unread and the
// window model reads them back to add them up. Counts are decimal; an error
// comes last, with its place in the analysis' order and its message.
//
//   chances part:  EXACT1 EXACT2 N (K COUNT){N} [! TASK STEP KIND MESSAGE]
//   tries part:    ENDED [! TASK STEP KIND MESSAGE]
//   best part:     - | INDEX CLEARS VERLIES PLAATS AANTALCLEARS (hexadecimal, exact)
//                  [! TASK STEP KIND MESSAGE]
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Analysis.h"

namespace velmora::web {

std::string chancesPartText(const ChancesPart& part);
// None when the text is not one chancesPartText wrote for `max` clears.
std::optional<ChancesPart> chancesPartFromText(std::string_view text, int max);

std::string triesPartText(const TriesPart& part);
std::optional<TriesPart> triesPartFromText(std::string_view text);

std::string bestPartText(const BestArmyPart& part);
std::optional<BestArmyPart> bestPartFromText(std::string_view text);

// The texts of several parts, as the page joins them: separated by NUL,
// which no part's text holds.
std::vector<std::string_view> splitParts(std::string_view joined);

}  // namespace velmora::web
