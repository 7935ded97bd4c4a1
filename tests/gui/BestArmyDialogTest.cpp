// "Beste leger" off the GUI thread: what it ticks and starts from, the count
// of armies as the check boxes, the budget and the step change, the answer
// beste prints for the same window and line beside the Clear3 of the army as
// typed, the counts taken over into the window, an answer marked once the
// window no longer gives it, and a long run stopped.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/BestArmyDialog.h"
#include "script/ScriptRunner.h"
#include "tests/gui/FormFixture.h"

namespace velmora::qt::testing {
namespace {

class BestArmyDialogTest : public FormFixture {
 protected:
  TForm1& form() { return static_cast<TForm1&>(model()); }

  static std::string scriptOn(Window& window, const std::string& text) {
    std::istringstream in(text);
    std::ostringstream out, err;
    ScriptRunner(window, out, err).run(in);
    return out.str();
  }
  std::string script(const std::string& text) { return scriptOn(form(), text); }

  template <class T>
  static T* child(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  static QCheckBox* unitBox(QWidget& dialog, int eenheid) {
    return child<QCheckBox>(dialog, ("eenheid" + std::to_string(eenheid)).c_str());
  }

  // Exactly `units` ticked.
  static void tick(QWidget& dialog, const std::vector<int>& units) {
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) box->setChecked(false);
    for (int u : units) unitBox(dialog, u)->setChecked(true);
  }

  static void fields(QWidget& dialog, int farm, int step, int max) {
    child<QSpinBox>(dialog, "boerderij")->setValue(farm);
    child<QSpinBox>(dialog, "stap")->setValue(step);
    child<QSpinBox>(dialog, "maxClears")->setValue(max);
  }

  static QString text(QWidget& dialog, const char* label) {
    return child<QLabel>(dialog, label)->text();
  }

  static void answer(BestArmyDialog& dialog) {
    QTest::mouseClick(child<QPushButton>(dialog, "start"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialog.result().has_value(); }));
  }
};

// What a line of beste prints: the count of each name, and the clears.
struct BestePrinted {
  std::map<std::string, std::int32_t> counts;
  std::string clears;
};

BestePrinted bestePrinted(const std::string& printed) {
  BestePrinted result;
  std::istringstream lines(printed);
  std::string line;
  std::getline(lines, line);  // the head
  while (std::getline(lines, line)) {
    const std::size_t tab = line.find('\t');
    const std::string word = line.substr(0, tab);
    const std::string value = line.substr(tab + 1);
    if (word == "clears") {
      result.clears = value;
    } else {
      result.counts[word] = std::stoi(value);
    }
  }
  return result;
}

// The window as it opens: its army's units ticked (never Scout nor Edelman,
// whatever the window holds of them), a budget of their farm space as typed,
// 6500 + 3100 x 4 + 300 x 5, and 1 % of it as the step.
TEST_F(BestArmyDialogTest, StartsFromTheArmyAsTyped) {
  form().setText(form().control("Att5"), "100");
  form().setText(form().control("Att11"), "1");
  BestArmyDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  std::vector<int> ticked, offered;
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
    const int eenheid = box->objectName().mid(7).toInt();
    offered.push_back(eenheid);
    if (box->isChecked()) ticked.push_back(eenheid);
  }
  EXPECT_EQ(offered, (std::vector<int>{1, 2, 3, 5, 6, 8, 9, 10, 11}));
  EXPECT_EQ(ticked, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(unitBox(dialog, 6)->text(), QStringLiteral("LCav."));
  EXPECT_EQ(child<QSpinBox>(dialog, "boerderij")->value(), 20400);
  EXPECT_EQ(child<QSpinBox>(dialog, "stap")->value(), 204);
  EXPECT_EQ(child<QSpinBox>(dialog, "maxClears")->value(), 100);
  EXPECT_EQ(text(dialog, "geluk"), QStringLiteral("Vast geluk, zoals getypt: 0"));
}

// The count of armies before Start follows the boxes, the budget and the
// step; a choice that cannot start says why, and Start is off.
// The dialog draws its model: the units offered with their ticks, and the
// bounds and first value of each number.
TEST_F(BestArmyDialogTest, DrawsItsModel) {
  BestArmyDialog dialog(form(), *view_, keepBoxes(boxes_));
  const BestArmyModel model(form());
  ASSERT_EQ(static_cast<std::size_t>(dialog.findChildren<QCheckBox*>().size()),
            model.units().size());
  for (const BestArmyChoice& unit : model.units()) {
    EXPECT_EQ(unitBox(dialog, unit.eenheid)->text().toStdString(), unit.name);
    EXPECT_EQ(unitBox(dialog, unit.eenheid)->isChecked(), unit.ticked) << unit.name;
  }
  const std::pair<NumberField, int> fields[] = {{BestArmyModel::FarmField, model.farm()},
                                                {BestArmyModel::StepField, model.step()},
                                                {BestArmyModel::MaxField, model.max()}};
  for (const auto& [field, value] : fields) {
    auto* box = child<QSpinBox>(dialog, std::string(field.name).c_str());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->minimum(), field.low) << field.name;
    EXPECT_EQ(box->maximum(), field.high) << field.name;
    EXPECT_EQ(box->value(), value) << field.name;
  }
  EXPECT_EQ(text(dialog, "legers").toStdString(), model.offer().text);
}

TEST_F(BestArmyDialogTest, TheCountOfArmiesFollowsTheFields) {
  BestArmyDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  auto* start = child<QPushButton>(dialog, "start");
  auto* budget = child<QSpinBox>(dialog, "boerderij");
  auto* step = child<QSpinBox>(dialog, "stap");
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* text;
    bool startable;
  };
  const Case cases[] = {
      {"as it opens", [] {}, "5151 legers om te proberen.", true},  // 102 over 2
      {"without Ram", [&] { unitBox(dialog, 9)->setChecked(false); }, "101 legers om te proberen.",
       true},
      {"one unit", [&] { unitBox(dialog, 6)->setChecked(false); }, "Vink minstens 2 eenheden aan.",
       false},
      {"four units",
       [&] {
         for (int u : {1, 6, 9}) unitBox(dialog, u)->setChecked(true);
       },
       "176851 legers om te proberen.", true},  // 103 over 3
      {"five units", [&] { unitBox(dialog, 2)->setChecked(true); },
       "Vink hoogstens 4 eenheden aan.", false},
      {"back to three",
       [&] {
         for (int u : {1, 2}) unitBox(dialog, u)->setChecked(false);
       },
       "5151 legers om te proberen.", true},
      {"step 100", [&] { step->setValue(100); }, "21115 legers om te proberen.", true},
      {"step 20", [&] { step->setValue(20); }, "521731 legers om te proberen.",
       true},  // 1022 over 2
      {"step 20, four units", [&] { unitBox(dialog, 1)->setChecked(true); },
       "Meer dan 1000000 legers: kies een grotere stap of minder eenheden.", false},
      {"no divisor",
       [&] {
         unitBox(dialog, 1)->setChecked(false);
         step->setValue(203);
       },
       "De stap 203 is geen deler van 20400.", false},
      // The player's own step stays when the budget changes.
      {"budget 20300", [&] { budget->setValue(20300); }, "5151 legers om te proberen.", true},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(text(dialog, "legers"), QString::fromUtf8(c.text)) << c.name;
    EXPECT_EQ(start->isEnabled(), c.startable) << c.name;
  }
  EXPECT_EQ(step->value(), 203);

  // A step left as it started follows the budget: 10000 takes steps of 100.
  BestArmyDialog fresh(form(), *view_, keepBoxes(boxes_));
  fresh.show();
  child<QSpinBox>(fresh, "boerderij")->setValue(10000);
  EXPECT_EQ(child<QSpinBox>(fresh, "stap")->value(), 100);
  EXPECT_EQ(text(fresh, "legers"), QStringLiteral("5151 legers om te proberen."));
}

struct BesteCase {
  const char* name;
  std::vector<int> units;
  int farm, step, max;
  const char* line;  // the same as a line of velmora-script
};

void PrintTo(const BesteCase& c, std::ostream* out) {
  *out << c.name;
}

class BestArmyDialogStart : public BestArmyDialogTest,
                            public ::testing::WithParamInterface<BesteCase> {};

// Start answers what beste prints for the same window and line, beside the
// "Aantal clears nodig" that Simuleren shows for the army as typed; the
// window is left as it was.
TEST_P(BestArmyDialogStart, AnswersWhatBestePrints) {
  const BesteCase& c = GetParam();
  BestArmyDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  tick(dialog, c.units);
  fields(dialog, c.farm, c.step, c.max);
  const std::string voor = script("dump\n");
  answer(dialog);

  const BestePrinted printed = bestePrinted(script(std::string(c.line) + "\n"));
  ASSERT_TRUE(dialog.result()->best.army);
  QStringList counts;
  for (std::size_t u = 0; u < c.units.size(); ++u) {
    const std::string name = "Att" + std::to_string(c.units[u]);
    EXPECT_EQ(dialog.result()->best.army->counts[u], printed.counts.at(name)) << name;
    counts << QString::number(printed.counts.at(name)) + QLatin1Char(' ') +
                  unitBox(dialog, c.units[u])->text();
  }
  EXPECT_EQ(text(dialog, "answer"), counts.join(QStringLiteral(", ")));
  EXPECT_EQ(text(dialog, "clears"),
            QStringLiteral("Aantal clears nodig: ") + QString::fromStdString(printed.clears));
  // Simuleren on another window as it opens, at luck 0 as typed.
  TForm1 other(1);
  const std::string clear3 = scriptOn(other, "click Button2\nget Clear3\n");
  EXPECT_EQ(text(dialog, "getypt"), QStringLiteral("Het leger zoals het getypt was: ") +
                                        QString::fromStdString(clear3).trimmed());
  EXPECT_EQ(script("dump\n"), voor);
  EXPECT_TRUE(boxes_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BestArmyDialogStart,
    ::testing::Values(
        BesteCase{"WorkedFigure", {3, 6, 9}, 20400, 100, 100, "beste 20400 100 100 Att3 Att6 Att9"},
        BesteCase{"AxesAndRams", {3, 9}, 20400, 204, 100, "beste 20400 204 100 Att3 Att9"},
        BesteCase{
            "FourUnits", {1, 3, 6, 9}, 20000, 1000, 5, "beste 20000 1000 5 Att1 Att3 Att6 Att9"}),
    [](const auto& info) { return std::string(info.param.name); });

// The worked figure in the dialog's own words.
TEST_F(BestArmyDialogTest, ShowsTheWorkedFigure) {
  BestArmyDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  fields(dialog, 20400, 100, 100);
  answer(dialog);
  EXPECT_EQ(text(dialog, "answer"), QStringLiteral("19300 Bijl, 0 LCav., 220 Ram"));
  EXPECT_EQ(text(dialog, "clears"), QStringLiteral("Aantal clears nodig: 0,89"));
  EXPECT_EQ(text(dialog, "getypt"), QStringLiteral("Het leger zoals het getypt was: 1,07"));
}

// Overnemen types the counts into the units' edits, fires no event, and
// leaves the answer current.
TEST_F(BestArmyDialogTest, OvernemenTypesTheArmyIntoTheWindow) {
  BestArmyDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  fields(dialog, 20400, 100, 100);
  answer(dialog);
  auto* overnemen = child<QPushButton>(dialog, "overnemen");
  ASSERT_TRUE(overnemen->isEnabled());
  QTest::mouseClick(overnemen, Qt::LeftButton);
  const BestePrinted printed = bestePrinted(script("beste 20400 100 100 Att3 Att6 Att9\n"));
  for (const char* name : {"Att3", "Att6", "Att9"}) {
    const std::string count = std::to_string(printed.counts.at(name));
    EXPECT_EQ(form().control(name).text(), count) << name;
    EXPECT_EQ(widget<QLineEdit>(name)->text(), QString::fromStdString(count)) << name;
  }
  EXPECT_EQ(runs(), 0);  // no event fired
  EXPECT_FALSE(dialog.stale());
  EXPECT_TRUE(overnemen->isEnabled());
  EXPECT_FALSE(child<QLabel>(dialog, "verouderd")->isVisibleTo(&dialog));
}

// Another stack, another unit beside the mixed ones or another luck: marked,
// greyed, not to be taken over; typed back, current again. The mixed units'
// own counts leave it current.
TEST_F(BestArmyDialogTest, MarksAnAnswerOfAnEarlierWindow) {
  BestArmyDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  fields(dialog, 20400, 204, 100);
  answer(dialog);
  auto* note = child<QLabel>(dialog, "verouderd");
  auto* overnemen = child<QPushButton>(dialog, "overnemen");
  for (const char* name : {"Def1", "Att1", "Geluk1", "Muur"}) {
    const QString was = widget<QLineEdit>(name)->text();
    typeInto(name, QStringLiteral("12"));
    EXPECT_TRUE(dialog.stale()) << name;
    EXPECT_TRUE(note->isVisibleTo(&dialog)) << name;
    EXPECT_FALSE(overnemen->isEnabled()) << name;
    EXPECT_FALSE(child<QLabel>(dialog, "answer")->isEnabled()) << name;  // greyed
    typeInto(name, was);
    EXPECT_FALSE(dialog.stale()) << name;
    EXPECT_TRUE(overnemen->isEnabled()) << name;
  }
  for (const char* name : {"Att3", "Att6", "Att9"}) {
    typeInto(name, QStringLiteral("12"));
    EXPECT_FALSE(dialog.stale()) << name;
  }
}

// A stack no army of 1000 farm space clears, and half a million armies of
// 100000 clears each: Annuleren stops it, and the window is as it was.
TEST_F(BestArmyDialogTest, AnnulerenStopsALongRun) {
  form().setText(form().control("Def1"), "200000000");
  const std::string voor = script("dump\n");
  BestArmyDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  fields(dialog, 1000, 1, 100000);
  ASSERT_EQ(text(dialog, "legers"), QStringLiteral("501501 legers om te proberen."));
  QTest::mouseClick(child<QPushButton>(dialog, "start"), Qt::LeftButton);
  ASSERT_TRUE(dialog.running());
  EXPECT_EQ(text(dialog, "answer"), QStringLiteral("Bezig…"));
  QTest::mouseClick(child<QPushButton>(dialog, "annuleren"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return !dialog.running(); }));
  EXPECT_TRUE(dialog.runFuture().isCanceled());
  EXPECT_FALSE(dialog.result());
  EXPECT_EQ(text(dialog, "answer"), QStringLiteral("Geannuleerd."));
  EXPECT_FALSE(child<QPushButton>(dialog, "overnemen")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(dialog, "start")->isEnabled());
  EXPECT_EQ(script("dump\n"), voor);
  EXPECT_TRUE(boxes_.empty());
}

// The window's close button, Sluiten and Escape each close at once and stop
// the run.
TEST_F(BestArmyDialogTest, ClosingStopsTheRun) {
  form().setText(form().control("Def1"), "200000000");
  const std::pair<const char*, std::function<void(QDialog&)>> ways[] = {
      {"close button", [](QDialog& d) { EXPECT_TRUE(d.close()); }},
      {"Sluiten",
       [](QDialog& d) { QTest::mouseClick(child<QPushButton>(d, "sluiten"), Qt::LeftButton); }},
      {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
  };
  for (const auto& [way, close] : ways) {
    BestArmyDialog dialog(form(), *view_, keepBoxes(boxes_));
    dialog.show();
    fields(dialog, 1000, 1, 100000);
    QTest::mouseClick(child<QPushButton>(dialog, "start"), Qt::LeftButton);
    ASSERT_TRUE(dialog.running()) << way;
    close(dialog);
    EXPECT_FALSE(dialog.isVisible()) << way;
    ASSERT_TRUE(waitUntil([&] { return !dialog.running(); })) << way;
    EXPECT_TRUE(dialog.runFuture().isCanceled()) << way;
    EXPECT_FALSE(dialog.result()) << way;
  }
  EXPECT_TRUE(boxes_.empty());
}

// The archers' switch shows their columns: the dialog offers them at once,
// and the units ticked before stay ticked.
TEST_F(BestArmyDialogTest, FollowsTheColumnsTheWindowShows) {
  BestArmyDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  unitBox(dialog, 9)->setChecked(false);
  EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("eenheid4")), nullptr);
  click("CheckBox4");  // "Met boog"
  ASSERT_NE(dialog.findChild<QCheckBox*>(QStringLiteral("eenheid4")), nullptr);
  EXPECT_NE(dialog.findChild<QCheckBox*>(QStringLiteral("eenheid7")), nullptr);
  EXPECT_FALSE(unitBox(dialog, 4)->isChecked());
  EXPECT_TRUE(unitBox(dialog, 3)->isChecked());
  EXPECT_TRUE(unitBox(dialog, 6)->isChecked());
  EXPECT_FALSE(unitBox(dialog, 9)->isChecked());
  EXPECT_EQ(text(dialog, "legers"), QStringLiteral("101 legers om te proberen."));
  typeInto("Geluk1", QStringLiteral("-7"));
  EXPECT_EQ(text(dialog, "geluk"), QStringLiteral("Vast geluk, zoals getypt: -7"));
}

// A window that "Simuleren" cannot read shows the box velmora-script prints
// for the same line; nothing runs.
TEST_F(BestArmyDialogTest, AnUnreadableWindowShowsItsBox) {
  form().setText(form().control("Moraal"), "1E400");
  const std::string printed = script("beste 20400 204 100 Att3 Att6 Att9\n");
  ASSERT_EQ(printed.rfind("error: ", 0), 0u);
  BestArmyDialog dialog(form(), *view_, keepBoxes(boxes_));
  dialog.show();
  QTest::mouseClick(child<QPushButton>(dialog, "start"), Qt::LeftButton);
  EXPECT_FALSE(dialog.running());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, QString::fromStdString(printed.substr(7, printed.size() - 8)));
  EXPECT_FALSE(dialog.result());
}

}  // namespace
}  // namespace velmora::qt::testing
