// Threads kept for the life of the process: a search of nodig or verdediging
// runs dozens of short tries one after the other, and starting a thread for
// each of them cost more than the runs of a try.
#pragma once

namespace velmora::platform {

// The numbered parts of one job: part 0 on the calling thread, the others on
// threads of the pool that are free (more are started while none is), each
// at most once.
class WorkerPool {
 public:
  using Part = void (*)(void* context, unsigned part);

  // Runs part(context, 0) on the calling thread and part(context, p) for p
  // from 1 to parts - 1 on the pool's threads, and returns when every part
  // that began has returned. A part that no thread has begun when part 0
  // returns is not run at all: the job is one that any of its parts can
  // finish alone (the parts take chunks of shared work), so a thread that
  // wakes late has nothing left to do. Everything a part wrote is visible to
  // the caller on return. A part must not throw.
  static void run(unsigned parts, Part part, void* context);

  // function(p) for each part p, as above.
  template <typename Function>
  static void run(unsigned parts, Function& function) {
    run(
        parts, [](void* context, unsigned p) { (*static_cast<Function*>(context))(p); },
        const_cast<void*>(static_cast<const void*>(&function)));
  }
};

}  // namespace velmora::platform
