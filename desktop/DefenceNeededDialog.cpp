#include "desktop/DefenceNeededDialog.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "desktop/ControlWidgets.h"
#include "desktop/FormView.h"
#include "form/AnalysisInput.h"
#include "form/ArmyNeededTexts.h"
#include "numbers/CheckedArithmetic.h"
#include "window/Window.h"

namespace velmora::qt {
namespace {

// The build-up as "Troepen invullen" reads it; when it does not read, the
// box "Troepen invullen" would show, and nothing.
std::optional<Opbouw> buildUpOrSay(TForm1& form, QWidget* dialog, const ErrorBox& box) {
  try {
    return typedBuildUp(form);
  } catch (const HandlerError& e) {
    box(dialog, QCoreApplication::applicationName(), {e.kind(), errorBoxText(e.what())});
    return std::nullopt;
  }
}

}  // namespace

DefenceNeededDialog::DefenceNeededDialog(TForm1& form, FormView& view, ErrorBox errorBox,
                                         QWidget* parent)
    : AnalysisDialog(parent),
      form_(form),
      view_(view),
      errorBox_(std::move(errorBox)),
      run_([this](int promille) { buttons_->progress->setValue(promille); },
           [this](const RunOutcome<DefenceNeededResult>& outcome) { finished(outcome); }) {
  setWindowTitle(QStringLiteral("Benodigde verdediging"));
  setObjectName(QStringLiteral("BenodigdeVerdediging"));

  clears_ = makeSpinBox(this, "clears", 1, MaxAnalysisClears, DefenceNeededClears,
                        QStringLiteral("Clears die de stack moet staan"));
  luck_.emplace(this);

  auto* velden = new QFormLayout;
  velden->addRow(QStringLiteral("&Clears:"), clears_);
  luck_->addTo(*velden);

  buttons_.emplace(this);

  answer_ = makeAnswerLabel(this, "answer");
  // Wide enough for the stack of many villages on one line; only the
  // sentences of an answer that cannot be had wrap.
  answer_->setMinimumWidth(answer_->fontMetrics().horizontalAdvance(
      QStringLiteral("1000 dorpen: 1000000 Speer, 1000000 Zwaard, 500000 Zware")));
  condition_ = new QLabel(this);
  condition_->setObjectName(QStringLiteral("voorwaarde"));
  condition_->setWordWrap(true);
  takeOver_ = makeTakeOverButton(this);
  staleNote_ = makeStaleNote(this);

  auto* layout = scrollingContents(this);
  contents_ = layout;
  layout->addLayout(velden);
  layout->addLayout(buttons_->row);
  layout->addWidget(buttons_->progress);
  layout->addWidget(answer_);
  layout->addWidget(condition_);
  layout->addWidget(staleNote_);
  layout->addWidget(takeOver_, 0, Qt::AlignLeft);
  layout->addStretch(1);

  connect(&view_, &FormView::redrawn, this, &DefenceNeededDialog::checkWindow);
  connect(buttons_->start, &QPushButton::clicked, this, &DefenceNeededDialog::start);
  connect(buttons_->cancel, &QPushButton::clicked, this, &DefenceNeededDialog::cancel);
  connect(buttons_->close, &QPushButton::clicked, this, &DefenceNeededDialog::reject);
  connect(takeOver_, &QPushButton::clicked, this, &DefenceNeededDialog::takeOver);
  refreshLuck();
  fitToScreen(this);
}

DefenceNeededDialog::~DefenceNeededDialog() {
  run_.stop();
}

void DefenceNeededDialog::refreshLuck() {
  luck_->showTypedLuck(form_);
}

void DefenceNeededDialog::showEvent(QShowEvent* event) {
  if (!running()) refreshLuck();
  QDialog::showEvent(event);
}

void DefenceNeededDialog::start() {
  if (running()) return;
  refreshLuck();
  DefenceNeededRequest request;
  request.clears = clears_->value();
  if (!luck_->readCertainty(this, errorBox_, request.certainty)) return;
  // The build-up first, as velmora-script's verdediging reads it.
  const std::optional<Opbouw> opbouw = buildUpOrSay(form_, this, errorBox_);
  if (!opbouw) return;
  request.opbouw = *opbouw;
  const std::optional<BattleInput> input = inputOrSay(form_, this, errorBox_);
  if (!input) return;
  if (!request.certainty) request.luck = typedLuckOrError(form_);
  request_ = request;
  inputOfResult_ = defenceNeededBasisOf(*input, request.opbouw, request.luck);
  // The old answer goes as a run starts: it was for other settings or
  // another window.
  result_.reset();
  setStale(false);
  answer_->setText(QStringLiteral("Bezig…"));
  condition_->clear();
  buttons_->setRunning(true);
  run_.start([input = *input, request](const RunControl& control) {
    return velmora::verdediging(input, request, control);
  });
}

void DefenceNeededDialog::cancel() {
  run_.cancel();
}

void DefenceNeededDialog::finished(const RunOutcome<DefenceNeededResult>& outcome) {
  buttons_->setRunning(false);
  if (!runGaveResult(outcome.error, outcome.result.has_value(), *answer_, this, errorBox_)) return;
  buttons_->progress->setValue(RunProgressMaximum);
  result_ = outcome.result;
  answer_->setText(answer());
  if (result_->villages) condition_->setText(toQString(defenceNeededCondition(request_)));
  setStale(false);
  checkWindow();  // the window may have changed while the run went
}

void DefenceNeededDialog::checkWindow() {
  if (!running()) refreshLuck();  // the caption says the luck as typed now
  if (!result_) return;
  setStale(defenceNeededBasis(form_, !request_.certainty) != inputOfResult_);
}

// A stale answer stays, greyed, and cannot be taken over.
void DefenceNeededDialog::setStale(bool stale) {
  stale_ = stale;
  staleNote_->setVisible(stale);
  answer_->setEnabled(!stale);
  condition_->setEnabled(!stale);
  takeOver_->setEnabled(!stale && result_ && result_->villages);
  // An answer of two lines and the note beside it are shown whole when the
  // screen has room: the dialog grows, and never shrinks under the player.
  if (result_) {
    contents_->activate();  // the new texts' sizes, before the next event
    fitToScreen(this, size());
  }
}

QString DefenceNeededDialog::answer() const {
  return result_ ? toQString(defenceNeededAnswer(request_, *result_)) : QString();
}

void DefenceNeededDialog::takeOver() {
  if (!result_ || !result_->villages || stale_) return;
  takeOverDefenceNeeded(form_, request_.opbouw, *result_->villages);
  view_.redraw();
}

}  // namespace velmora::qt
