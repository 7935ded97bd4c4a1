// "Kansverdeling": the chance that 1, 2, 3, ... clears do it when every clear
// draws its own luck, over many runs; with the exact chances of 1 and of at
// most 2 clears over all lucks. The numbers are those of `kansen`.
#pragma once

#include <QDialog>
#include <optional>

#include "analysis/Analysis.h"
#include "desktop/AnalysisFields.h"
#include "desktop/ErrorBoxes.h"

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

class BackgroundRun;
class KansModel;
class ShareChart;

class KansDialog : public QDialog {
  Q_OBJECT

 public:
  KansDialog(TForm1& form, ErrorBox errorBox, QWidget* parent = nullptr);
  ~KansDialog() override;

  void start();
  void cancel();
  bool running() const;
  const std::optional<KansenUitkomst>& uitkomst() const { return uitkomst_; }
  // The table as TAB-separated lines, with its header: what Ctrl+C copies.
  QString tableText() const;

 protected:
  void reject() override;

 private:
  void finished(bool cancelled, const QString& error);
  void showResult(const KansenUitkomst& uit);
  void setRunning(bool running);

  TForm1& form_;
  ErrorBox errorBox_;
  QSpinBox* runs_;
  QLineEdit* seed_;
  QSpinBox* max_;
  QLabel* status_;
  ShareChart* chart_;
  KansModel* model_;
  QTableView* table_;
  QLabel* percentielen_;
  QLabel* exact_;
  std::optional<RunButtons> knoppen_;  // made after the fields: the Tab order follows
  BackgroundRun* run_;
  std::optional<KansenUitkomst> uitkomst_;
  std::optional<KansenUitkomst> nieuw_;  // written by the run's thread
};

}  // namespace velmora::qt
