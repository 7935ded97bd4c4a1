// The "Analyse" menu and its two dialogs: off the GUI thread, the numbers of
// kansen and nodig, the window unchanged, and the error box of "Simuleren".
#include <QComboBox>
#include <QFuture>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>

#include "desktop/AnalysisMenu.h"
#include "desktop/ArmyNeededDialog.h"
#include "desktop/BestArmyDialog.h"
#include "desktop/ChancesDialog.h"
#include "desktop/DefenceNeededDialog.h"
#include "desktop/ShareChart.h"
#include "script/ScriptRunner.h"
#include "tests/gui/FormFixture.h"

namespace velmora::qt::testing {
namespace {

class AnalysisDialogTest : public FormFixture {
 protected:
  TForm1& form() { return static_cast<TForm1&>(model()); }

  std::string script(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream out, err;
    ScriptRunner(form(), out, err).run(in);
    return out.str();
  }

  ErrorBox boxes() { return keepBoxes(boxes_); }

  // Benodigd leger asked for Bijl.
  static void chooseBijl(ArmyNeededDialog& dialog) {
    auto* unit = child<QComboBox>(dialog, "eenheid");
    unit->setCurrentIndex(unit->findText(QStringLiteral("Bijl")));
  }

  // Benodigd leger's answer for Bijl with the dialog's other fields as they
  // are: Start, then wait for it.
  static void answerForBijl(ArmyNeededDialog& dialog) {
    chooseBijl(dialog);
    QTest::mouseClick(child<QPushButton>(dialog, "start"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialog.result().has_value(); }));
  }

  template <class T>
  static T* child(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

 public:
  // A shown dialog whose analysis of a million runs has started.
  template <class Dialog>
  Dialog* openLongRun();
};

template <>
ChancesDialog* AnalysisDialogTest::openLongRun<ChancesDialog>() {
  form().setText(form().control("Att3"), "100");  // no run ever ends
  auto* dialog = new ChancesDialog(form(), *view_, boxes());
  dialog->show();
  child<QSpinBox>(*dialog, "runs")->setValue(1000000);
  child<QSpinBox>(*dialog, "maxClears")->setValue(100000);
  QTest::mouseClick(child<QPushButton>(*dialog, "start"), Qt::LeftButton);
  return dialog;
}

template <>
ArmyNeededDialog* AnalysisDialogTest::openLongRun<ArmyNeededDialog>() {
  auto* dialog = new ArmyNeededDialog(form(), *view_, boxes());
  dialog->show();
  chooseBijl(*dialog);
  child<QRadioButton>(*dialog, "zekerheid")->setChecked(true);
  child<QSpinBox>(*dialog, "runs")->setValue(1000000);
  QTest::mouseClick(child<QPushButton>(*dialog, "start"), Qt::LeftButton);
  return dialog;
}

// The table's runs column, the percentiles and the exact chances are what
// kansen prints for the same window and seed; the table starts at the first
// number of clears after which a run ended.
TEST_F(AnalysisDialogTest, KansverdelingShowsWhatKansenPrints) {
  form().setText(form().control("Att3"), "5000");
  ChancesDialog dialog(form(), *view_, boxes());
  dialog.show();
  child<QSpinBox>(dialog, "runs")->setValue(3000);
  child<QLineEdit>(dialog, "seed")->setText(QStringLiteral("42"));
  child<QSpinBox>(dialog, "maxClears")->setValue(4);
  const std::string voor = script("dump\n");
  QTest::mouseClick(child<QPushButton>(dialog, "start"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return dialog.result().has_value(); }));

  std::string verwacht = script("kansen 3000 42 4\n");
  std::istringstream regels(verwacht);
  std::string regel;
  std::getline(regels, regel);  // the head
  QString tabel = dialog.tableText();
  QStringList rijen = tabel.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  rijen.removeFirst();  // the column heads
  QStringList percentiles;
  QString exact;
  int rij = 0;
  bool eenGeeindigd = false;
  while (std::getline(regels, regel)) {
    const QString r = QString::fromStdString(regel);
    const QString woord = r.section(QLatin1Char('\t'), 0, 0);
    const QString waarde = r.section(QLatin1Char('\t'), 1, 1);
    bool getal = false;
    woord.toInt(&getal);
    eenGeeindigd = eenGeeindigd || (getal && waarde != QStringLiteral("0"));
    if (getal && !eenGeeindigd) continue;
    if (woord.startsWith(QLatin1Char('p'))) {
      percentiles << woord + QStringLiteral(": ") + waarde;
    } else if (woord.startsWith(QStringLiteral("exact"))) {
      exact += QStringLiteral("(") + waarde + QStringLiteral(")");
    } else {
      ASSERT_LT(rij, rijen.size());
      const QStringList cellen = rijen[rij++].split(QLatin1Char('\t'));
      EXPECT_EQ(cellen[0], woord == QStringLiteral("meer") ? QStringLiteral("> 4") : woord);
      EXPECT_EQ(cellen[1], waarde);
    }
  }
  EXPECT_EQ(rij, rijen.size());
  const QString getoond = child<QLabel>(dialog, "percentielen")->text();
  for (const QString& p : percentiles) EXPECT_TRUE(getoond.contains(p)) << p.toStdString();
  const QString exactTekst = child<QLabel>(dialog, "exact")->text();
  for (const QString& deel : exact.split(QLatin1Char(')'), Qt::SkipEmptyParts)) {
    EXPECT_TRUE(exactTekst.contains(deel + QLatin1Char(')'))) << deel.toStdString();
  }
  EXPECT_EQ(script("dump\n"), voor);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(AnalysisDialogTest, BenodigdLegerAnswersAndTakesTheCountOver) {
  ArmyNeededDialog dialog(form(), *view_, boxes());
  dialog.show();
  answerForBijl(dialog);
  EXPECT_EQ(script("nodig Att3 1\n"), "nodig Att3 8757\n");
  EXPECT_EQ(child<QLabel>(dialog, "answer")->text(),
            QStringLiteral("Minstens 8757 Bijl: 1 clear met geluk 0"));
  EXPECT_EQ(form().control("Att3").text(), "6500");

  QTest::mouseClick(child<QPushButton>(dialog, "overnemen"), Qt::LeftButton);
  EXPECT_EQ(form().control("Att3").text(), "8757");
  EXPECT_EQ(widget<QLineEdit>("Att3")->text(), QStringLiteral("8757"));
  EXPECT_EQ(runs(), 0);  // no event fired
}

TEST_F(AnalysisDialogTest, BenodigdLegerForSureShowsWhatNodigPrints) {
  ArmyNeededDialog dialog(form(), *view_, boxes());
  dialog.show();
  child<QRadioButton>(dialog, "zekerheid")->setChecked(true);
  child<QSpinBox>(dialog, "percent")->setValue(90);
  child<QSpinBox>(dialog, "runs")->setValue(1000);
  child<QLineEdit>(dialog, "seed")->setText(QStringLiteral("7"));
  QTest::mouseClick(child<QPushButton>(dialog, "start"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return dialog.result().has_value(); }));
  EXPECT_EQ(script("nodig Att3 1 90 1000 7\n"), "nodig Att3 13192\n");
  EXPECT_EQ(child<QLabel>(dialog, "answer")->text(),
            QStringLiteral("Minstens 13192 Bijl: 1 clear in minstens 90 % van 1000 runs (seed 7)"));
}

// A window that "Simuleren" cannot read shows its error box and runs nothing.
TEST_F(AnalysisDialogTest, AnInputErrorShowsTheBoxOfSimuleren) {
  form().setText(form().control("Moraal"), "1E400");
  const std::string simuleren = script("click Button2\n");
  ASSERT_EQ(simuleren.rfind("error: ", 0), 0u);
  const QString tekst = QString::fromStdString(simuleren.substr(7, simuleren.size() - 8));
  ChancesDialog kans(form(), *view_, boxes());
  kans.show();
  QTest::mouseClick(child<QPushButton>(kans, "start"), Qt::LeftButton);
  EXPECT_FALSE(kans.running());
  ArmyNeededDialog leger(form(), *view_, boxes());
  leger.show();
  QTest::mouseClick(child<QPushButton>(leger, "start"), Qt::LeftButton);
  EXPECT_FALSE(leger.running());
  ASSERT_EQ(boxes_.size(), 2u);
  for (const ShownBox& box : boxes_) EXPECT_EQ(box.text, tekst);
  EXPECT_FALSE(kans.result());
  EXPECT_FALSE(leger.result());
}

TEST_F(AnalysisDialogTest, AnnulerenStopsTheRunAndLeavesTheWindow) {
  form().setText(form().control("Att3"), "100");  // no run ever ends
  const std::string voor = script("dump\n");
  ChancesDialog dialog(form(), *view_, boxes());
  dialog.show();
  child<QSpinBox>(dialog, "runs")->setValue(1000000);
  child<QSpinBox>(dialog, "maxClears")->setValue(100000);
  QTest::mouseClick(child<QPushButton>(dialog, "start"), Qt::LeftButton);
  ASSERT_TRUE(dialog.running());
  // The window answers while the run goes on.
  QTest::mouseClick(widget("CheckBox8"), Qt::LeftButton);
  QTest::mouseClick(child<QPushButton>(dialog, "annuleren"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return !dialog.running(); }));
  EXPECT_FALSE(dialog.result());
  EXPECT_EQ(child<QLabel>(dialog, "status")->text(), QStringLiteral("Geannuleerd."));
  QTest::mouseClick(widget("CheckBox8"), Qt::LeftButton);
  EXPECT_EQ(script("dump\n"), voor);
  EXPECT_TRUE(boxes_.empty());
}

// A stack that takes some thirty clears: the table and the chart start at the
// first number of clears that occurred, and the table shows 15 rows at once.
TEST_F(AnalysisDialogTest, KansverdelingStartsAtTheFirstCountThatOccurred) {
  form().setText(form().control("Def1"), "200000");
  ChancesDialog dialog(form(), *view_, boxes());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  child<QSpinBox>(dialog, "runs")->setValue(1000);
  child<QLineEdit>(dialog, "seed")->setText(QStringLiteral("1"));
  child<QSpinBox>(dialog, "maxClears")->setValue(100);
  QTest::mouseClick(child<QPushButton>(dialog, "start"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return dialog.result().has_value(); }));

  // The first line of kansen with a count other than 0.
  std::istringstream regels(script("kansen 1000 1 100\n"));
  std::string regel;
  std::getline(regels, regel);
  int eerste = 0;
  while (std::getline(regels, regel) && eerste == 0) {
    const auto tab = regel.find('\t');
    if (regel.substr(tab + 1) != "0") eerste = std::stoi(regel.substr(0, tab));
  }
  ASSERT_GT(eerste, 15) << "the stack should take many clears";

  auto* table = child<QTableView>(dialog, "table");
  const QAbstractItemModel* model = table->model();
  EXPECT_EQ(model->index(0, 0).data().toString(), QString::number(eerste));
  EXPECT_NE(model->index(0, 1).data().toString(), QStringLiteral("0"));
  EXPECT_EQ(dialog.tableText().section(QLatin1Char('\n'), 1, 1).section(QLatin1Char('\t'), 0, 0),
            QString::number(eerste));
  EXPECT_EQ(model->index(model->rowCount() - 1, 0).data().toString(), QStringLiteral("> 100"));
  EXPECT_TRUE(dialog.findChild<ShareChart*>()->axisTitle().contains(
      QStringLiteral("vanaf %1").arg(eerste)));

  ASSERT_GT(table->rowHeight(0), 0);
  EXPECT_GE(table->viewport()->height() / table->rowHeight(0), 15)
      << "viewport " << table->viewport()->height() << ", rows " << table->rowHeight(0);
}

// A result says so once the window no longer holds the input it was worked
// out for, and no longer once the window holds it again; Start stays there.
TEST_F(AnalysisDialogTest, KansverdelingMarksAResultOfAnEarlierWindow) {
  form().setText(form().control("Att3"), "5000");
  ChancesDialog dialog(form(), *view_, boxes());
  dialog.show();
  child<QSpinBox>(dialog, "runs")->setValue(200);
  QTest::mouseClick(child<QPushButton>(dialog, "start"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return dialog.result().has_value(); }));
  auto* note = child<QLabel>(dialog, "verouderd");
  EXPECT_FALSE(dialog.stale());
  EXPECT_FALSE(note->isVisibleTo(&dialog));

  typeInto("Att3", QStringLiteral("5001"));
  EXPECT_TRUE(dialog.stale());
  EXPECT_TRUE(note->isVisibleTo(&dialog));
  EXPECT_TRUE(note->text().startsWith(QStringLiteral("Berekend voor een eerder venster")));
  EXPECT_TRUE(child<QPushButton>(dialog, "start")->isEnabled());
  EXPECT_GT(child<QTableView>(dialog, "table")->model()->rowCount(), 0);  // kept, greyed

  typeInto("Att3", QStringLiteral("5000"));
  EXPECT_FALSE(dialog.stale());
  EXPECT_FALSE(note->isVisibleTo(&dialog));

  typeInto("Muur", QStringLiteral("19"));
  EXPECT_TRUE(dialog.stale());
  QTest::mouseClick(child<QPushButton>(dialog, "start"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return dialog.result().has_value(); }));
  EXPECT_FALSE(dialog.stale());
  EXPECT_FALSE(note->isVisibleTo(&dialog));
}

// An answer for another defence or another luck is marked and cannot be
// taken over; taking an answer over does not make it stale.
TEST_F(AnalysisDialogTest, BenodigdLegerMarksAnAnswerOfAnEarlierWindow) {
  ArmyNeededDialog dialog(form(), *view_, boxes());
  dialog.show();
  answerForBijl(dialog);
  auto* note = child<QLabel>(dialog, "verouderd");
  auto* overnemen = child<QPushButton>(dialog, "overnemen");
  QTest::mouseClick(overnemen, Qt::LeftButton);
  EXPECT_EQ(form().control("Att3").text(), "8757");
  EXPECT_FALSE(dialog.stale());
  EXPECT_TRUE(overnemen->isEnabled());

  for (const char* name : {"Geluk1", "Def1"}) {
    const QString was = widget<QLineEdit>(name)->text();
    typeInto(name, QStringLiteral("12"));
    EXPECT_TRUE(dialog.stale()) << name;
    EXPECT_TRUE(note->isVisibleTo(&dialog)) << name;
    EXPECT_FALSE(overnemen->isEnabled()) << name;
    EXPECT_FALSE(child<QLabel>(dialog, "answer")->isEnabled()) << name;  // greyed
    EXPECT_TRUE(child<QPushButton>(dialog, "start")->isEnabled()) << name;
    typeInto(name, was);
    EXPECT_FALSE(dialog.stale()) << name;
    EXPECT_TRUE(overnemen->isEnabled()) << name;
  }
}

// A run that starts takes the old result away, so neither "Bezig…" nor
// "Geannuleerd." stands over the numbers of another army.
TEST_F(AnalysisDialogTest, AStartedRunClearsTheOldResult) {
  form().setText(form().control("Att3"), "5000");
  ChancesDialog kans(form(), *view_, boxes());
  kans.show();
  child<QSpinBox>(kans, "runs")->setValue(200);
  QTest::mouseClick(child<QPushButton>(kans, "start"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return kans.result().has_value(); }));
  const QAbstractItemModel* tabel = child<QTableView>(kans, "table")->model();
  ASSERT_GT(tabel->rowCount(), 0);

  form().setText(form().control("Att3"), "100");  // no run ever ends
  child<QSpinBox>(kans, "runs")->setValue(1000000);
  child<QSpinBox>(kans, "maxClears")->setValue(100000);
  QTest::mouseClick(child<QPushButton>(kans, "start"), Qt::LeftButton);
  ASSERT_TRUE(kans.running());
  EXPECT_EQ(child<QLabel>(kans, "status")->text(), QStringLiteral("Bezig…"));
  EXPECT_EQ(tabel->rowCount(), 0);
  EXPECT_FALSE(kans.result());
  EXPECT_TRUE(child<QLabel>(kans, "percentielen")->text().isEmpty());
  EXPECT_TRUE(child<QLabel>(kans, "exact")->text().isEmpty());
  EXPECT_TRUE(kans.findChild<ShareChart*>()->axisTitle() == QStringLiteral("Aantal clears"));
  QTest::mouseClick(child<QPushButton>(kans, "annuleren"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return !kans.running(); }));
  EXPECT_EQ(child<QLabel>(kans, "status")->text(), QStringLiteral("Geannuleerd."));
  EXPECT_EQ(tabel->rowCount(), 0);
  EXPECT_TRUE(kans.tableText().count(QLatin1Char('\n')) == 1);  // the column heads only

  ArmyNeededDialog leger(form(), *view_, boxes());
  leger.show();
  answerForBijl(leger);
  auto* answer = child<QLabel>(leger, "answer");
  auto* overnemen = child<QPushButton>(leger, "overnemen");
  ASSERT_TRUE(answer->text().startsWith(QStringLiteral("Minstens")));
  child<QRadioButton>(leger, "zekerheid")->setChecked(true);
  child<QSpinBox>(leger, "runs")->setValue(1000000);
  QTest::mouseClick(child<QPushButton>(leger, "start"), Qt::LeftButton);
  ASSERT_TRUE(leger.running());
  EXPECT_EQ(answer->text(), QStringLiteral("Bezig…"));
  EXPECT_FALSE(overnemen->isEnabled());
  QTest::mouseClick(child<QPushButton>(leger, "annuleren"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return !leger.running(); }));
  EXPECT_EQ(answer->text(), QStringLiteral("Geannuleerd."));
  EXPECT_FALSE(leger.result());
  EXPECT_FALSE(overnemen->isEnabled());
  EXPECT_TRUE(boxes_.empty());
}

// Both dialogs, as they open, show the largest seed whole: from its first
// digit to its last the cursor moves the full width of the text, so the edit
// does not scroll it.
// The dialogs draw their models' fields: the bounds and first value of each
// number, and the units offered with the one chosen.
TEST_F(AnalysisDialogTest, TheDialogsDrawTheirModelsFields) {
  form().check(form().control("CheckBox6"), true);  // "Ridder"
  ChancesDialog kans(form(), *view_, boxes());
  ArmyNeededDialog leger(form(), *view_, boxes());
  const std::pair<QWidget*, NumberField> fields[] = {{&kans, ChancesModel::RunsField},
                                                     {&kans, ChancesModel::MaxField},
                                                     {&leger, ArmyNeededModel::ClearsField},
                                                     {&leger, PercentField},
                                                     {&leger, RunsField}};
  for (const auto& [dialog, field] : fields) {
    auto* box = child<QSpinBox>(*dialog, std::string(field.name).c_str());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->minimum(), field.low) << field.name;
    EXPECT_EQ(box->maximum(), field.high) << field.name;
    EXPECT_EQ(box->value(), field.value) << field.name;
  }
  ArmyNeededModel model;
  model.refreshUnits(form());
  auto* unit = child<QComboBox>(leger, "eenheid");
  ASSERT_EQ(unit->count(), static_cast<int>(model.units().size()));
  for (int i = 0; i < unit->count(); ++i) {
    EXPECT_EQ(unit->itemText(i).toStdString(), model.units()[static_cast<std::size_t>(i)].name);
  }
  EXPECT_EQ(unit->currentData().toInt(), model.unit());
}

TEST_F(AnalysisDialogTest, TheSeedFieldShowsTwentyDigits) {
  ArmyNeededDialog leger(form(), *view_, boxes());
  ChancesDialog kans(form(), *view_, boxes());
  for (QDialog* dialog : {static_cast<QDialog*>(&leger), static_cast<QDialog*>(&kans)}) {
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QLineEdit* seed = child<QLineEdit>(*dialog, "seed");
    const QString largest = QStringLiteral("18446744073709551615");
    seed->setText(largest);
    seed->setEnabled(true);
    seed->setCursorPosition(0);
    const int first = seed->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    seed->setCursorPosition(static_cast<int>(largest.size()));
    const int last = seed->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    EXPECT_EQ(last - first, seed->fontMetrics().horizontalAdvance(largest))
        << dialog->objectName().toStdString() << ": the seed scrolls in an edit " << seed->width()
        << " wide";
  }
}

// A dialog with an analysis of a million runs going: Kansverdeling on a
// stack no run ever clears, Benodigd leger with a million random-luck runs
// per try.
struct LongRun {
  const char* name;
  std::function<QDialog*(AnalysisDialogTest&)> open;  // a shown dialog, its run started
  std::function<bool(QDialog&)> running;
  std::function<bool(QDialog&)> hasResult;
  std::function<QFuture<void>(QDialog&)> future;
  const char* status;  // the label that says how the run ended
};

template <class Dialog>
LongRun longRun(const char* name, const char* status) {
  return {name,
          [](AnalysisDialogTest& test) { return test.openLongRun<Dialog>(); },
          [](QDialog& d) { return static_cast<Dialog&>(d).running(); },
          [](QDialog& d) { return static_cast<Dialog&>(d).result().has_value(); },
          [](QDialog& d) { return QFuture<void>(static_cast<Dialog&>(d).runFuture()); },
          status};
}

void PrintTo(const LongRun& run, std::ostream* out) {
  *out << run.name;
}

class AnalysisDialogMidRun : public AnalysisDialogTest,
                             public ::testing::WithParamInterface<LongRun> {};

// The window's close button, Sluiten and Escape each close at once and stop
// the run; the run ends as Annuleren ends it, and the window is as it was.
TEST_P(AnalysisDialogMidRun, ClosingTheDialogStopsTheRun) {
  struct Way {
    const char* name;
    std::function<void(QDialog&)> close;
  };
  const Way ways[] = {
      {"close button", [](QDialog& d) { EXPECT_TRUE(d.close()); }},
      {"Sluiten",
       [](QDialog& d) { QTest::mouseClick(child<QPushButton>(d, "sluiten"), Qt::LeftButton); }},
      {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
  };
  for (const Way& way : ways) {
    std::unique_ptr<QDialog> dialog(GetParam().open(*this));
    const std::string voor = script("dump\n");
    ASSERT_TRUE(GetParam().running(*dialog)) << way.name;
    way.close(*dialog);
    EXPECT_FALSE(dialog->isVisible()) << way.name;
    ASSERT_TRUE(waitUntil([&] { return !GetParam().running(*dialog); })) << way.name;
    EXPECT_TRUE(GetParam().future(*dialog).isCanceled()) << way.name;
    EXPECT_FALSE(GetParam().hasResult(*dialog)) << way.name;
    EXPECT_EQ(child<QLabel>(*dialog, GetParam().status)->text(), QStringLiteral("Geannuleerd."))
        << way.name;
    EXPECT_EQ(script("dump\n"), voor) << way.name;
    EXPECT_TRUE(boxes_.empty()) << way.name;
  }
}

// A dialog destroyed mid-run stops its run and waits for it: when the
// destructor returns, the work has ended, and nothing of it arrives later.
TEST_P(AnalysisDialogMidRun, DestroyingTheDialogWaitsForTheRun) {
  auto* dialog = GetParam().open(*this);
  ASSERT_TRUE(GetParam().running(*dialog));
  const QFuture<void> future = GetParam().future(*dialog);
  delete dialog;
  EXPECT_TRUE(future.isFinished());
  EXPECT_TRUE(future.isCanceled());
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(boxes_.empty());
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, AnalysisDialogMidRun,
                         ::testing::Values(longRun<ChancesDialog>("Kansverdeling", "status"),
                                           longRun<ArmyNeededDialog>("BenodigdLeger", "answer")),
                         [](const auto& info) { return std::string(info.param.name); });

// The program quit through "Afsluiten" while both dialogs run ends, with
// status 0 (under the sanitizers: without a use of a dialog that is gone).
TEST(QuittingMidRun, EndsTheProgramCleanly) {
  QProcess program;
  program.start(QStringLiteral(VELMORA_QUIT_MID_RUN), QStringList());
  const bool ended = program.waitForFinished(WaitBound);
  if (!ended) {
    program.kill();
    program.waitForFinished();
  }
  const QString err = QString::fromLocal8Bit(program.readAllStandardError());
  ASSERT_TRUE(ended) << "the program still ran\n" << err.toStdString();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
  EXPECT_EQ(program.exitCode(), 0) << err.toStdString();
  EXPECT_EQ(program.readAllStandardOutput().toStdString(), "quit while both runs went\n");
}

TEST_F(AnalysisDialogTest, TheMenuOpensEveryDialog) {
  QMenuBar bar;
  addAnalyseMenu(bar.addMenu(QStringLiteral("&Analyse")), form(), *view_, view_.get());
  auto* menu = bar.findChild<QMenu*>(QStringLiteral("menuAnalyse"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("&Analyse"));
  QStringList teksten;
  for (QAction* a : menu->actions()) teksten << a->text() + " " + a->shortcut().toString();
  EXPECT_EQ(teksten, (QStringList{QStringLiteral("&Kansverdeling… Ctrl+1"),
                                  QStringLiteral("&Benodigd leger… Ctrl+2"),
                                  QStringLiteral("Benodigde &verdediging… Ctrl+3"),
                                  QStringLiteral("Beste &leger… Ctrl+4")}));
  for (QAction* a : menu->actions()) a->trigger();
  EXPECT_NE(view_->findChild<ChancesDialog*>(), nullptr);
  EXPECT_NE(view_->findChild<ArmyNeededDialog*>(), nullptr);
  EXPECT_NE(view_->findChild<DefenceNeededDialog*>(), nullptr);
  EXPECT_NE(view_->findChild<BestArmyDialog*>(), nullptr);
  for (QDialog* d : view_->findChildren<QDialog*>()) d->close();
}

}  // namespace
}  // namespace velmora::qt::testing
