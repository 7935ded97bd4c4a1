/*
 * Runs a search for the needed count in the background and shows its answer beside the window it
 * was worked out for. start() checks the fields, reads the window and hands copies to the run;
 * progress and outcome come back on the GUI thread, where finished() passes them to the model and
 * shows the model's text. Each redraw of the view compares the window with the answer again, and a
 * stale answer cannot be taken over. The model decides what is chosen, shown and allowed, so it
 * must be told of a change before the widgets are updated from it.
 */
#include "desktop/ArmyNeededDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "desktop/AnalysisFields.h"
#include "desktop/ControlWidgets.h"
#include "desktop/FormView.h"
#include "window/Window.h"

namespace velmora::qt {
// The run's callbacks use buttons_, which is filled only further down; that holds because neither
// is called before start().
ArmyNeededDialog::ArmyNeededDialog(TForm1& form, FormView& view, ErrorBox errorBox, QWidget* parent)
    : AnalysisDialog(parent),
      form_(form),
      view_(view),
      errorBox_(std::move(errorBox)),
      run_([this](int promille) { buttons_->progress->setValue(promille); },
           [this](const RunOutcome<ArmyNeededResult>& outcome) { finished(outcome); }) {
  setWindowTitle(toQString(ArmyNeededModel::Title));
  setObjectName(QStringLiteral("BenodigdLeger"));

  unit_ = new QComboBox(this);
  unit_->setObjectName(toQString(ArmyNeededModel::UnitField.name));
  unit_->setAccessibleName(toQString(ArmyNeededModel::UnitField.accessibleName));
  clears_ = makeSpinBox(this, ArmyNeededModel::ClearsField);
  luck_.emplace(this);

  auto* velden = new QFormLayout;
  velden->addRow(toQString(ArmyNeededModel::UnitField.label), unit_);
  velden->addRow(toQString(ArmyNeededModel::ClearsField.label), clears_);
  luck_->addTo(*velden);

  buttons_.emplace(this);

  answer_ = makeAnswerLabel(this, "answer");
  takeOver_ = makeTakeOverButton(this);
  staleNote_ = makeStaleNote(this);

  auto* layout = scrollingContents(this);
  layout->addLayout(velden);
  layout->addLayout(buttons_->row);
  layout->addWidget(buttons_->progress);
  layout->addWidget(answer_);
  layout->addWidget(staleNote_);
  layout->addWidget(takeOver_, 0, Qt::AlignLeft);
  layout->addStretch(1);

  connect(&view_, &FormView::redrawn, this, &ArmyNeededDialog::checkWindow);
  connect(buttons_->start, &QPushButton::clicked, this, &ArmyNeededDialog::start);
  connect(buttons_->cancel, &QPushButton::clicked, this, &ArmyNeededDialog::cancel);
  connect(buttons_->close, &QPushButton::clicked, this, &ArmyNeededDialog::reject);
  connect(takeOver_, &QPushButton::clicked, this, &ArmyNeededDialog::takeOver);
  connect(unit_, &QComboBox::currentIndexChanged, this,
          [this] { model_.choose(unit_->currentData().toInt()); });
  refreshUnits();
  fitToScreen(this);
}

// Stops the run while the widgets and the model still exist, and waits until the work has ended.
ArmyNeededDialog::~ArmyNeededDialog() {
  run_.stop();
}

// The units the model offers, the one it has chosen, and the luck as typed.
void ArmyNeededDialog::refreshUnits() {
  model_.refreshUnits(form_);
  {
    // Without the blocker, clear() would signal an empty selection, whose data reads as 0, and the
    // handler would make the model choose 0. The setCurrentIndex below would then look for the
    // wrong unit.
    const QSignalBlocker quiet(unit_);
    unit_->clear();
    for (const AttackerUnit& unit : model_.units()) {
      unit_->addItem(toQString(unit.name), unit.eenheid);
    }
    unit_->setCurrentIndex(unit_->findData(model_.unit()));
  }
  luck_->showTypedLuck(form_);
}

void ArmyNeededDialog::showEvent(QShowEvent* event) {
  // During a run the list and the model's choice are left as they are.
  if (!running()) refreshUnits();
  QDialog::showEvent(event);
}

void ArmyNeededDialog::start() {
  // Unit 0 stands for no choice, so there is nothing to search for.
  if (running() || model_.unit() == 0) return;
  refreshUnits();
  auto asked = ArmyNeededModel::request(
      {model_.unit(), QString::number(clears_->value()).toStdString(), luck_->texts()});
  // Faulty fields and a failed read both return before anything changes, so an earlier answer
  // stays on show.
  if (const auto* fault = std::get_if<FieldFault>(&asked)) {
    sayFault(*fault, this, errorBox_);
    return;
  }
  ArmyNeededRequest request = std::get<ArmyNeededRequest>(asked);
  const std::optional<BattleInput> input =
      inputOrSay([&] { return ArmyNeededModel::readWindow(form_, request); }, this, errorBox_);
  if (!input) return;
  // The old answer goes as a run starts: it was for other settings or
  // another window.
  model_.started(form_, request);
  // After model_.started, because setStale asks the model whether the answer may be taken over.
  setStale(false);
  answer_->setText(toQString(model_.answer()));
  buttons_->setRunning(true);
  // The work gets its own copies of the input and request, so it never touches the form from its
  // thread and later typing cannot alter a run.
  run_.start([input = *input, request](const RunControl& control) {
    return velmora::nodig(input, request, control);
  });
}

void ArmyNeededDialog::cancel() {
  run_.cancel();
}

void ArmyNeededDialog::finished(const RunOutcome<ArmyNeededResult>& outcome) {
  buttons_->setRunning(false);
  // The bar is filled only when a result came, as a search may end before its last report reaches
  // 1000. After a cancel or an error it stays where it stopped.
  if (tellModel(model_, outcome)) buttons_->progress->setValue(RunProgressMaximum);
  answer_->setText(toQString(model_.answer()));
  if (outcome.error) errorBox_(this, QCoreApplication::applicationName(), *outcome.error);
  // A cancelled or failed run leaves no answer to compare with the window.
  if (!model_.result()) return;
  setStale(false);
  checkWindow();  // the window may have changed while the run went
}

void ArmyNeededDialog::checkWindow() {
  // Redraws also come before the first run and during one; without a result there is nothing to
  // mark.
  if (!model_.result()) return;
  setStale(model_.stale(form_));
}

// A stale answer stays, greyed, and cannot be taken over.
void ArmyNeededDialog::setStale(bool stale) {
  stale_ = stale;
  staleNote_->setVisible(stale);
  answer_->setEnabled(!stale);
  // Asks the model instead of using !stale, since an answer that is not stale may still be
  // missing, as when a run has just started.
  takeOver_->setEnabled(model_.canTakeOver(form_));
}

QString ArmyNeededDialog::answer() const {
  return model_.result() ? toQString(model_.answer()) : QString();
}

void ArmyNeededDialog::takeOver() {
  // Checked again because this is public and can be called without the button, whose enabled state
  // is only as recent as the last setStale.
  if (!model_.canTakeOver(form_)) return;
  model_.takeOver(form_);
  // The write into the form fires no event, so the view is redrawn here to show the new count.
  view_.redraw();
}

}  // namespace velmora::qt
