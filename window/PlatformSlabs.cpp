// The one place that knows how each system hands out aligned memory: the C
// library of Windows has no std::aligned_alloc, and only Linux takes advice on
// huge pages.
#include <cstdlib>
#include <new>

#include "window/Slabs.h"

#if defined(_WIN32)
#include <malloc.h>
#elif defined(__linux__)
#include <sys/mman.h>
#endif

namespace velmora::platform {

void* allocateSlab(std::size_t bytes) {
#if defined(_WIN32)
  void* const slab = _aligned_malloc(bytes, bytes);
#else
  void* const slab = std::aligned_alloc(bytes, bytes);
#endif
  if (!slab) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
  madvise(slab, bytes, MADV_HUGEPAGE);  // only advice: small pages serve too
#endif
  return slab;
}

void freeSlab(void* slab) {
#if defined(_WIN32)
  _aligned_free(slab);
#else
  std::free(slab);
#endif
}

}  // namespace velmora::platform
