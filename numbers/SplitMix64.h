// SplitMix64: a state that steps by a fixed odd constant, and an output
// function that spreads every bit of the state over the whole word, so
// neighbouring seeds (a clock, a run counter) give unrelated values. Plain
// unsigned arithmetic: it wraps the same on every platform.
#pragma once

#include <cstdint>

namespace velmora {

inline constexpr std::uint64_t SplitMixStep = 0x9E3779B97F4A7C15ull;

// The output function for a state that has just been stepped.
constexpr std::uint64_t splitMixOutput(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t splitMixNext(std::uint64_t& state) {
  state += SplitMixStep;
  return splitMixOutput(state);
}

// The first value of the stream that starts at x.
constexpr std::uint64_t splitMix(std::uint64_t x) {
  return splitMixOutput(x + SplitMixStep);
}

}  // namespace velmora
