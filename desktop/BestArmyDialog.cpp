#include "desktop/BestArmyDialog.h"

#include <QCheckBox>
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
      run_([this](int promille) { buttons_->progress->setValue(promille); },
           [this](const RunOutcome<BestArmyAnswer>& outcome) { finished(outcome); }) {
  setWindowTitle(QStringLiteral("Beste leger"));
  setObjectName(QStringLiteral("BesteLeger"));

  auto* eenheden = new QGroupBox(QStringLiteral("Eenheden"), this);
  unitGrid_ = new QGridLayout(eenheden);
  farm_ = makeSpinBox(this, "boerderij", 1, MaxBestArmyFarm, 1, QStringLiteral("Boerderijplaats"));
  step_ = makeSpinBox(this, "stap", 1, MaxBestArmyFarm, 1, QStringLiteral("Stap"));
  max_ = makeSpinBox(this, "maxClears", 1, MaxAnalysisClears, BestArmyClears,
                     QStringLiteral("Hoogstens clears per run"));
  luck_ = new QLabel(this);
  luck_->setObjectName(QStringLiteral("geluk"));
  offer_ = new QLabel(this);
  offer_->setObjectName(QStringLiteral("legers"));
  offer_->setWordWrap(true);

  auto* velden = new QFormLayout;
  velden->addRow(QStringLiteral("&Boerderijplaats:"), farm_);
  velden->addRow(QStringLiteral("S&tap:"), step_);
  velden->addRow(QStringLiteral("&Hoogstens clears per run:"), max_);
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
  farmShown_ = bestArmyDefaultFarm(form_, tickedUnits());
  farm_->setValue(farmShown_);
  step_->setValue(bestArmyDefaultStep(farmShown_));
  connect(farm_, &QSpinBox::valueChanged, this, &BestArmyDialog::farmChanged);
  connect(step_, &QSpinBox::valueChanged, this, &BestArmyDialog::refreshOffer);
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

// A check box per unit whose attacker column is shown; a unit that was
// offered before keeps its tick, a new one gets the tick it has at first.
void BestArmyDialog::refreshUnits() {
  const std::vector<BestArmyChoice> choices = bestArmyChoices(form_);
  const bool same =
      std::equal(choices.begin(), choices.end(), units_.begin(), units_.end(),
                 [](const BestArmyChoice& c, const UnitBox& u) { return c.eenheid == u.eenheid; });
  if (!same) {
    std::vector<UnitBox> boxes;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      const BestArmyChoice& choice = choices[i];
      const auto was = std::find_if(units_.begin(), units_.end(),
                                    [&](const UnitBox& u) { return u.eenheid == choice.eenheid; });
      auto* box = new QCheckBox(toQString(choice.name), this);
      box->setObjectName(QStringLiteral("eenheid%1").arg(choice.eenheid));
      box->setChecked(was != units_.end() ? was->box->isChecked() : choice.ticked);
      connect(box, &QCheckBox::toggled, this, &BestArmyDialog::refreshOffer);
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

std::vector<int> BestArmyDialog::tickedUnits() const {
  std::vector<int> ticked;
  for (const UnitBox& u : units_) {
    if (u.box->isChecked()) ticked.push_back(u.eenheid);
  }
  return ticked;
}

void BestArmyDialog::farmChanged(int farm) {
  const std::int32_t step = bestArmyStepAfter(farmShown_, farm, step_->value());
  farmShown_ = farm;
  step_->setValue(step);
  refreshOffer();
}

// The armies the fields try, or why Start is off.
void BestArmyDialog::refreshOffer() {
  const BestArmyOffer offer =
      bestArmyOffer(farm_->value(), step_->value(), static_cast<int>(tickedUnits().size()));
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
  const std::vector<int> units = tickedUnits();
  if (!bestArmyOffer(farm_->value(), step_->value(), static_cast<int>(units.size())).startable) {
    refreshOffer();
    return;
  }
  BestArmyRequest request;
  request.farm = farm_->value();
  request.step = step_->value();
  request.max = max_->value();
  request.units = units;
  const std::optional<BattleInput> input = inputOrSay(form_, this, errorBox_);
  if (!input) return;
  request.luck = typedLuckOrError(form_);
  request_ = request;
  inputOfResult_ = bestArmyBasisOf(*input, request.units, request.luck);
  // The old answer goes as a run starts: it was for other settings or
  // another window.
  result_.reset();
  setStale(false);
  answer_->setText(QStringLiteral("Bezig…"));
  clears_->clear();
  typed_->clear();
  buttons_->setRunning(true);
  run_.start([input = *input, request](const RunControl& control) {
    return bestArmyRun(input, request, control);
  });
}

void BestArmyDialog::cancel() {
  run_.cancel();
}

void BestArmyDialog::finished(const RunOutcome<BestArmyAnswer>& outcome) {
  buttons_->setRunning(false);
  refreshOffer();  // Start stays off while the fields cannot start
  if (!runGaveResult(outcome.error, outcome.result.has_value(), *answer_, this, errorBox_)) return;
  buttons_->progress->setValue(RunProgressMaximum);
  result_ = outcome.result;
  showTexts();
  setStale(false);
  checkWindow();  // the window may have changed while the run went
}

void BestArmyDialog::showTexts() {
  const BestArmyTexts texts = bestArmyTexts(request_, *result_);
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
  if (!result_) return;
  setStale(bestArmyBasis(form_, request_.units) != inputOfResult_);
}

// A stale answer stays, greyed, and cannot be taken over.
void BestArmyDialog::setStale(bool stale) {
  stale_ = stale;
  staleNote_->setVisible(stale);
  for (QLabel* label : {answer_, clears_, typed_}) label->setEnabled(!stale);
  takeOver_->setEnabled(!stale && result_ && result_->best.army);
  // The answer, both scores on one line and the note are shown whole when
  // the screen has room: the dialog grows, and never shrinks under the
  // player.
  if (result_) {
    contents_->activate();  // the new texts' sizes, before the next event
    fitToScreen(this, size());
  }
}

void BestArmyDialog::takeOver() {
  if (!result_ || !result_->best.army || stale_) return;
  takeOverBestArmy(form_, request_.units, result_->best.army->counts);
  view_.redraw();
}

}  // namespace velmora::qt
