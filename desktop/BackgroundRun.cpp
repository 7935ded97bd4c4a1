#include "desktop/BackgroundRun.h"

#include <QMetaObject>

#include "numbers/CheckedArithmetic.h"
#include "window/Window.h"

namespace velmora::qt {

BackgroundRun::~BackgroundRun() {
  cancel();
  if (thread_.joinable()) thread_.join();
}

void BackgroundRun::start(std::function<void(const RunControl&)> work) {
  if (thread_.joinable()) thread_.join();
  cancel_.store(false);
  shown_.store(-1);
  thread_ = std::thread([this, work = std::move(work)] {
    RunControl control;
    control.cancel = &cancel_;
    control.progress = [this](double share) {
      const int promille = static_cast<int>(share * 1000);
      if (shown_.exchange(promille) == promille) return;
      QMetaObject::invokeMethod(
          this, [this, promille] { emit progressed(promille); }, Qt::QueuedConnection);
    };
    std::optional<ErrorMessage> error;
    try {
      work(control);
    } catch (const HandlerError& e) {
      error = ErrorMessage{e.kind(), errorBoxText(e.what())};
    }
    const bool cancelled = cancel_.load();
    QMetaObject::invokeMethod(
        this, [this, cancelled, error] { done(cancelled, error); }, Qt::QueuedConnection);
  });
}

void BackgroundRun::cancel() {
  cancel_.store(true);
}

void BackgroundRun::done(bool cancelled, const std::optional<ErrorMessage>& error) {
  if (thread_.joinable()) thread_.join();
  emit finished(cancelled, error);
}

}  // namespace velmora::qt
