// A double's decimal digits where the standard library lacks the floating-
// point std::to_chars (the C++ library of the web toolchain): the C library's
// printf then gives them. Both convert the exact binary value with correct
// rounding, so the digits are the same.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <version>

namespace velmora::platform {

// `value` in scientific notation with 15 significant digits
// ("-d.ddddddddddddddde+dd"); returns the end of the text, or nullptr when
// [first, last) is too short.
inline char* scientific15(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars)
  const std::to_chars_result result =
      std::to_chars(first, last, value, std::chars_format::scientific, 14);
  return result.ec == std::errc() ? result.ptr : nullptr;
#else
  const std::ptrdiff_t room = last - first;
  const int written = std::snprintf(first, static_cast<std::size_t>(room), "%.14e", value);
  return written >= 0 && written < room ? first + written : nullptr;
#endif
}

}  // namespace velmora::platform
