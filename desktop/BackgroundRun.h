// An analysis on its own thread, so the window stays responsive: the work
// gets a RunControl whose cancel flag and progress this object owns, and its
// end comes back to the GUI thread as a signal.
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "analysis/Analysis.h"
#include "window/Window.h"

namespace velmora::qt {

class BackgroundRun : public QObject {
  Q_OBJECT

 public:
  explicit BackgroundRun(QObject* parent = nullptr) : QObject(parent) {}
  ~BackgroundRun() override;  // cancels and waits

  // Runs `work` on a new thread. Whatever it writes is the caller's to read
  // once finished() has come. A HandlerError it raises becomes the error
  // box.
  void start(std::function<void(const RunControl&)> work);
  void cancel();
  bool running() const { return thread_.joinable(); }

 signals:
  void progressed(int promille);
  // cancelled: the work stopped early; error: the box, if the work raised one.
  void finished(bool cancelled, const std::optional<velmora::ErrorMessage>& error);

 private:
  void done(bool cancelled, const std::optional<ErrorMessage>& error);

  std::thread thread_;
  std::atomic<bool> cancel_{false};
  std::atomic<int> shown_{-1};  // the last promille sent, so a flood of reports sends few
};

}  // namespace velmora::qt
