// Which error box texts tell why a run had to stop: those are results, shown
// with the information icon, not faults. Every face asks here.
#pragma once

#include <string_view>

namespace velmora {

// Whether `boxText` (as errorBoxText gives it) is one of the two stop messages.
bool isStopMessage(std::string_view boxText);

}  // namespace velmora
