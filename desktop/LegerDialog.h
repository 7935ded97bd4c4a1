// "Benodigd leger": the smallest count of one attacking unit that clears the
// stack within a number of clears, at the typed luck or in a share of
// random-luck runs. The answer is that of `nodig`.
#pragma once

#include <QDialog>
#include <optional>

#include "analysis/Analysis.h"
#include "desktop/AnalysisFields.h"
#include "desktop/ErrorBoxes.h"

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

class BackgroundRun;
class FormView;

class LegerDialog : public QDialog {
  Q_OBJECT

 public:
  LegerDialog(TForm1& form, FormView& view, ErrorBox errorBox, QWidget* parent = nullptr);
  ~LegerDialog() override;

  void start();
  void cancel();
  bool running() const;
  // Writes the count into the unit's edit, as typing would; no event fires.
  void takeOver();
  const std::optional<NodigUitkomst>& uitkomst() const { return uitkomst_; }
  QString answer() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void refreshUnits();
  void finished(bool cancelled, const QString& error);
  void setRunning(bool running);

  TForm1& form_;
  FormView& view_;
  ErrorBox errorBox_;
  QComboBox* eenheid_;
  QSpinBox* clears_;
  QRadioButton* vast_;
  QRadioButton* zeker_;
  QSpinBox* percent_;
  QSpinBox* runs_;
  QLineEdit* seed_;
  QPushButton* overnemen_;
  QLabel* answer_;
  std::optional<RunButtons> knoppen_;  // made after the fields: the Tab order follows
  BackgroundRun* run_;
  NodigVraag vraag_;
  QString lucktext_;  // Geluk1 as it was read for the run
  std::optional<NodigUitkomst> uitkomst_;
  std::optional<NodigUitkomst> nieuw_;  // written by the run's thread
};

}  // namespace velmora::qt
