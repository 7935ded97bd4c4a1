// "Benodigde verdediging" off the GUI thread: the villages verdediging prints
// for the same window and line, the stack taken over into the window, an
// answer marked once the window no longer gives it, a long run stopped, and
// the boxes of a window that cannot be read.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "desktop/DefenceNeededDialog.h"
#include "script/ScriptRunner.h"
#include "tests/gui/FormFixture.h"

namespace velmora::qt::testing {
namespace {

class DefenceNeededDialogTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    // The build-up of the worked figures.
    form().setText(form().control("DefOp1"), "1000");
    form().setText(form().control("DefOp2"), "1000");
    form().setText(form().control("DefOp4"), "500");
    view_->redraw();
  }

  TForm1& form() { return static_cast<TForm1&>(model()); }

  std::string script(const std::string& text) {
    std::istringstream in(text);
    std::ostringstream out, err;
    ScriptRunner(form(), out, err).run(in);
    return out.str();
  }

  // The villages of `verdediging ...` as velmora-script prints them; none
  // for "niet haalbaar".
  std::optional<std::int32_t> villagesPrinted(const std::string& numbers) {
    const std::string printed = script("verdediging " + numbers + "\n");
    const std::string head = "verdediging ";
    EXPECT_EQ(printed.rfind(head, 0), 0u) << printed;
    const std::string rest = printed.substr(head.size());
    if (rest == "niet haalbaar\n") return std::nullopt;
    return std::stoi(rest);
  }

  template <class T>
  static T* child(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  static void press(QWidget& dialog, const char* button) {
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
  }

  static QString answerOf(QWidget& dialog) { return child<QLabel>(dialog, "answer")->text(); }

  // The answer for the dialog's fields as they are: Start, then wait for it.
  static void answer(DefenceNeededDialog& dialog) {
    press(dialog, "start");
    ASSERT_TRUE(waitUntil([&] { return dialog.result().has_value(); }));
  }

  // Zekerheid with `percent` of `runs` runs and `seed`.
  static void askForSure(DefenceNeededDialog& dialog, int percent, int runs, const char* seed) {
    child<QRadioButton>(dialog, "zekerheid")->setChecked(true);
    child<QSpinBox>(dialog, "percent")->setValue(percent);
    child<QSpinBox>(dialog, "runs")->setValue(runs);
    child<QLineEdit>(dialog, "seed")->setText(QString::fromLatin1(seed));
  }

  // A shown dialog whose search of a million runs a try, for a stack that
  // is to stand 100000 clears, has started.
  DefenceNeededDialog* openLongRun() {
    auto* dialog = new DefenceNeededDialog(form(), *view_, keepBoxes(boxes_));
    dialog->show();
    child<QSpinBox>(*dialog, "clears")->setValue(100000);
    askForSure(*dialog, 90, 1000000, "1");
    press(*dialog, "start");
    return dialog;
  }
};

struct DefenceDialogCase {
  const char* name;
  int clears;
  std::optional<RunCertainty> certainty;
  const char* numbers;  // the rest of the script line
  const char* answer;
};

void PrintTo(const DefenceDialogCase& c, std::ostream* out) {
  *out << c.name;
}

class DefenceNeededDialogStart : public DefenceNeededDialogTest,
                                 public ::testing::WithParamInterface<DefenceDialogCase> {};

// Start answers with the villages verdediging prints for the same window,
// and the window is left as it was.
TEST_P(DefenceNeededDialogStart, AnswersWhatVerdedigingPrints) {
  const DefenceDialogCase& c = GetParam();
  DefenceNeededDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  child<QSpinBox>(dialog, "clears")->setValue(c.clears);
  if (c.certainty) {
    askForSure(dialog, c.certainty->percent, static_cast<int>(c.certainty->runs),
               std::to_string(c.certainty->seed).c_str());
  }
  const std::string voor = script("dump\n");
  answer(dialog);
  EXPECT_EQ(dialog.result()->villages, villagesPrinted(c.numbers));
  EXPECT_EQ(answerOf(dialog), QString::fromUtf8(c.answer));
  EXPECT_EQ(script("dump\n"), voor);
  EXPECT_TRUE(boxes_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    WorkedFigures, DefenceNeededDialogStart,
    ::testing::Values(DefenceDialogCase{"OneClear", 1, std::nullopt, "1",
                                        "4 dorpen: 4000 Speer, 4000 Zwaard, 2000 Zware"},
                      DefenceDialogCase{"TwoClears", 2, std::nullopt, "2",
                                        "7 dorpen: 7000 Speer, 7000 Zwaard, 3500 Zware"},
                      DefenceDialogCase{"ForSure", 1, RunCertainty{90, 1000, 7}, "1 90 1000 7",
                                        "5 dorpen: 5000 Speer, 5000 Zwaard, 2500 Zware"}),
    [](const auto& info) { return std::string(info.param.name); });

// The dialog draws its model's fields: the bounds and first value of each
// number, and its captions.
TEST_F(DefenceNeededDialogTest, DrawsItsModelsFields) {
  DefenceNeededDialog dialog(form(), *view_, keepBoxes(boxes_));
  EXPECT_EQ(dialog.windowTitle().toStdString(), DefenceNeededModel::Title);
  for (const NumberField& field : {DefenceNeededModel::ClearsField, PercentField, RunsField}) {
    auto* box = child<QSpinBox>(dialog, std::string(field.name).c_str());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->minimum(), field.low) << field.name;
    EXPECT_EQ(box->maximum(), field.high) << field.name;
    EXPECT_EQ(box->value(), field.value) << field.name;
    EXPECT_EQ(box->accessibleName().toStdString(), field.accessibleName) << field.name;
  }
  EXPECT_EQ(child<QRadioButton>(dialog, "zekerheid")->text().toStdString(), CertainCaption);
  EXPECT_EQ(child<QPushButton>(dialog, "overnemen")->text().toStdString(), TakeOverCaption);
  EXPECT_EQ(child<QLabel>(dialog, "verouderd")->text().toStdString(), StaleText);
}

TEST_F(DefenceNeededDialogTest, SaysWhatTheStackStands) {
  DefenceNeededDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  answer(dialog);
  EXPECT_EQ(child<QLabel>(dialog, "voorwaarde")->text(),
            QStringLiteral("De stack staat nog na 1 clear met geluk 0."));
}

// Overnemen types the stack into the defender's edits as "Troepen invullen"
// would, fires no event, and leaves the answer current.
TEST_F(DefenceNeededDialogTest, OvernemenTypesTheStackIntoTheWindow) {
  DefenceNeededDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  answer(dialog);
  auto* overnemen = child<QPushButton>(dialog, "overnemen");
  ASSERT_TRUE(overnemen->isEnabled());
  QTest::mouseClick(overnemen, Qt::LeftButton);
  for (const auto& [name, text] : {std::pair{"Def1", "4000"}, std::pair{"Def2", "4000"},
                                   std::pair{"Def4", "0"}, std::pair{"Def8", "2000"}}) {
    EXPECT_EQ(form().control(name).text(), text) << name;
    EXPECT_EQ(widget<QLineEdit>(name)->text(), QString::fromLatin1(text)) << name;
  }
  EXPECT_EQ(runs(), 0);  // no event fired
  EXPECT_FALSE(dialog.stale());
  EXPECT_TRUE(overnemen->isEnabled());
  EXPECT_FALSE(child<QLabel>(dialog, "verouderd")->isVisibleTo(&dialog));
}

// Another army, another build-up, another stack beside the four counts, or
// another luck for a fixed-luck answer: marked, greyed, not to be taken over;
// typed back, current again. The four counts themselves leave it current.
TEST_F(DefenceNeededDialogTest, MarksAnAnswerOfAnEarlierWindow) {
  DefenceNeededDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  answer(dialog);
  auto* note = child<QLabel>(dialog, "verouderd");
  auto* overnemen = child<QPushButton>(dialog, "overnemen");
  for (const char* name : {"Att3", "DefOp1", "Def3", "Geluk1"}) {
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
  for (const char* name : {"Def1", "Def2", "Def8"}) {
    typeInto(name, QStringLiteral("12"));
    EXPECT_FALSE(dialog.stale()) << name;
  }
}

// A run with certainty does not read the typed luck: another luck leaves it.
TEST_F(DefenceNeededDialogTest, ACertainAnswerDoesNotHangOnTheTypedLuck) {
  DefenceNeededDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  askForSure(dialog, 90, 200, "7");
  answer(dialog);
  typeInto("Geluk1", QStringLiteral("12"));
  EXPECT_FALSE(dialog.stale());
  typeInto("Muur", QStringLiteral("19"));
  EXPECT_TRUE(dialog.stale());
}

TEST_F(DefenceNeededDialogTest, AnnulerenStopsALongRun) {
  const std::string voor = script("dump\n");
  std::unique_ptr<DefenceNeededDialog> dialog(openLongRun());
  ASSERT_TRUE(dialog->running());
  EXPECT_EQ(answerOf(*dialog), QStringLiteral("Bezig…"));
  EXPECT_FALSE(child<QPushButton>(*dialog, "start")->isEnabled());
  press(*dialog, "annuleren");
  ASSERT_TRUE(waitUntil([&] { return !dialog->running(); }));
  EXPECT_TRUE(dialog->runFuture().isCanceled());
  EXPECT_FALSE(dialog->result());
  EXPECT_EQ(answerOf(*dialog), QStringLiteral("Geannuleerd."));
  EXPECT_FALSE(child<QPushButton>(*dialog, "overnemen")->isEnabled());
  EXPECT_EQ(script("dump\n"), voor);
  EXPECT_TRUE(boxes_.empty());
}

// The window's close button, Sluiten and Escape each close at once and stop
// the run.
TEST_F(DefenceNeededDialogTest, ClosingStopsTheRun) {
  const std::pair<const char*, std::function<void(QDialog&)>> ways[] = {
      {"close button", [](QDialog& d) { EXPECT_TRUE(d.close()); }},
      {"Sluiten", [](QDialog& d) { press(d, "sluiten"); }},
      {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
  };
  for (const auto& [way, close] : ways) {
    std::unique_ptr<DefenceNeededDialog> dialog(openLongRun());
    ASSERT_TRUE(dialog->running()) << way;
    close(*dialog);
    EXPECT_FALSE(dialog->isVisible()) << way;
    ASSERT_TRUE(waitUntil([&] { return !dialog->running(); })) << way;
    EXPECT_FALSE(dialog->result()) << way;
  }
}

// A build-up that "Troepen invullen" cannot read, or a window that
// "Simuleren" cannot read, shows the box velmora-script prints for the same
// window; nothing runs.
TEST_F(DefenceNeededDialogTest, AnUnreadableWindowShowsItsBox) {
  DefenceNeededDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  const std::pair<const char*, const char*> faults[] = {{"DefOp2", "abc"}, {"Moraal", "1E400"}};
  for (const auto& [name, text] : faults) {
    const std::string was = form().control(name).text();
    form().setText(form().control(name), text);
    const std::string printed = script("verdediging 1\n");
    ASSERT_EQ(printed.rfind("error: ", 0), 0u) << name;
    boxes_.clear();
    press(dialog, "start");
    EXPECT_FALSE(dialog.running()) << name;
    ASSERT_EQ(boxes_.size(), 1u) << name;
    EXPECT_EQ(boxes_[0].text, QString::fromStdString(printed.substr(7, printed.size() - 8)))
        << name;
    EXPECT_FALSE(dialog.result()) << name;
    form().setText(form().control(name), was);
  }
}

}  // namespace
}  // namespace velmora::qt::testing
