// "Benodigd leger": the smallest count of one attacking unit that clears the
// stack within a number of clears, at the typed luck or in a share of
// random-luck runs. The answer is that of `nodig`. An answer says so when
// the window no longer holds the input it was worked out for.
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
  // True when an answer is shown that the window's input no longer gives.
  bool stale() const { return stale_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void refreshUnits();
  void finished(bool cancelled, const std::optional<ErrorMessage>& error);
  void setRunning(bool running);
  // What the answer depends on, as the window holds it now; nothing when the
  // window cannot be read.
  struct Gelezen {
    BattleInput input;  // without the count of the varied unit
    VasteGeluk geluk;   // fixed-luck runs only
    bool operator==(const Gelezen& other) const;
  };
  std::optional<Gelezen> readWindow(const NodigVraag& vraag) const;
  void checkWindow();
  void setStale(bool stale);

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
  QLabel* verouderd_;
  std::optional<RunButtons> knoppen_;  // made after the fields: the Tab order follows
  BackgroundRun* run_;
  NodigVraag vraag_;
  QString lucktext_;  // Geluk1 as it was read for the run
  std::optional<NodigUitkomst> uitkomst_;
  std::optional<NodigUitkomst> nieuw_;  // written by the run's thread
  std::optional<Gelezen> gerekend_;     // what the answer shown was worked out for
  bool stale_ = false;
};

}  // namespace velmora::qt
