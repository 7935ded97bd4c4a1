// Threads where the system has them. The web build has none (a page without
// cross-origin isolation cannot share memory between workers), and the C++
// library of its toolchain lacks std::jthread; the analysis then runs on the
// calling thread alone, with the same figures.
#pragma once

#include <algorithm>
#include <thread>
#include <utility>
#include <version>

namespace velmora::platform {

#if defined(__cpp_lib_jthread)
using JoiningThread = std::jthread;
#else
// A thread that is joined when it goes out of scope, as std::jthread is.
class JoiningThread {
 public:
  template <typename Function, typename... Args>
  explicit JoiningThread(Function&& function, Args&&... args)
      : thread_(std::forward<Function>(function), std::forward<Args>(args)...) {}
  JoiningThread(JoiningThread&&) noexcept = default;
  JoiningThread& operator=(JoiningThread&&) = delete;
  ~JoiningThread() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};
#endif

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
