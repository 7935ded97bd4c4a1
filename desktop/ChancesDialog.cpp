/*
 * Works out a spread of chances on a background run and shows it as a chart, a table and lines of
 * text. start() checks the fields and then the window's input before it hands both to run_, which
 * reports its progress to the bar and its outcome to finished(). The outcome goes into model_
 * first, and showResult() then draws whatever model_ holds, so the widgets never get a result
 * directly. A redraw of the form view leads to checkWindow(), which compares the result with the
 * form as it is now and greys it or not.
 */
#include "desktop/ChancesDialog.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "desktop/AnalysisFields.h"
#include "desktop/ControlWidgets.h"
#include "desktop/FormView.h"
#include "desktop/ShareChart.h"
#include "form/ChancesModel.h"
#include "window/Window.h"

namespace velmora::qt {

// The table drawn from the texts of a result, greyed while it is stale.
class ChancesTableModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // A full reset, as the number of rows may differ from one result to the next; without texts the
  // table becomes empty.
  void set(std::optional<ChancesTexts> texts) {
    beginResetModel();
    texts_ = std::move(texts);
    endResetModel();
  }

  // A stale table keeps its numbers, greyed.
  void setStale(bool stale) {
    // An empty table still stores the flag, for rows that come later, but sends no signal: with 0
    // rows the last index would be row -1, which is not valid.
    if (stale_ == stale || rowCount() == 0) {
      stale_ = stale;
      return;
    }
    stale_ = stale;
    // Only the colour role is named, as the numbers stay the same.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    // The table is flat: a valid parent is a cell, and a cell has no rows under it.
    return parent.isValid() || !texts_ ? 0 : static_cast<int>(texts_->rows.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(ChancesColumns.size());
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole || orientation == Qt::Vertical) return {};
    return toQString(ChancesColumns[static_cast<std::size_t>(section)]);
  }

  QVariant data(const QModelIndex& index, int role) const override {
    // Past this check row and column are used unchecked, so callers must stay within rowCount()
    // and columnCount(), and a row of the texts needs a cell for every one of ChancesColumns.
    if (!texts_) return {};
    switch (role) {
      case Qt::DisplayRole:
        return toQString(texts_->rows[static_cast<std::size_t>(index.row())]
                                     [static_cast<std::size_t>(index.column())]);
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      case Qt::ForegroundRole:
        if (stale_) return QPalette().brush(QPalette::Disabled, QPalette::Text);
        // An empty value leaves the colour to the view.
        return {};
      default:
        return {};
    }
  }

 private:
  std::optional<ChancesTexts> texts_;
  bool stale_ = false;
};

// Both callbacks use buttons_, which is empty until the body fills it, so no run may start before
// that.
ChancesDialog::ChancesDialog(TForm1& form, FormView& view, ErrorBox errorBox, QWidget* parent)
    : AnalysisDialog(parent),
      form_(form),
      errorBox_(std::move(errorBox)),
      run_([this](int promille) { buttons_->progress->setValue(promille); },
           [this](const RunOutcome<ChancesResult>& outcome) { finished(outcome); }) {
  setWindowTitle(toQString(ChancesModel::Title));
  setObjectName(QStringLiteral("Kansverdeling"));

  runs_ = makeSpinBox(this, ChancesModel::RunsField);
  seed_ = makeSeedEdit(this);
  seed_->setObjectName(toQString(SeedField));
  auto* nieuweSeed = new QPushButton(toQString(ChancesModel::NewSeedCaption), this);
  max_ = makeSpinBox(this, ChancesModel::MaxField);

  auto* form1 = new QFormLayout;
  auto* seedRow = new QHBoxLayout;
  seedRow->addWidget(seed_, 1);
  seedRow->addWidget(nieuweSeed);
  form1->addRow(toQString(ChancesModel::RunsField.label), runs_);
  form1->addRow(toQString(SeedLabel), seedRow);
  form1->addRow(toQString(ChancesModel::MaxField.label), max_);
  // addRow with a text makes a label whose buddy is the field; a row of
  // several widgets gets the seed as its buddy by hand.
  if (auto* label = qobject_cast<QLabel*>(form1->labelForField(seedRow))) label->setBuddy(seed_);

  buttons_.emplace(this);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));

  chart_ = new ShareChart(this);
  tableModel_ = new ChancesTableModel(this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("table"));
  // The view does not take ownership of the model; the dialog does, as its parent.
  table_->setModel(tableModel_);
  table_->setAccessibleName(toQString(ChancesModel::TableAccessibleName));
  table_->verticalHeader()->hide();
  // Rows as high as their text, and room for at least 15 of them.
  const int rij = fontMetrics().height() + 4;
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setMinimumSectionSize(rij);
  table_->verticalHeader()->setDefaultSectionSize(rij);
  // With a font 16 pixels high a row is 20, so 15 rows take 300 pixels; the header, the frame at
  // top and bottom and 2 pixels more come on top.
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() + 15 * rij +
                           2 * table_->frameWidth() + 2);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  auto* tabelLabel = new QLabel(toQString(ChancesModel::TableLabel), this);
  tabelLabel->setBuddy(table_);

  percentiles_ = new QLabel(this);
  percentiles_->setObjectName(QStringLiteral("percentielen"));
  percentiles_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  exact_ = new QLabel(this);
  exact_->setObjectName(QStringLiteral("exact"));
  exact_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  exact_->setWordWrap(true);
  staleNote_ = makeStaleNote(this);

  auto* layout = scrollingContents(this);
  layout->addLayout(form1);
  layout->addLayout(buttons_->row);
  layout->addWidget(buttons_->progress);
  layout->addWidget(status_);
  layout->addWidget(staleNote_);
  // Chart and table share the height 2 to 3 as far as their minimum heights allow; the rows
  // without a stretch do not grow with the dialog.
  layout->addWidget(chart_, 2);
  layout->addWidget(tabelLabel);
  layout->addWidget(table_, 3);
  layout->addWidget(percentiles_);
  layout->addWidget(exact_);
  fitToScreen(this, QSize(620, 0));

  connect(&view, &FormView::redrawn, this, &ChancesDialog::checkWindow);
  connect(buttons_->start, &QPushButton::clicked, this, &ChancesDialog::start);
  connect(buttons_->cancel, &QPushButton::clicked, this, &ChancesDialog::cancel);
  connect(buttons_->close, &QPushButton::clicked, this, &ChancesDialog::reject);
  // This only fills the field; the seed is read at the next start().
  connect(nieuweSeed, &QPushButton::clicked, this,
          [this] { seed_->setText(QString::number(clockSeed())); });
  auto* kopieer = new QShortcut(QKeySequence::Copy, this);
  connect(kopieer, &QShortcut::activated, this,
          [this] { QApplication::clipboard()->setText(tableText()); });
}

ChancesDialog::~ChancesDialog() {
  // Stopped here while all members still exist, as finished() uses model_, buttons_ and the
  // labels.
  run_.stop();
}

void ChancesDialog::start() {
  // start() is public, so a disabled button alone would not keep out a second run.
  if (running()) return;
  // The request is made from texts, in the order runs, seed, maximum, and comes back as either a
  // fault or a request.
  const auto asked = ChancesModel::request({QString::number(runs_->value()).toStdString(),
                                            seed_->text().toStdString(),
                                            QString::number(max_->value()).toStdString()});
  if (const auto* fault = std::get_if<FieldFault>(&asked)) {
    sayFault(*fault, this, errorBox_);
    return;
  }
  const ChancesRequest request = std::get<ChancesRequest>(asked);
  const std::optional<BattleInput> input = inputOrSay(form_, this, errorBox_);
  // Up to here nothing has changed: a fault in a field or a missing input leaves the earlier
  // result on show.
  if (!input) return;
  // The model hears of the run before showResult(), which draws the model's state and would
  // otherwise show the earlier one.
  model_.started(form_);
  showResult();
  setRunning(true);
  // The task holds its own copies of input and request, so it reads neither the form nor the
  // fields while it computes.
  run_.start([input = *input, request](const RunControl& control) {
    return velmora::kansen(input, request, control);
  });
}

void ChancesDialog::cancel() {
  // The fields are not freed here: that is done in finished().
  run_.cancel();
}

void ChancesDialog::setRunning(bool running) {
  runs_->setEnabled(!running);
  seed_->setEnabled(!running);
  max_->setEnabled(!running);
  buttons_->setRunning(running);
}

void ChancesDialog::finished(const RunOutcome<ChancesResult>& outcome) {
  setRunning(false);
  if (tellModel(model_, outcome)) buttons_->progress->setValue(RunProgressMaximum);
  showResult();
  // Told last, so that the dialog already shows the end of the run when the message comes.
  if (outcome.error) errorBox_(this, QCoreApplication::applicationName(), *outcome.error);
  checkWindow();  // the window may have changed while the run went
}

void ChancesDialog::checkWindow() {
  // Without a result there is nothing to compare, and showResult() has already cleared the mark.
  if (!model_.result()) return;
  setStale(model_.stale(form_));
}

// The one place that changes the mark, so that the flag, the note, the chart and the table agree.
void ChancesDialog::setStale(bool stale) {
  stale_ = stale;
  staleNote_->setVisible(stale);
  chart_->setMuted(stale);
  tableModel_->setStale(stale);
}

// What the model says of the run: a run that starts takes the old result
// away, as under "Bezig…" or "Geannuleerd." a table of another army would
// pass for the new one.
void ChancesDialog::showResult() {
  const std::optional<ChancesTexts>& texts = model_.texts();
  status_->setText(toQString(model_.status()));
  // checkWindow() returns early without a result, so a mark left from the old one has to be
  // cleared here.
  if (!texts) setStale(false);
  tableModel_->set(texts);
  if (texts) {
    chart_->setShares(texts->shares, texts->firstClears);
    percentiles_->setText(toQString(texts->percentiles));
    exact_->setText(toQString(texts->exact));
  } else {
    chart_->clear();
    percentiles_->clear();
    exact_->clear();
  }
}

QString ChancesDialog::tableText() const {
  // Taken from the model and not from the view, so the selected rows make no difference to what is
  // copied.
  return toQString(model_.tableText());
}

}  // namespace velmora::qt
