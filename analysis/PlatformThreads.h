// Threads where the system has them. The web build has none (a page without
// cross-origin isolation cannot share memory between workers); the analysis
// then runs on the calling thread alone, with the same figures.
#pragma once

#include <algorithm>
#include <thread>

namespace velmora::platform {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool HasThreads = false;
#else
inline constexpr bool HasThreads = true;
#endif

// The threads the hardware runs at once, at least 1; 1 where the build has
// no threads.
inline unsigned hardwareThreads() {
  if constexpr (!HasThreads) return 1;
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace velmora::platform
