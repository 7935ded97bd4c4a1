// Large aligned blocks of memory for the string grid, from whatever the
// platform offers (window/PlatformSlabs.cpp).
#pragma once

#include <cstddef>

namespace velmora::platform {

// `bytes` bytes aligned to `bytes` (a power of two), which the system may
// back with huge pages; throws std::bad_alloc when there is no memory.
void* allocateSlab(std::size_t bytes);
void freeSlab(void* slab);

}  // namespace velmora::platform
