// "Benodigd leger": the smallest count of one attacking unit that clears the
// stack within a number of clears, at the typed luck or in a share of
// random-luck runs. The answer is that of `nodig`. An answer says so when
// the window no longer holds the input it was worked out for.
#pragma once

#include <QDialog>
#include <optional>

#include "analysis/Analysis.h"
#include "desktop/AnalysisFields.h"
#include "desktop/BackgroundRun.h"
#include "desktop/ErrorBoxes.h"
#include "form/ArmyNeededModel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace velmora {
class TForm1;
}

namespace velmora::qt {

class FormView;

class ArmyNeededDialog : public AnalysisDialog {
  Q_OBJECT

 public:
  ArmyNeededDialog(TForm1& form, FormView& view, ErrorBox errorBox, QWidget* parent = nullptr);
  ~ArmyNeededDialog() override;

  void start();
  void cancel() override;
  bool running() const override { return run_.running(); }
  // The run that goes or went last; its result is read once it has finished.
  QFuture<RunOutcome<ArmyNeededResult>> runFuture() const { return run_.future(); }
  // Writes the count into the unit's edit, as typing would; no event fires.
  void takeOver();
  const std::optional<ArmyNeededResult>& result() const { return model_.result(); }
  QString answer() const;
  // True when an answer is shown that the window's input no longer gives.
  bool stale() const { return stale_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void refreshUnits();
  void finished(const RunOutcome<ArmyNeededResult>& outcome);
  void checkWindow();
  void setStale(bool stale);

  TForm1& form_;
  FormView& view_;
  ErrorBox errorBox_;
  QComboBox* unit_;
  QSpinBox* clears_;
  std::optional<LuckFields> luck_;  // made after the fields before it: the Tab order follows
  QPushButton* takeOver_;
  QLabel* answer_;
  QLabel* staleNote_;
  std::optional<RunButtons> buttons_;  // made after the fields: the Tab order follows
  ArmyNeededModel model_;
  bool stale_ = false;
  // Last, so it goes first: the run is stopped before anything it reports to.
  BackgroundRun<ArmyNeededResult> run_;
};

}  // namespace velmora::qt
