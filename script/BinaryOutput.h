// Standard streams that pass bytes unchanged (script/PlatformStreams.cpp).
#pragma once

namespace velmora::platform {

// Windows opens standard input, output and error in text mode, which writes
// every "\n" as "\r\n"; velmora-script's output must be the same bytes on
// every system.
void useBinaryStandardStreams();

}  // namespace velmora::platform
