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
#include "numbers/NumberText.h"
#include "window/Window.h"

namespace velmora::qt {
namespace {

// The unit's name as its grid column shows it, without the colon.
QString unitName(int eenheid) {
  QString name = QString::fromUtf8(
      KolomKoppen[static_cast<std::size_t>(eenheid)].data(),
      static_cast<qsizetype>(KolomKoppen[static_cast<std::size_t>(eenheid)].size()));
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  return name;
}

QString clearsText(int clears) {
  return clears == 1 ? QStringLiteral("1 clear") : QStringLiteral("%1 clears").arg(clears);
}

}  // namespace

ArmyNeededDialog::ArmyNeededDialog(TForm1& form, FormView& view, ErrorBox errorBox, QWidget* parent)
    : AnalysisDialog(parent),
      form_(form),
      view_(view),
      errorBox_(std::move(errorBox)),
      run_([this](int promille) { buttons_->progress->setValue(promille); },
           [this](const RunOutcome<NodigUitkomst>& outcome) { finished(outcome); }) {
  setWindowTitle(QStringLiteral("Benodigd leger"));
  setObjectName(QStringLiteral("BenodigdLeger"));

  eenheid_ = new QComboBox(this);
  eenheid_->setObjectName(QStringLiteral("eenheid"));
  eenheid_->setAccessibleName(QStringLiteral("Eenheid"));
  clears_ = makeSpinBox(this, "clears", 1, MaxAnalyseClears, 1, QStringLiteral("Clears"));
  vast_ = new QRadioButton(this);
  vast_->setObjectName(QStringLiteral("vast"));
  vast_->setChecked(true);
  zeker_ = new QRadioButton(QStringLiteral("&Zekerheid"), this);
  zeker_->setObjectName(QStringLiteral("zekerheid"));
  percent_ = makeSpinBox(this, "percent", 1, 100, 90, QStringLiteral("Zekerheid in procent"));
  percent_->setSuffix(QStringLiteral(" %"));
  runs_ =
      makeSpinBox(this, "runs", 1, static_cast<int>(MaxAnalyseRuns), 1000, QStringLiteral("Runs"));
  seed_ = makeSeedEdit(this);
  seed_->setObjectName(QStringLiteral("seed"));

  auto* velden = new QFormLayout;
  velden->addRow(QStringLiteral("&Eenheid:"), eenheid_);
  velden->addRow(QStringLiteral("&Clears:"), clears_);
  velden->addRow(vast_);
  velden->addRow(zeker_);
  velden->addRow(QStringLiteral("&Procent van de runs:"), percent_);
  velden->addRow(QStringLiteral("&Runs:"), runs_);
  velden->addRow(QStringLiteral("S&eed:"), seed_);

  buttons_.emplace(this);

  answer_ = new QLabel(this);
  answer_->setObjectName(QStringLiteral("answer"));
  answer_->setWordWrap(true);
  answer_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  overnemen_ = new QPushButton(QStringLiteral("&Overnemen in het venster"), this);
  overnemen_->setObjectName(QStringLiteral("overnemen"));
  overnemen_->setEnabled(false);
  staleNote_ = makeStaleNote(this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(velden);
  layout->addLayout(buttons_->row);
  layout->addWidget(buttons_->progress);
  layout->addWidget(answer_);
  layout->addWidget(staleNote_);
  layout->addWidget(overnemen_, 0, Qt::AlignLeft);
  layout->addStretch(1);

  const auto zekerheidAan = [this](bool aan) {
    percent_->setEnabled(aan);
    runs_->setEnabled(aan);
    seed_->setEnabled(aan);
  };
  zekerheidAan(false);
  connect(zeker_, &QRadioButton::toggled, this, zekerheidAan);

  connect(&view_, &FormView::redrawn, this, &ArmyNeededDialog::checkWindow);
  connect(buttons_->start, &QPushButton::clicked, this, &ArmyNeededDialog::start);
  connect(buttons_->annuleren, &QPushButton::clicked, this, &ArmyNeededDialog::cancel);
  connect(buttons_->sluiten, &QPushButton::clicked, this, &ArmyNeededDialog::reject);
  connect(overnemen_, &QPushButton::clicked, this, &ArmyNeededDialog::takeOver);
  refreshUnits();
}

ArmyNeededDialog::~ArmyNeededDialog() {
  run_.stop();
}

// The units whose attacker column is shown, and the luck as typed.
void ArmyNeededDialog::refreshUnits() {
  const QVariant keep = eenheid_->currentData();
  eenheid_->clear();
  for (int u = 1; u <= AantalEenheden; ++u) {
    if (form_.control("Att", u).visible()) eenheid_->addItem(unitName(u), u);
  }
  const int at = eenheid_->findData(keep.isValid() ? keep : QVariant(int{Bijl}));
  eenheid_->setCurrentIndex(std::max(at, 0));
  vast_->setText(QStringLiteral("&Vast geluk, zoals getypt: %1")
                     .arg(toQString(form_.control("Geluk1").text())));
}

void ArmyNeededDialog::showEvent(QShowEvent* event) {
  if (!running()) refreshUnits();
  QDialog::showEvent(event);
}

void ArmyNeededDialog::start() {
  if (running() || eenheid_->currentIndex() < 0) return;
  refreshUnits();
  NodigVraag vraag;
  vraag.eenheid = eenheid_->currentData().toInt();
  vraag.clears = clears_->value();
  if (zeker_->isChecked()) {
    const std::optional<std::uint64_t> seed = seedOrSay(*seed_, this, errorBox_);
    if (!seed) return;
    vraag.zekerheid =
        NodigVraag::Zekerheid{percent_->value(), static_cast<std::uint32_t>(runs_->value()), *seed};
  }
  const std::optional<BattleInput> input = inputOrSay(form_, this, errorBox_);
  if (!input) return;
  if (!vraag.zekerheid) vraag.geluk = vasteGeluk(form_);
  vraag_ = vraag;
  lucktext_ = toQString(formatReal(vraag.geluk.percent));
  inputOfResult_ = ArmyNeededBasis{*input, vraag.geluk};
  inputOfResult_->input.att[vraag.eenheid] = 0;
  // The old answer goes as a run starts: it was for other settings or
  // another window.
  uitkomst_.reset();
  setStale(false);
  answer_->setText(QStringLiteral("Bezig…"));
  setRunning(true);
  run_.start([input = *input, vraag](const RunControl& control) {
    return velmora::nodig(input, vraag, control);
  });
}

void ArmyNeededDialog::cancel() {
  run_.cancel();
}

void ArmyNeededDialog::setRunning(bool running) {
  buttons_->setRunning(running);
}

void ArmyNeededDialog::finished(const RunOutcome<NodigUitkomst>& outcome) {
  setRunning(false);
  if (!runGaveResult(outcome.error, outcome.result.has_value(), *answer_, this, errorBox_)) return;
  buttons_->progress->setValue(RunProgressMaximum);
  uitkomst_ = outcome.result;
  answer_->setText(answer());
  setStale(false);
  checkWindow();  // the window may have changed while the run went
}

void ArmyNeededDialog::checkWindow() {
  if (!uitkomst_) return;
  setStale(armyNeededBasis(form_, vraag_.eenheid, !vraag_.zekerheid) != inputOfResult_);
}

// A stale answer stays, greyed, and cannot be taken over.
void ArmyNeededDialog::setStale(bool stale) {
  stale_ = stale;
  staleNote_->setVisible(stale);
  answer_->setEnabled(!stale);
  overnemen_->setEnabled(!stale && uitkomst_ && uitkomst_->aantal);
}

QString ArmyNeededDialog::answer() const {
  if (!uitkomst_) return {};
  const QString naam = unitName(vraag_.eenheid);
  const QString hoe =
      vraag_.zekerheid
          ? QStringLiteral("%1 in minstens %2 % van %3 runs (seed %4)")
                .arg(clearsText(vraag_.clears))
                .arg(vraag_.zekerheid->percent)
                .arg(vraag_.zekerheid->runs)
                .arg(vraag_.zekerheid->seed)
          : QStringLiteral("%1 met geluk %2").arg(clearsText(vraag_.clears), lucktext_);
  if (!uitkomst_->aantal) {
    return QStringLiteral("Niet haalbaar: ook %1 %2 is niet genoeg voor %3.")
        .arg(NodigGrens)
        .arg(naam, hoe);
  }
  return QStringLiteral("Minstens %1 %2: %3").arg(*uitkomst_->aantal).arg(naam, hoe);
}

void ArmyNeededDialog::takeOver() {
  if (!uitkomst_ || !uitkomst_->aantal || stale_) return;
  Control& edit = form_.control("Att", vraag_.eenheid);
  form_.typeText(edit, std::to_string(*uitkomst_->aantal));
  view_.redraw();
}

}  // namespace velmora::qt
