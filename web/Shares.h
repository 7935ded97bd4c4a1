// The 95 % score interval of a share, for the page's table under
// "Kansverdeling".
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "analysis/ShareInterval.h"

namespace velmora::web {

// The interval as a JSON array of two numbers, each with 17 significant
// digits: enough to read back as the same double.
inline std::string wilson95Json(std::uint64_t count, std::uint64_t total) {
  const ShareInterval i = wilson95(count, total);
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "[%.17g,%.17g]", i.low, i.high);
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace velmora::web
