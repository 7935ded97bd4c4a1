// The luck of the analysis: every run draws from its own SplitMix64 stream, so
// a run's lucks do not depend on which thread computes it, nor in what order.
#pragma once

#include <cstdint>

#include "analysis/Analysis.h"
#include "battle/Engine.h"
#include "numbers/SplitMix64.h"

namespace velmora {

// Run i starts at the (i+1)-th value of the master stream that starts at the
// seed. The master state only ever adds the step, so run i jumps there at once.
constexpr std::uint64_t runStart(std::uint64_t seed, std::uint64_t run) {
  return splitMixOutput(seed + (run + 1) * SplitMixStep);
}

// The luck in percent of a draw x: the top 53 bits as a fraction r in [0, 1),
// then -25.0 to 25.0 in steps of 0.1 as a random "Simuleren" draws it.
double luckOfDraw(std::uint64_t x);

// Geluk1 as a fixed-luck run reads it. The edit is read where the first
// clear reads its luck, so an error before that point in the clear comes
// first, and an edit that cannot be read fails the run there.
class FixedOrFailing final : public LuckSource {
 public:
  explicit FixedOrFailing(const TypedLuck& luck) : luck_(luck) {}
  double draw() override {
    if (luck_.error) throw *luck_.error;
    return luck_.percent;
  }

 private:
  const TypedLuck& luck_;
};

// The lucks of one run, one draw per clear.
class RunLuck final : public LuckSource {
 public:
  explicit RunLuck(std::uint64_t state) : state_(state) {}
  double draw() override { return luckOfDraw(splitMixNext(state_)); }

 private:
  std::uint64_t state_;
};

}  // namespace velmora
