// "Benodigde verdediging": the smallest number of defence villages of the
// build-up under "Defence opbouw:" whose stack still stands after a number
// of clears of the army as typed, at the typed luck or in a share of
// random-luck runs. The answer is that of `verdediging`. An answer says so
// when the window no longer holds the input it was worked out for.
#pragma once

#include <QDialog>
#include <optional>

#include "analysis/Analysis.h"
#include "desktop/AnalysisFields.h"
#include "desktop/BackgroundRun.h"
#include "desktop/ErrorBoxes.h"
#include "form/DefenceNeededModel.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace velmora {
class TForm1;
}

namespace velmora::qt {

class FormView;

class DefenceNeededDialog : public AnalysisDialog {
  Q_OBJECT

 public:
  DefenceNeededDialog(TForm1& form, FormView& view, ErrorBox errorBox, QWidget* parent = nullptr);
  ~DefenceNeededDialog() override;

  void start();
  void cancel() override;
  bool running() const override { return run_.running(); }
  // The run that goes or went last; its result is read once it has finished.
  QFuture<RunOutcome<DefenceNeededResult>> runFuture() const { return run_.future(); }
  // Writes the answer's stack into Def1, Def2, Def4 and Def8, as typing
  // would; no event fires.
  void takeOver();
  const std::optional<DefenceNeededResult>& result() const { return model_.result(); }
  QString answer() const;
  // True when an answer is shown that the window's input no longer gives.
  bool stale() const { return stale_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void refreshLuck();
  void finished(const RunOutcome<DefenceNeededResult>& outcome);
  void checkWindow();
  void setStale(bool stale);

  TForm1& form_;
  FormView& view_;
  ErrorBox errorBox_;
  QSpinBox* clears_;
  std::optional<LuckFields> luck_;  // made after the fields before it: the Tab order follows
  QPushButton* takeOver_;
  QLabel* answer_;
  QLabel* condition_;
  QLabel* staleNote_;
  QVBoxLayout* contents_;              // inside the scroll area
  std::optional<RunButtons> buttons_;  // made after the fields: the Tab order follows
  DefenceNeededModel model_;
  bool stale_ = false;
  // Last, so it goes first: the run is stopped before anything it reports to.
  BackgroundRun<DefenceNeededResult> run_;
};

}  // namespace velmora::qt
