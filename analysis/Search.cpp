// The search of nodig and verdediging, one try at a time.
#include "analysis/Analysis.h"

namespace velmora {

std::int32_t CountSearch::next() const {
  switch (phase) {
    case Phase::Zero:
      return 0;
    case Phase::Halving:
      // Halving the distance rather than the sum keeps the midpoint within 32 bits for large
      // bounds. With hi - lo above 1 it lies strictly between them, so each try narrows the range.
      return lo + (hi - lo) / 2;
    default:
      return hi;
  }
}

void CountSearch::feed(bool did, const Growth& grow) {
  if (over()) return;
  ++tries;
  switch (phase) {
    case Phase::Zero:
      if (did) {
        phase = Phase::Found;
        hi = 0;
      } else {
        phase = Phase::Doubling;
        hi = 1;
      }
      return;
    case Phase::Doubling:
      if (did) {
        // From here lo failed and hi did: with 4 and 8 the next try is 6, and a failure there
        // leaves 6 and 8, then 7.
        phase = hi - lo > 1 ? Phase::Halving : Phase::Found;
      } else if (const std::optional<std::int32_t> grown = grow(hi)) {
        lo = hi;
        hi = *grown;
      } else {
        phase = Phase::NotFound;
      }
      return;
    case Phase::Halving:
      (did ? hi : lo) = next();
      if (hi - lo <= 1) phase = Phase::Found;
      return;
    default:
      return;
  }
}

std::optional<std::int32_t> CountSearch::answer() const {
  if (phase == Phase::Found) return hi;
  return std::nullopt;
}

}  // namespace velmora
