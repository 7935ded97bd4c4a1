/*
 * Switches stdin, stdout and stderr to binary mode on Windows; elsewhere the one function does
 * nothing.
 */
#include <cstdio>

#include "script/BinaryOutput.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace velmora::platform {

void useBinaryStandardStreams() {
#if defined(_WIN32)
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace velmora::platform
