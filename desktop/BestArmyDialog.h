// "Beste leger": of every mix of two to four ticked attacking units that
// spends a farm-space budget in whole steps, the one whose run at the typed
// luck clears the stack in the fewest clears, beside the army as typed. The
// answer is that of `beste`. An answer says so when the window no longer
// holds the input it was worked out for.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "analysis/Analysis.h"
#include "desktop/AnalysisFields.h"
#include "desktop/BackgroundRun.h"
#include "desktop/ErrorBoxes.h"
#include "form/BestArmyModel.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace velmora {
class TForm1;
}

namespace velmora::qt {

class FormView;

class BestArmyDialog : public AnalysisDialog {
  Q_OBJECT

 public:
  BestArmyDialog(TForm1& form, FormView& view, ErrorBox errorBox, QWidget* parent = nullptr);
  ~BestArmyDialog() override;

  void start();
  void cancel() override;
  bool running() const override { return run_.running(); }
  // The run that goes or went last; its result is read once it has finished.
  QFuture<RunOutcome<BestArmyAnswer>> runFuture() const { return run_.future(); }
  // Writes the answer's counts into the units' attacker edits, as typing
  // would; no event fires.
  void takeOver();
  const std::optional<BestArmyAnswer>& result() const { return model_.answer(); }
  // True when an answer is shown that the window's input no longer gives.
  bool stale() const { return stale_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct UnitBox {
    int eenheid;
    QCheckBox* box;
  };
  void refreshUnits();
  void farmChanged(int farm);
  void refreshOffer();
  void finished(const RunOutcome<BestArmyAnswer>& outcome);
  void checkWindow();
  void setStale(bool stale);
  void showTexts();

  TForm1& form_;
  FormView& view_;
  ErrorBox errorBox_;
  QGridLayout* unitGrid_;
  std::vector<UnitBox> units_;
  QSpinBox* farm_;
  QSpinBox* step_;
  QSpinBox* max_;
  QLabel* luck_;
  QLabel* offer_;
  QPushButton* takeOver_;
  QLabel* answer_;
  QLabel* clears_;
  QLabel* typed_;
  QLabel* staleNote_;
  QVBoxLayout* contents_;              // inside the scroll area
  std::optional<RunButtons> buttons_;  // made after the fields: the Tab order follows
  BestArmyModel model_;
  bool stale_ = false;
  // Last, so it goes first: the run is stopped before anything it reports to.
  BackgroundRun<BestArmyAnswer> run_;
};

}  // namespace velmora::qt
