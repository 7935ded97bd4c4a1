// Spreading numbered tasks over threads so that the outcome cannot depend on
// the threads: each thread sums into its own accumulator, the caller merges
// them (sums do not care about order), and of the errors the one of the
// lowest task (and within it the lowest step) wins.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "analysis/Analysis.h"
#include "analysis/WorkerPool.h"
#include "numbers/CheckedArithmetic.h"

namespace velmora {

// An error inside a task, with the step of the task that raised it: a task
// that fights several runs in order says which one failed.
struct TaskError {
  std::uint64_t step = 0;
  HandlerError error;
};

// The share of the work done, told to the caller from the calling thread.
class ProgressMeter {
 public:
  ProgressMeter(const RunControl& control, std::uint64_t total)
      : control_(control), total_(std::max<std::uint64_t>(total, 1)) {}

  void add(std::uint64_t work) { done_.fetch_add(work, std::memory_order_relaxed); }
  void report() const {
    if (!control_.progress) return;
    const double share =
        static_cast<double>(done_.load(std::memory_order_relaxed)) / static_cast<double>(total_);
    control_.progress(std::min(share, 1.0));
  }

 private:
  const RunControl& control_;
  std::uint64_t total_;
  alignas(64) std::atomic<std::uint64_t> done_{0};  // a line of its own: every thread adds
};

unsigned threadCount(const RunControl& control);

// Runs task(local, i) for i from 0 to count - 1, in chunks of `chunk` tasks
// that the threads take in turn; `work` is what one task adds to the meter.
// A task reports an error by throwing HandlerError (step 0) or TaskError;
// tasks after the first error are skipped where they can be. Returns the
// accumulators, one per thread (fresh where a thread found no chunk left);
// `cancelled` is set when the control asked to stop (the accumulators are
// then incomplete).
template <typename Local, typename Task>
std::vector<Local> runTasks(const RunControl& control, std::uint64_t count, std::uint64_t chunk,
                            std::uint64_t work, ProgressMeter& meter, FirstError& error,
                            bool& cancelled, const Local& fresh, Task task) {
  const std::uint64_t chunks = (count + chunk - 1) / chunk;
  const unsigned threads = static_cast<unsigned>(
      std::min<std::uint64_t>(threadCount(control), std::max<std::uint64_t>(chunks, 1)));
  std::vector<Local> locals(threads, fresh);
  // Each on a cache line of its own: a thread taking a chunk must not slow the
  // others' reads of the bound.
  alignas(64) std::atomic<std::uint64_t> nextChunk{0};
  // Every task beyond this one is not needed any more: an earlier error wins.
  alignas(64) std::atomic<std::uint64_t> bound{std::numeric_limits<std::uint64_t>::max()};
  std::atomic<bool> stop{false};
  std::mutex mutex;  // guards `error` and `failure`
  std::exception_ptr failure;

  const auto worker = [&](unsigned t) {
    Local& local = locals[t];
    try {
      for (;;) {
        const std::uint64_t c = nextChunk.fetch_add(1, std::memory_order_relaxed);
        if (c >= chunks || stop.load(std::memory_order_relaxed)) return;
        const std::uint64_t begin = c * chunk;
        const std::uint64_t end = std::min(count, begin + chunk);
        // The meter hears of a chunk's work once, at its end: a shared counter
        // bumped after every short task would cost more than the task.
        std::uint64_t done = 0;
        for (std::uint64_t i = begin; i < end; ++i) {
          if (i > bound.load(std::memory_order_relaxed)) return;  // later chunks only go higher
          if (control.cancelled()) {
            stop.store(true);
            return;
          }
          FirstError raised;
          try {
            task(local, i);
          } catch (const HandlerError& e) {
            raised = {i, 0, e};
          } catch (const TaskError& e) {
            raised = {i, e.step, e.error};
          }
          if (raised.raised()) {
            const std::lock_guard lock(mutex);
            if (raised.before(error)) error = raised;
            bound.store(std::min(bound.load(), i));
            return;
          }
          done += work;
        }
        meter.add(done);
        if (t == 0) meter.report();
      }
    } catch (const RunCancelled&) {
      stop.store(true);
    } catch (...) {
      const std::lock_guard lock(mutex);
      if (!failure) failure = std::current_exception();
      stop.store(true);
    }
  };

  // Thread 0 is the caller; the others come from the pool, and one that
  // comes after the chunks are gone is not needed.
  platform::WorkerPool::run(threads, worker);
  if (failure) std::rethrow_exception(failure);
  cancelled = cancelled || control.cancelled();
  return locals;
}

}  // namespace velmora
