// An analysis on Qt's thread pool, so the window stays responsive. Its
// outcome and its progress travel through the run's future, watched on the
// GUI thread; cancelling the future stops the analysis. Nothing of the
// owner is written by the run: the work gets copies of its input, and the
// run is cancelled and waited for before its owner dies, also when the
// application quits mid-run.
#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QFutureWatcher>
#include <QPromise>
#include <QString>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "analysis/Analysis.h"
#include "window/Window.h"

namespace velmora::qt {

// What a run hands back through its future.
template <typename Result>
struct RunOutcome {
  std::optional<Result> result;       // none when the run was cancelled or failed
  std::optional<ErrorMessage> error;  // the error box, if the run raised one
};

// A dialog's model hears how its run ended: with a result, cancelled (no
// result), or failed (an error box). True when a result came.
template <typename Model, typename Result>
bool tellModel(Model& model, const RunOutcome<Result>& outcome) {
  if (outcome.error) {
    model.failed();
  } else if (!outcome.result) {
    model.cancelled();
  } else {
    model.finished(*outcome.result);
    return true;
  }
  return false;
}

// The progress of a run, in promille as the dialogs' bars show it.
inline constexpr int RunProgressMaximum = 1000;

// Calls `work`; a HandlerError it raises becomes the error box, which is
// returned.
std::optional<ErrorMessage> errorOfRun(const std::function<void()>& work);

template <typename Result>
class BackgroundRun {
 public:
  using Outcome = RunOutcome<Result>;
  // The analysis gets its control and returns nothing when cancelled.
  using Analysis = std::function<std::optional<Result>(const RunControl&)>;

  // `progressed` hears the promille done, `finished` the outcome of a run;
  // both on the GUI thread, and neither once this object is gone.
  BackgroundRun(std::function<void(int)> progressed, std::function<void(Outcome)> finished) {
    QObject::connect(&watcher_, &QFutureWatcherBase::progressValueChanged, &watcher_,
                     std::move(progressed));
    QObject::connect(&watcher_, &QFutureWatcherBase::finished, &watcher_,
                     [this, finished = std::move(finished)] {
                       running_ = false;
                       finished(outcome());
                     });
    // The global thread pool is waited for as the application ends: a run
    // still going then is stopped first, not finished.
    if (auto* application = QCoreApplication::instance()) {
      QObject::connect(application, &QCoreApplication::aboutToQuit, &watcher_, [this] { stop(); });
    }
  }
  ~BackgroundRun() { stop(); }
  BackgroundRun(const BackgroundRun&) = delete;
  BackgroundRun& operator=(const BackgroundRun&) = delete;

  // True from start() until `finished` has been told.
  bool running() const { return running_; }
  QFuture<Outcome> future() const { return watcher_.future(); }

  // Starts `analysis` unless a run goes already.
  void start(Analysis analysis) {
    if (running_) return;
    running_ = true;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    watcher_.setFuture(QtConcurrent::run(
        [analysis = std::move(analysis), cancel = cancel_](QPromise<Outcome>& promise) {
          promise.setProgressRange(0, RunProgressMaximum);
          RunControl control;
          // The analysis looks at a flag of its own between clears; a cancel
          // of the future alone reaches it at its next report.
          control.cancel = cancel.get();
          control.progress = [&promise, &cancel](double share) {
            if (promise.isCanceled()) cancel->store(true);
            promise.setProgressValue(static_cast<int>(share * RunProgressMaximum));
          };
          Outcome outcome;
          outcome.error = errorOfRun([&] { outcome.result = analysis(control); });
          // Dropped by the future when it was cancelled meanwhile.
          promise.addResult(std::move(outcome));
        }));
  }

  // Asks the run to stop; `finished` follows, without a result.
  void cancel() {
    if (cancel_) cancel_->store(true);
    watcher_.future().cancel();
  }

  // Cancels and waits until the work has ended.
  void stop() {
    cancel();
    watcher_.waitForFinished();
  }

 private:
  Outcome outcome() const {
    const QFuture<Outcome> future = watcher_.future();
    if (future.isCanceled() || future.resultCount() == 0) return {};
    return future.result();
  }

  QFutureWatcher<Outcome> watcher_;
  std::shared_ptr<std::atomic<bool>> cancel_;  // shared with the work, which may outlive a run
  bool running_ = false;
};

}  // namespace velmora::qt
