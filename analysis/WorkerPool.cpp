#include "analysis/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "analysis/PlatformThreads.h"

namespace velmora::platform {
namespace {

// One call of run, on its caller's stack: its parts, the next one a thread
// may take, and how many of the taken ones are still running.
struct Job {
  WorkerPool::Part part = nullptr;
  void* context = nullptr;
  unsigned parts = 0;
  unsigned next = 1;  // part 0 is the caller's
  // Changed under the pool's lock only; read without it while the caller
  // waits for the last part.
  std::atomic<unsigned> running{0};
  bool callerAsleep = false;
  std::condition_variable finished;
};

// The tries of a search follow each other within a fraction of a
// millisecond: a thread that looks for work a little longer before it
// sleeps is still awake for the next try, where waking it would cost about
// as much as the try.
constexpr auto Spin = std::chrono::microseconds(200);

template <typename Ready>
void spinBriefly(Ready ready) {
  const auto until = std::chrono::steady_clock::now() + Spin;
  while (!ready() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
}

class Pool {
 public:
  void run(unsigned parts, WorkerPool::Part part, void* context) {
    Job job;
    job.part = part;
    job.context = context;
    job.parts = parts;
    offer(job);
    part(context, 0);
    {
      const std::lock_guard lock(mutex_);
      withdraw(job);
    }
    spinBriefly([&] { return job.running.load(std::memory_order_relaxed) == 0; });
    // Taking the lock also waits for the thread that ran the last part to
    // let go of the job: it counts its part off under the lock.
    std::unique_lock lock(mutex_);
    job.callerAsleep = true;
    job.finished.wait(lock, [&] { return job.running.load(std::memory_order_relaxed) == 0; });
  }

 private:
  // The job's parts beside those of the other callers; threads are started
  // while fewer are free than there are parts to take. Where the system
  // refuses a thread the parts that are left wait for the threads there
  // are, or for the caller's withdraw: the job finishes either way.
  void offer(Job& job) {
    unsigned wake = 0;
    {
      const std::lock_guard lock(mutex_);
      open_.push_back(&job);
      untaken_.store(untaken_.load(std::memory_order_relaxed) + job.parts - 1,
                     std::memory_order_relaxed);
      while (free_ < untaken_.load(std::memory_order_relaxed)) {
        try {
          std::thread([this] { serve(); }).detach();
        } catch (const std::system_error&) {
          break;
        }
        ++free_;
      }
      wake = std::min(asleep_, job.parts - 1);
    }
    for (unsigned i = 0; i < wake; ++i) work_.notify_one();
  }

  // The parts of a job that no thread has taken yet are dropped.
  void withdraw(Job& job) {
    if (job.next == job.parts) return;
    open_.erase(std::find(open_.begin(), open_.end(), &job));
    untaken_.store(untaken_.load(std::memory_order_relaxed) - (job.parts - job.next),
                   std::memory_order_relaxed);
    job.next = job.parts;
  }

  void serve() {
    std::unique_lock lock(mutex_, std::defer_lock);
    for (;;) {
      spinBriefly([&] { return untaken_.load(std::memory_order_relaxed) != 0; });
      lock.lock();
      ++asleep_;
      work_.wait(lock, [&] { return !open_.empty(); });
      --asleep_;
      Job& job = *open_.back();
      const unsigned p = job.next++;
      if (job.next == job.parts) open_.pop_back();
      untaken_.store(untaken_.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
      --free_;
      job.running.store(job.running.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
      lock.unlock();
      job.part(job.context, p);
      lock.lock();
      ++free_;
      // The caller cannot leave run (and take the job's stack with it)
      // before this thread lets go of the lock.
      job.running.store(job.running.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
      if (job.running.load(std::memory_order_relaxed) == 0 && job.callerAsleep)
        job.finished.notify_one();
      lock.unlock();
    }
  }

  std::mutex mutex_;  // guards all below and every open job's next and running
  std::condition_variable work_;
  std::vector<Job*> open_;  // the jobs with parts that no thread has taken
  // The parts of the open jobs not yet taken; read without the lock by the
  // threads looking for work.
  std::atomic<unsigned> untaken_{0};
  unsigned free_ = 0;    // the threads not running a part
  unsigned asleep_ = 0;  // the free threads waiting on work_
};

}  // namespace

void WorkerPool::run(unsigned parts, Part part, void* context) {
  if (!HasThreads || parts <= 1) {
    part(context, 0);
    return;
  }
  // Never destroyed: its threads wait for work until the process ends, and a
  // pool torn down at exit would take the lock they wait on with it.
  static Pool& pool = *new Pool;
  pool.run(parts, part, context);
}

}  // namespace velmora::platform
