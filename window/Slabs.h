// Large aligned blocks of memory for the string grid, from whatever the
// platform offers (window/PlatformSlabs.cpp), and arrays left uninitialised.
#pragma once

#include <cstddef>
#include <memory>
#include <version>

namespace velmora::platform {

// `bytes` bytes aligned to `bytes` (a power of two), which the system may
// back with huge pages; throws std::bad_alloc when there is no memory.
void* allocateSlab(std::size_t bytes);
void freeSlab(void* slab);

// `count` default-initialised elements: nothing is zero-filled. The C++
// library of the web toolchain lacks std::make_unique_for_overwrite.
template <typename T>
std::unique_ptr<T[]> uninitialisedArray(std::size_t count) {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
  return std::make_unique_for_overwrite<T[]>(count);
#else
  return std::unique_ptr<T[]>(new T[count]);
#endif
}

}  // namespace velmora::platform
