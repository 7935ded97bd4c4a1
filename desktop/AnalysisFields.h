// What both analysis dialogs share: the seed field, the start of a run that
// reads the window as "Simuleren" does, and numbers in Dutch.
#pragma once

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>
#include <cstdint>
#include <functional>
#include <optional>

#include "analysis/Analysis.h"
#include "battle/Engine.h"
#include "desktop/ErrorBoxes.h"
#include "form/DialogModel.h"

namespace velmora {
class TForm1;
}

namespace velmora::qt {

// What both analysis dialogs share: Sluiten, Escape and the window's close
// button stop a run that goes and close at once.
class AnalysisDialog : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

  virtual void cancel() = 0;
  virtual bool running() const = 0;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
};

// A fresh seed from the clock, so every opening gives other runs; it is shown
// and can be typed over, so a result can be made again.
std::uint64_t clockSeed();

// The spin box of a model's number field: its name, bounds, default and
// accessible name.
QSpinBox* makeSpinBox(QWidget* parent, const NumberField& field);

// The box of a field that holds no value, under the dialog's title; the
// field takes the focus.
void sayFault(const FieldFault& fault, QWidget* dialog, const ErrorBox& box);

// An edit for a seed: digits only, 0 to 18446744073709551615.
QLineEdit* makeSeedEdit(QWidget* parent);

// The window's input as "Simuleren" reads it; when reading fails, the same
// error box "Simuleren" would show, and nothing.
std::optional<BattleInput> inputOrSay(TForm1& form, QWidget* dialog, const ErrorBox& box);
// The same for a dialog's own reading of the window (a model's readWindow).
std::optional<BattleInput> inputOrSay(const std::function<BattleInput()>& read, QWidget* dialog,
                                      const ErrorBox& box);

// The layout of a dialog's contents, inside a scroll area that fills the
// dialog: on a small screen or at a large scale the contents scroll inside,
// and the dialog can be made as small as the screen needs.
QVBoxLayout* scrollingContents(QDialog* dialog);
// The dialog's first size: what its contents want, at least `wanted`, within
// the screen it opens on, title bar included.
void fitToScreen(QDialog* dialog, QSize wanted = {});

// A line of an answer, found by `objectName`: it wraps, and its text can be
// selected and copied.
QLabel* makeAnswerLabel(QWidget* dialog, const char* objectName);
// "Overnemen in het venster", off until there is an answer to take over.
QPushButton* makeTakeOverButton(QWidget* dialog);

// The note that a shown result was worked out for the window as it was, not
// as it is now; hidden until the window changes after a run.
QLabel* makeStaleNote(QWidget* dialog);

// The luck of a search's runs, as Benodigd leger and Benodigde verdediging
// ask it: "Vast geluk" (Geluk1 as typed, the default) or "Zekerheid" with its
// percent, runs and seed, which take input only with Zekerheid. Made where
// the dialog's fields go: the Tab order follows.
struct LuckFields {
  explicit LuckFields(QWidget* dialog);
  // The five rows, in order.
  void addTo(QFormLayout& rows) const;
  // The fixed-luck button names Geluk1 as `form` holds it now.
  void showTypedLuck(TForm1& form);
  // The fields as the model reads them.
  LuckTexts texts() const;

  QRadioButton* fixed;
  QRadioButton* certain;
  QSpinBox* percent;
  QSpinBox* runs;
  QLineEdit* seed;
};

// The row under both dialogs: Start (the default button), Annuleren (only
// while a run goes), Sluiten at the far end, and the progress bar (0 to 1000).
struct RunButtons {
  explicit RunButtons(QWidget* dialog);
  // Start and Annuleren swap, the focus goes to the one that can be pressed,
  // and a new run starts its bar from 0.
  void setRunning(bool running);

  QPushButton* start;
  QPushButton* cancel;
  QPushButton* close;
  QHBoxLayout* row;
  QProgressBar* progress;
};

}  // namespace velmora::qt
