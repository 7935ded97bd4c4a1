// The luck of the analysis: every run draws from its own SplitMix64 stream, so
// a run's lucks do not depend on which thread computes it, nor in what order.
#pragma once

#include <cstdint>

#include "battle/Engine.h"

namespace velmora {

inline constexpr std::uint64_t SplitMixStap = 0x9E3779B97F4A7C15ull;

// The output function of SplitMix64 for a state that has just been stepped.
constexpr std::uint64_t splitMixUit(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t splitMixNext(std::uint64_t& state) {
  state += SplitMixStap;
  return splitMixUit(state);
}

// Run i starts at the (i+1)-th value of the master stream that starts at the
// seed. The master state only ever adds the step, so run i jumps there at once.
constexpr std::uint64_t runStart(std::uint64_t seed, std::uint64_t run) {
  return splitMixUit(seed + (run + 1) * SplitMixStap);
}

// The luck in percent of a draw x: the top 53 bits as a fraction r in [0, 1),
// then -25.0 to 25.0 in steps of 0.1 as a random "Simuleren" draws it.
double luckOfDraw(std::uint64_t x);

// The lucks of one run, one draw per clear.
class RunLuck final : public LuckSource {
 public:
  explicit RunLuck(std::uint64_t state) : state_(state) {}
  double draw() override { return luckOfDraw(splitMixNext(state_)); }

 private:
  std::uint64_t state_;
};

}  // namespace velmora
