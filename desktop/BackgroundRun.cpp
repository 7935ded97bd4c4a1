/*
 * Turns a HandlerError raised by the work into error box data; other exceptions pass on to the
 * caller.
 */
#include "desktop/BackgroundRun.h"

#include "numbers/CheckedArithmetic.h"
#include "window/Window.h"

namespace velmora::qt {

std::optional<ErrorMessage> errorOfRun(const std::function<void()>& work) {
  try {
    work();
  } catch (const HandlerError& e) {
    return ErrorMessage{e.kind(), errorBoxText(e.what())};
  }
  return std::nullopt;
}

}  // namespace velmora::qt
