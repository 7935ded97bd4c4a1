#include "desktop/BackgroundRun.h"

#include "numbers/CheckedArithmetic.h"
#include "window/Window.h"

namespace velmora::qt {

QString errorOfRun(const std::function<void()>& work) {
  try {
    work();
  } catch (const HandlerError& e) {
    return QString::fromStdString(errorBoxText(e.what()));
  }
  return {};
}

}  // namespace velmora::qt
