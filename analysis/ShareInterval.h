// The 95 % score interval (Wilson) of a share, as the tables under
// "Kansverdeling" show it: one formula for every face, so all print the same
// digits.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora {

struct ShareInterval {
  double low;
  double high;
};

// The interval of `count` out of `total`; all of 0 to 1 when there are no
// runs.
inline ShareInterval wilson95(std::uint64_t count, std::uint64_t total) {
  if (total == 0) return {0, 1};
  constexpr double z = 1.959963984540054;
  const double n = static_cast<double>(total);
  const double p = static_cast<double>(count) / n;
  const double z2n = z * z / n;
  const double centre = (p + z2n / 2) / (1 + z2n);
  const double half = z * std::sqrt(p * (1 - p) / n + z2n / (4 * n)) / (1 + z2n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

}  // namespace velmora
