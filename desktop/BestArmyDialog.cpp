#include "desktop/BestArmyDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/ControlWidgets.h"
#include "desktop/FormView.h"
#include "form/AnalysisInput.h"
#include "form/ArmyNeededTexts.h"
#include "window/Window.h"

namespace velmora::qt {
namespace {

// The check boxes stand in rows of this many.
constexpr int UnitColumns = 4;

}  // namespace

BestArmyDialog::BestArmyDialog(TForm1& form, FormView& view, ErrorBox errorBox, QWidget* parent)
    : AnalysisDialog(parent),
      form_(form),
      view_(view),
      errorBox_(std::move(errorBox)),
      model_(form),
      run_([this](int promille) { buttons_->progress->setValue(promille); },
           [this](const RunOutcome<BestArmyAnswer>& outcome) { finished(outcome); }) {
  setWindowTitle(toQString(BestArmyModel::Title));
  setObjectName(QStringLiteral("BesteLeger"));

  auto* eenheden = new QGroupBox(toQString(BestArmyModel::UnitsCaption), this);
  unitGrid_ = new QGridLayout(eenheden);
  farm_ = makeSpinBox(this, BestArmyModel::FarmField);
  step_ = makeSpinBox(this, BestArmyModel::StepField);
  max_ = makeSpinBox(this, BestArmyModel::MaxField);
  luck_ = new QLabel(this);
  luck_->setObjectName(QStringLiteral("geluk"));
  offer_ = new QLabel(this);
  offer_->setObjectName(QStringLiteral("legers"));
  offer_->setWordWrap(true);

  auto* velden = new QFormLayout;
  velden->addRow(toQString(BestArmyModel::FarmField.label), farm_);
  velden->addRow(toQString(BestArmyModel::StepField.label), step_);
  velden->addRow(toQString(BestArmyModel::MaxField.label), max_);
  velden->addRow(luck_);
  velden->addRow(offer_);

  buttons_.emplace(this);

  answer_ = makeAnswerLabel(this, "answer");
  clears_ = makeAnswerLabel(this, "clears");
  typed_ = makeAnswerLabel(this, "getypt");
  // Short enough to stand side by side, each on one line.
  clears_->setWordWrap(false);
  typed_->setWordWrap(false);
  auto* scores = new QHBoxLayout;
  scores->addWidget(clears_);
  scores->addSpacing(2 * clears_->fontMetrics().averageCharWidth());
  scores->addWidget(typed_);
  scores->addStretch(1);
  takeOver_ = makeTakeOverButton(this);
  staleNote_ = makeStaleNote(this);

  auto* layout = scrollingContents(this);
  contents_ = layout;
  layout->addWidget(eenheden);
  layout->addLayout(velden);
  layout->addLayout(buttons_->row);
  layout->addWidget(buttons_->progress);
  layout->addWidget(answer_);
  layout->addLayout(scores);
  layout->addWidget(staleNote_);
  layout->addWidget(takeOver_, 0, Qt::AlignLeft);
  layout->addStretch(1);

  refreshUnits();
  // The budget and its step start from the army as typed.
  farm_->setValue(model_.farm());
  step_->setValue(model_.step());
  connect(farm_, &QSpinBox::valueChanged, this, &BestArmyDialog::farmChanged);
  connect(step_, &QSpinBox::valueChanged, this, [this](int step) {
    model_.setStep(step);
    refreshOffer();
  });
  connect(max_, &QSpinBox::valueChanged, this, [this](int max) { model_.setMax(max); });
  refreshOffer();

  connect(&view_, &FormView::redrawn, this, &BestArmyDialog::checkWindow);
  connect(buttons_->start, &QPushButton::clicked, this, &BestArmyDialog::start);
  connect(buttons_->cancel, &QPushButton::clicked, this, &BestArmyDialog::cancel);
  connect(buttons_->close, &QPushButton::clicked, this, &BestArmyDialog::reject);
  connect(takeOver_, &QPushButton::clicked, this, &BestArmyDialog::takeOver);
  fitToScreen(this);
}

BestArmyDialog::~BestArmyDialog() {
  run_.stop();
}

// A check box per unit whose attacker column is shown, ticked as the model
// says.
void BestArmyDialog::refreshUnits() {
  if (model_.refreshUnits(form_) || units_.empty()) {
    std::vector<UnitBox> boxes;
    const std::vector<BestArmyChoice>& choices = model_.units();
    for (std::size_t i = 0; i < choices.size(); ++i) {
      const BestArmyChoice& choice = choices[i];
      auto* box = new QCheckBox(toQString(choice.name), this);
      box->setObjectName(QStringLiteral("eenheid%1").arg(choice.eenheid));
      box->setChecked(choice.ticked);
      connect(box, &QCheckBox::toggled, this, [this, eenheid = choice.eenheid](bool ticked) {
        model_.tick(eenheid, ticked);
        refreshOffer();
      });
      const int at = static_cast<int>(i);
      unitGrid_->addWidget(box, at / UnitColumns, at % UnitColumns);
      boxes.push_back({choice.eenheid, box});
    }
    for (const UnitBox& u : units_) delete u.box;
    units_ = std::move(boxes);
    // The boxes come first in the Tab order, as they stand.
    for (std::size_t i = 0; i + 1 < units_.size(); ++i) {
      setTabOrder(units_[i].box, units_[i + 1].box);
    }
    if (!units_.empty()) setTabOrder(units_.back().box, farm_);
  }
  luck_->setText(toQString(fixedLuckCaption(form_)));
}

void BestArmyDialog::farmChanged(int farm) {
  model_.setFarm(farm);
  step_->setValue(model_.step());
  refreshOffer();
}

// The armies the fields try, or why Start is off.
void BestArmyDialog::refreshOffer() {
  const BestArmyOffer offer = model_.offer();
  offer_->setText(toQString(offer.text));
  buttons_->start->setEnabled(!running() && offer.startable);
  buttons_->start->setToolTip(offer.startable ? QString() : toQString(offer.text));
}

void BestArmyDialog::showEvent(QShowEvent* event) {
  if (!running()) {
    refreshUnits();
    refreshOffer();
  }
  QDialog::showEvent(event);
}

void BestArmyDialog::start() {
  if (running()) return;
  refreshUnits();
  std::optional<BestArmyRequest> request = model_.request();
  if (!request) {
    refreshOffer();
    return;
  }
  const std::optional<BattleInput> input =
      inputOrSay([&] { return BestArmyModel::readWindow(form_, *request); }, this, errorBox_);
  if (!input) return;
  // The old answer goes as a run starts: it was for other settings or
  // another window.
  model_.started(form_, *request);
  setStale(false);
  showTexts();
  buttons_->setRunning(true);
  run_.start([input = *input, request = *request](const RunControl& control) {
    return bestArmyRun(input, request, control);
  });
}

void BestArmyDialog::cancel() {
  run_.cancel();
}

void BestArmyDialog::finished(const RunOutcome<BestArmyAnswer>& outcome) {
  buttons_->setRunning(false);
  refreshOffer();  // Start stays off while the fields cannot start
  if (tellModel(model_, outcome)) buttons_->progress->setValue(RunProgressMaximum);
  if (!model_.answer()) {
    answer_->setText(toQString(model_.texts().answer));
    if (outcome.error) errorBox_(this, QCoreApplication::applicationName(), *outcome.error);
    return;
  }
  showTexts();
  setStale(false);
  checkWindow();  // the window may have changed while the run went
}

void BestArmyDialog::showTexts() {
  const BestArmyTexts texts = model_.texts();
  answer_->setText(toQString(texts.answer));
  clears_->setText(toQString(texts.clears));
  typed_->setText(toQString(texts.typed));
}

void BestArmyDialog::checkWindow() {
  // The columns the window shows and the luck as typed, as they are now.
  if (!running()) {
    refreshUnits();
    refreshOffer();
  }
  if (!model_.answer()) return;
  setStale(model_.stale(form_));
}

// A stale answer stays, greyed, and cannot be taken over.
void BestArmyDialog::setStale(bool stale) {
  stale_ = stale;
  staleNote_->setVisible(stale);
  for (QLabel* label : {answer_, clears_, typed_}) label->setEnabled(!stale);
  takeOver_->setEnabled(model_.canTakeOver(form_));
  // The answer, both scores on one line and the note are shown whole when
  // the screen has room: the dialog grows, and never shrinks under the
  // player.
  if (model_.answer()) {
    contents_->activate();  // the new texts' sizes, before the next event
    fitToScreen(this, size());
  }
}

void BestArmyDialog::takeOver() {
  if (!model_.canTakeOver(form_)) return;
  model_.takeOver(form_);
  view_.redraw();
}

}  // namespace velmora::qt
