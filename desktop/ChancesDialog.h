// "Kansverdeling": the chance that 1, 2, 3, ... clears do it when every clear
// draws its own luck, over many runs; with the exact chances of 1 and of at
// most 2 clears over all lucks. The numbers are those of `kansen`. A result
// says so when the window no longer holds the input it was worked out for.
#pragma once

#include <QDialog>
#include <optional>

#include "analysis/Analysis.h"
#include "desktop/AnalysisFields.h"
#include "desktop/BackgroundRun.h"
#include "desktop/ErrorBoxes.h"
#include "form/ChancesModel.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;

namespace velmora {
class TForm1;
}

namespace velmora::qt {

class FormView;
class ChancesTableModel;
class ShareChart;

class ChancesDialog : public AnalysisDialog {
  Q_OBJECT

 public:
  // `view` tells when the window has changed.
  ChancesDialog(TForm1& form, FormView& view, ErrorBox errorBox, QWidget* parent = nullptr);
  ~ChancesDialog() override;

  void start();
  void cancel() override;
  bool running() const override { return run_.running(); }
  // The run that goes or went last; its result is read once it has finished.
  QFuture<RunOutcome<ChancesResult>> runFuture() const { return run_.future(); }
  const std::optional<ChancesResult>& result() const { return model_.result(); }
  // True when a result is shown that the window's input no longer gives.
  bool stale() const { return stale_; }
  // The table as TAB-separated lines, with its header: what Ctrl+C copies.
  QString tableText() const;

 private:
  void finished(const RunOutcome<ChancesResult>& outcome);
  void showResult();
  void checkWindow();
  void setStale(bool stale);
  void setRunning(bool running);

  TForm1& form_;
  ErrorBox errorBox_;
  QSpinBox* runs_;
  QLineEdit* seed_;
  QSpinBox* max_;
  QLabel* status_;
  ShareChart* chart_;
  ChancesTableModel* tableModel_;
  QTableView* table_;
  QLabel* percentiles_;
  QLabel* exact_;
  QLabel* staleNote_;
  std::optional<RunButtons> buttons_;  // made after the fields: the Tab order follows
  ChancesModel model_;
  bool stale_ = false;
  // Last, so it goes first: the run is stopped before anything it reports to.
  BackgroundRun<ChancesResult> run_;
};

}  // namespace velmora::qt
