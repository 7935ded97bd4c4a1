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
#include "numbers/CheckedArithmetic.h"
#include "window/Window.h"

namespace velmora::qt {
DefenceNeededDialog::DefenceNeededDialog(TForm1& form, FormView& view, ErrorBox errorBox,
                                         QWidget* parent)
    : AnalysisDialog(parent),
      form_(form),
      view_(view),
      errorBox_(std::move(errorBox)),
      run_([this](int promille) { buttons_->progress->setValue(promille); },
           [this](const RunOutcome<DefenceNeededResult>& outcome) { finished(outcome); }) {
  setWindowTitle(toQString(DefenceNeededModel::Title));
  setObjectName(QStringLiteral("BenodigdeVerdediging"));

  clears_ = makeSpinBox(this, DefenceNeededModel::ClearsField);
  luck_.emplace(this);

  auto* velden = new QFormLayout;
  velden->addRow(toQString(DefenceNeededModel::ClearsField.label), clears_);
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
  auto asked = DefenceNeededModel::request(
      {QString::number(clears_->value()).toStdString(), luck_->texts()});
  if (const auto* fault = std::get_if<FieldFault>(&asked)) {
    sayFault(*fault, this, errorBox_);
    return;
  }
  DefenceNeededRequest request = std::get<DefenceNeededRequest>(asked);
  const std::optional<BattleInput> input =
      inputOrSay([&] { return DefenceNeededModel::readWindow(form_, request); }, this, errorBox_);
  if (!input) return;
  // The old answer goes as a run starts: it was for other settings or
  // another window.
  model_.started(form_, request);
  setStale(false);
  answer_->setText(toQString(model_.answer()));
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
  if (tellModel(model_, outcome)) buttons_->progress->setValue(RunProgressMaximum);
  answer_->setText(toQString(model_.answer()));
  if (outcome.error) errorBox_(this, QCoreApplication::applicationName(), *outcome.error);
  if (!model_.result()) return;
  condition_->setText(toQString(model_.condition()));
  setStale(false);
  checkWindow();  // the window may have changed while the run went
}

void DefenceNeededDialog::checkWindow() {
  if (!running()) refreshLuck();  // the caption says the luck as typed now
  if (!model_.result()) return;
  setStale(model_.stale(form_));
}

// A stale answer stays, greyed, and cannot be taken over.
void DefenceNeededDialog::setStale(bool stale) {
  stale_ = stale;
  staleNote_->setVisible(stale);
  answer_->setEnabled(!stale);
  condition_->setEnabled(!stale);
  takeOver_->setEnabled(model_.canTakeOver(form_));
  // An answer of two lines and the note beside it are shown whole when the
  // screen has room: the dialog grows, and never shrinks under the player.
  if (model_.result()) {
    contents_->activate();  // the new texts' sizes, before the next event
    fitToScreen(this, size());
  }
}

QString DefenceNeededDialog::answer() const {
  return model_.result() ? toQString(model_.answer()) : QString();
}

void DefenceNeededDialog::takeOver() {
  if (!model_.canTakeOver(form_)) return;
  model_.takeOver(form_);
  view_.redraw();
}

}  // namespace velmora::qt
