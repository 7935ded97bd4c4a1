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
#include <QSpinBox>
#include <QVBoxLayout>

#include "desktop/AnalysisFields.h"
#include "desktop/ControlWidgets.h"
#include "desktop/FormView.h"
#include "form/AnalysisInput.h"
#include "form/ArmyNeededTexts.h"
#include "window/Window.h"

namespace velmora::qt {
ArmyNeededDialog::ArmyNeededDialog(TForm1& form, FormView& view, ErrorBox errorBox, QWidget* parent)
    : AnalysisDialog(parent),
      form_(form),
      view_(view),
      errorBox_(std::move(errorBox)),
      run_([this](int promille) { buttons_->progress->setValue(promille); },
           [this](const RunOutcome<ArmyNeededResult>& outcome) { finished(outcome); }) {
  setWindowTitle(QStringLiteral("Benodigd leger"));
  setObjectName(QStringLiteral("BenodigdLeger"));

  unit_ = new QComboBox(this);
  unit_->setObjectName(QStringLiteral("eenheid"));
  unit_->setAccessibleName(QStringLiteral("Eenheid"));
  clears_ = makeSpinBox(this, "clears", 1, MaxAnalysisClears, 1, QStringLiteral("Clears"));
  luck_.emplace(this);

  auto* velden = new QFormLayout;
  velden->addRow(QStringLiteral("&Eenheid:"), unit_);
  velden->addRow(QStringLiteral("&Clears:"), clears_);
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
  refreshUnits();
  fitToScreen(this);
}

ArmyNeededDialog::~ArmyNeededDialog() {
  run_.stop();
}

// The units whose attacker column is shown, and the luck as typed.
void ArmyNeededDialog::refreshUnits() {
  const QVariant keep = unit_->currentData();
  unit_->clear();
  for (const AttackerUnit& unit : armyNeededUnits(form_)) {
    unit_->addItem(toQString(unit.name), unit.eenheid);
  }
  const int at = unit_->findData(keep.isValid() ? keep : QVariant(int{Bijl}));
  unit_->setCurrentIndex(std::max(at, 0));
  luck_->showTypedLuck(form_);
}

void ArmyNeededDialog::showEvent(QShowEvent* event) {
  if (!running()) refreshUnits();
  QDialog::showEvent(event);
}

void ArmyNeededDialog::start() {
  if (running() || unit_->currentIndex() < 0) return;
  refreshUnits();
  ArmyNeededRequest request;
  request.unit = unit_->currentData().toInt();
  request.clears = clears_->value();
  if (!luck_->readCertainty(this, errorBox_, request.certainty)) return;
  const std::optional<BattleInput> input = inputOrSay(form_, this, errorBox_);
  if (!input) return;
  if (!request.certainty) request.luck = typedLuckOrError(form_);
  request_ = request;
  inputOfResult_ = armyNeededBasisOf(*input, request.unit, request.luck);
  // The old answer goes as a run starts: it was for other settings or
  // another window.
  result_.reset();
  setStale(false);
  answer_->setText(QStringLiteral("Bezig…"));
  setRunning(true);
  run_.start([input = *input, request](const RunControl& control) {
    return velmora::nodig(input, request, control);
  });
}

void ArmyNeededDialog::cancel() {
  run_.cancel();
}

void ArmyNeededDialog::setRunning(bool running) {
  buttons_->setRunning(running);
}

void ArmyNeededDialog::finished(const RunOutcome<ArmyNeededResult>& outcome) {
  setRunning(false);
  if (!runGaveResult(outcome.error, outcome.result.has_value(), *answer_, this, errorBox_)) return;
  buttons_->progress->setValue(RunProgressMaximum);
  result_ = outcome.result;
  answer_->setText(answer());
  setStale(false);
  checkWindow();  // the window may have changed while the run went
}

void ArmyNeededDialog::checkWindow() {
  if (!result_) return;
  setStale(armyNeededBasis(form_, request_.unit, !request_.certainty) != inputOfResult_);
}

// A stale answer stays, greyed, and cannot be taken over.
void ArmyNeededDialog::setStale(bool stale) {
  stale_ = stale;
  staleNote_->setVisible(stale);
  answer_->setEnabled(!stale);
  takeOver_->setEnabled(!stale && result_ && result_->count);
}

QString ArmyNeededDialog::answer() const {
  return result_ ? toQString(armyNeededAnswer(request_, *result_)) : QString();
}

void ArmyNeededDialog::takeOver() {
  if (!result_ || !result_->count || stale_) return;
  takeOverArmyNeeded(form_, request_.unit, *result_->count);
  view_.redraw();
}

}  // namespace velmora::qt
