// The 95 % score interval (Wilson) of a share, for the table under
// "Kansverdeling": the same steps in the same order as the desktop's table,
// so both faces print the same digits.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace velmora::web {

struct Interval {
  double low;
  double high;
};

// The interval of `count` out of `total`; all of 0 to 1 when there are no
// runs.
inline Interval wilson95(std::uint64_t count, std::uint64_t total) {
  if (total == 0) return {0, 1};
  constexpr double z = 1.959963984540054;
  const double n = static_cast<double>(total);
  const double p = static_cast<double>(count) / n;
  const double z2n = z * z / n;
  const double centre = (p + z2n / 2) / (1 + z2n);
  const double half = z * std::sqrt(p * (1 - p) / n + z2n / (4 * n)) / (1 + z2n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// The interval as a JSON array of two numbers, each with 17 significant
// digits: enough to read back as the same double.
inline std::string wilson95Json(std::uint64_t count, std::uint64_t total) {
  const Interval i = wilson95(count, total);
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "[%.17g,%.17g]", i.low, i.high);
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace velmora::web
