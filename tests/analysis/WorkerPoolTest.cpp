// The threads kept between the runs of an analysis: each job's chunks done
// once, part 0 on the caller, the parts' writes seen by the caller, and the
// pool shared by callers on several threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "analysis/WorkerPool.h"

namespace velmora {
namespace {

// A job as the analysis gives the pool: its parts take numbered chunks from
// one counter until none is left and write what they did into slots of
// their own, without atomics.
struct ChunkJob {
  explicit ChunkJob(unsigned parts, std::uint64_t chunks)
      : chunks(chunks), done(chunks, 0), byPart(parts, 0) {}

  void operator()(unsigned part) {
    if (part == 0) callerRanPartZero = std::this_thread::get_id() == caller;
    for (;;) {
      const std::uint64_t c = next.fetch_add(1, std::memory_order_relaxed);
      if (c >= chunks) return;
      ++done[c];
      byPart[part] += c + 1;
    }
  }

  std::uint64_t chunks;
  std::atomic<std::uint64_t> next{0};
  std::vector<int> done;              // how often each chunk was done
  std::vector<std::uint64_t> byPart;  // the sum of the chunk numbers each part did
  std::thread::id caller = std::this_thread::get_id();
  bool callerRanPartZero = false;
};

// Checks one finished job: every chunk once, and the parts' sums add up.
void expectEveryChunkOnce(const ChunkJob& job) {
  std::uint64_t sum = 0;
  for (std::uint64_t part : job.byPart) sum += part;
  EXPECT_EQ(sum, job.chunks * (job.chunks + 1) / 2);
  for (std::uint64_t c = 0; c < job.chunks; ++c) ASSERT_EQ(job.done[c], 1) << "chunk " << c;
  EXPECT_TRUE(job.callerRanPartZero);
}

// Short jobs one after the other, as the tries of a search come, with more
// parts than chunks, as many, and fewer.
TEST(WorkerPool, JobAfterJobDoesEveryChunkOnceAndTheCallerSeesIt) {
  struct Shape {
    unsigned parts;
    std::uint64_t chunks;
  };
  for (const Shape shape : {Shape{1, 5}, Shape{2, 1}, Shape{4, 4}, Shape{8, 3}, Shape{3, 10000}}) {
    for (int round = 0; round < 50; ++round) {
      ChunkJob job(shape.parts, shape.chunks);
      platform::WorkerPool::run(shape.parts, job);
      expectEveryChunkOnce(job);
    }
  }
}

// The parts besides the caller's run on other threads, at the same time as
// it: part 0 waits until part 1 has begun, so a pool that ran the parts one
// after the other on the calling thread would never return.
TEST(WorkerPool, TheOtherPartsRunBesideTheCaller) {
  std::atomic<bool> partOneBegun{false};
  std::thread::id partOneThread;
  const auto job = [&](unsigned part) {
    if (part == 0) {
      while (!partOneBegun.load(std::memory_order_acquire)) std::this_thread::yield();
    } else {
      partOneThread = std::this_thread::get_id();
      partOneBegun.store(true, std::memory_order_release);
    }
  };
  platform::WorkerPool::run(2, job);
  EXPECT_NE(partOneThread, std::this_thread::get_id());
}

// Analyses on several threads at once (a dialog's run beside another's)
// share the pool's threads and each gets all of its own chunks.
TEST(WorkerPool, CallersOnSeveralThreadsEachGetTheirWholeJob) {
  std::vector<std::thread> callers;
  std::vector<int> failures(4, 0);
  for (unsigned c = 0; c < failures.size(); ++c) {
    callers.emplace_back([c, &failures] {
      for (int round = 0; round < 100; ++round) {
        ChunkJob job(3 + c, 40 + round);
        platform::WorkerPool::run(3 + c, job);
        std::uint64_t sum = 0;
        for (std::uint64_t part : job.byPart) sum += part;
        if (sum != job.chunks * (job.chunks + 1) / 2 || !job.callerRanPartZero) ++failures[c];
      }
    });
  }
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace velmora
