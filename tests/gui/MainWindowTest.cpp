// The program's window around the form: menus, input hints, scenarios, the
// results on the clipboard, and which boxes carry which icon.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <sstream>

#include "desktop/DesktopSetup.h"
#include "desktop/ErrorBoxes.h"
#include "desktop/FormView.h"
#include "desktop/InputHints.h"
#include "desktop/MainWindow.h"
#include "form/Form1.h"
#include "script/ScriptRunner.h"
#include "tests/gui/FormFixture.h"

namespace velmora::qt::testing {
namespace {

// One box the window would have shown, with its icon, title and text. Plain messages and form
// errors both end up in this shape, so a test can check them in one list.
struct Box {
  QMessageBox::Icon icon;
  QString title;
  QString text;
};

// Runs the script command "dump" against the window and returns what it prints, so two forms can
// be compared as strings. Error output goes to a separate stream and is not part of the result.
std::string dumpOf(Window& window) {
  std::istringstream script("dump\n");
  std::ostringstream out, err;
  ScriptRunner(window, out, err).run(script);
  return out.str();
}

// Each test gets its own form, window, list of boxes and temporary folder. No modal box opens
// here: the window's messages and the form view's errors come in through two replaceable
// callbacks, and both append to boxes_ in the order they are raised.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<MainWindow>(form_);
    window_->setMessageBox(
        [this](QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text) {
          boxes_.push_back({icon, title, text});
        });
    window_->formView().setErrorBox(
        [this](QWidget*, const QString& title, const ErrorMessage& error) {
          // The form view passes an error with a kind instead of an icon; iconOf turns the kind
          // into the icon, so the entry compares like a plain message.
          boxes_.push_back({iconOf(error.kind), title, QString::fromStdString(error.text)});
        });
    window_->show();
    // Simulated clicks and focus checks need a window that is really on screen. A fatal failure
    // here keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Gives null when the named widget is not a line edit, so the name has to be that of an edit
  // before the result is dereferenced.
  QLineEdit* edit(const char* name) {
    return qobject_cast<QLineEdit*>(window_->formView().widget(name));
  }

  // Types as a user does: the click moves the focus, and selecting everything first makes the keys
  // replace the old text instead of adding to it. An empty text sends no keys and so leaves the
  // old text in place.
  void typeInto(const char* name, const QString& text) {
    QLineEdit* target = edit(name);
    QTest::mouseClick(target, Qt::LeftButton);
    target->selectAll();
    QTest::keyClicks(target, text);
    QApplication::processEvents();
  }

  // Writes the bytes unchanged, so "\r\n" stays "\r\n" on each platform. The file closes when the
  // function returns, which puts its content on disk before the caller opens the path. An existing
  // file of that name is overwritten.
  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // Declared before window_, so it is destroyed after the window that was built on it.
  TForm1 form_{1};
  std::unique_ptr<MainWindow> window_;
  std::vector<Box> boxes_;
  QTemporaryDir dir_;
};

TEST_F(MainWindowTest, MenusWithTheirShortcuts) {
  QMenuBar* bar = window_->menuBar();
  QStringList titles;
  for (QAction* menu : bar->actions()) titles << menu->text();
  EXPECT_EQ(titles, QStringList({"&Bestand", "&Simulatie", "&Help"}));
  // The analysis menu does not exist until it is first asked for. That call puts it in front of
  // "&Help", and a second call hands back the same menu instead of adding another.
  QMenu* analyse = window_->analyseMenu();
  EXPECT_EQ(window_->analyseMenu(), analyse) << "one analysis menu";
  titles.clear();
  for (QAction* menu : bar->actions()) titles << menu->text();
  EXPECT_EQ(titles, QStringList({"&Bestand", "&Simulatie", "&Analyse", "&Help"}));

  QStringList shortcuts;
  for (QAction* action : bar->actions().front()->menu()->actions()) {
    // An action without a shortcut leaves just the space behind its text, which is why "&Recente
    // scenario's " is expected with a trailing blank.
    if (!action->isSeparator()) shortcuts << action->text() + " " + action->shortcut().toString();
  }
  EXPECT_EQ(shortcuts,
            QStringList({"&Nieuw Ctrl+N", "Scenario &openen\u2026 Ctrl+O", "&Recente scenario's ",
                         "Scenario op&slaan Ctrl+S", "Scenario opslaan &als\u2026 Ctrl+Shift+S",
                         "Resultaten &kopi\u00EBren Ctrl+Shift+C", "&Afsluiten Ctrl+Q"}));
}

// Every key shows in the menus; F1 opens "Hoe werkt het?", and the Help menu
// ticks the form's own help text as its check box does.
TEST_F(MainWindowTest, HelpAndTheKeysOfTheMenus) {
  QMenuBar* bar = window_->menuBar();
  QStringList simulatie, help;
  // Here the keys are part of the action's own text, after a tab, so the text alone is compared
  // and shortcut() is not read.
  for (QAction* action : bar->actions()[1]->menu()->actions()) simulatie << action->text();
  EXPECT_EQ(simulatie, QStringList({"&Simuleren\tF5, Ctrl+Enter"}));
  for (QAction* action : bar->actions().back()->menu()->actions()) {
    if (!action->isSeparator()) help << action->text() + " " + action->shortcut().toString();
  }
  EXPECT_EQ(help, QStringList({"&Hoe werkt het? F1", "&Uitleg in het venster ",
                               "&Over Velmora Simulator+ "}));
  QTest::keyClick(window_.get(), Qt::Key_F1);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].title, QStringLiteral("Hoe werkt het?"));
  EXPECT_TRUE(boxes_[0].text.contains(QStringLiteral("Simuleren\u201C (F5 of Ctrl+Enter)")));

  // The index counts separators too, so this relies on the entry standing directly after "&Hoe
  // werkt het?".
  QAction* uitleg = bar->actions().back()->menu()->actions()[1];
  EXPECT_FALSE(uitleg->isChecked());
  uitleg->trigger();
  EXPECT_TRUE(form_.control("CheckBox8").checked());
  EXPECT_TRUE(form_.control("Memo1").visible());
  // Now the other way round: the click on the form's check box has to hide the memo and also take
  // the tick off the menu entry, so neither side may keep a state of its own.
  QTest::mouseClick(window_->formView().widget("CheckBox8"), Qt::LeftButton);
  EXPECT_FALSE(form_.control("Memo1").visible());
  EXPECT_FALSE(uitleg->isChecked());
}

// F5 and Ctrl+Enter run the shown "Simuleren" as a key press on it would:
// the same answers as a script's click, and the focus stays in the edit.
TEST_F(MainWindowTest, SimulerenRunsFromTheKeyboard) {
  struct Case {
    const char* name;
    QKeySequence keys;
    bool archers;
  };
  const Case cases[] = {{"F5", QKeySequence(Qt::Key_F5), false},
                        {"Ctrl+Return", QKeySequence(Qt::CTRL | Qt::Key_Return), false},
                        {"Ctrl+Enter with archers", QKeySequence(Qt::CTRL | Qt::Key_Enter), true}};
  for (const Case& c : cases) {
    // A fresh pair for each case, so no earlier run leaks into the comparison. The first form is
    // driven through a window, the twin directly and without one; both get the same steps in the
    // same order.
    TForm1 form(1), twin(1);
    MainWindow window(form);
    window.formView().setErrorBox([](QWidget*, const QString&, const ErrorMessage&) {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Ticking CheckBox4 brings up Button1 as the run button. The key has to follow that switch, so
    // the twin clicks the button that belongs to the case.
    const char* button = c.archers ? "Button1" : "Button2";
    if (c.archers) {
      QTest::mouseClick(window.formView().widget("CheckBox4"), Qt::LeftButton);
      twin.check(twin.control("CheckBox4"), true);
    }
    auto* att3 = qobject_cast<QLineEdit*>(window.formView().widget("Att3"));
    QTest::mouseClick(att3, Qt::LeftButton);
    att3->selectAll();
    QTest::keyClicks(att3, "6000");
    twin.typeText(twin.control("Att3"), "6000");
    twin.click(twin.control(button));

    // The keys go to the edit, not to the window or the button, so this also shows that the edit
    // does not swallow them.
    QTest::keySequence(att3, c.keys);
    QApplication::processEvents();
    EXPECT_EQ(dumpOf(form), dumpOf(twin)) << c.name;
    EXPECT_EQ(QApplication::focusWidget(), att3) << c.name;
    EXPECT_EQ(form.focus()->name(), "Att3") << c.name;
    // Equal dumps would also come from two forms that calculated nothing; an answer other than "0"
    // rules that out.
    EXPECT_NE(form.control("Clear3").text(), "0") << c.name << ": a run gave an answer";
  }
  for (const char* name : {"Button1", "Button2"}) {
    EXPECT_EQ(window_->formView().widget(name)->toolTip(),
              QStringLiteral("Simuleren (F5 of Ctrl+Enter)"));
  }
}

// The answers sit in disabled edits, drawn with the text of an input: the
// darkest text pixel stands out from the edit's face at 4.5:1 or more.
TEST_F(MainWindowTest, AnswersAreReadable) {
  // Relative luminance of an sRGB pixel, from 0 for black to 1 for white. Each channel is made
  // linear before weighting, because the stored values are not proportional to light.
  const auto luminance = [](QRgb pixel) {
    const auto channel = [](int value) {
      const double c = value / 255.0;
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
  };
  for (const char* name : {"Clear3", "Att13", "Stack1"}) {
    QLineEdit* answer = edit(name);
    ASSERT_FALSE(answer->isEnabled()) << name << " stays an answer";
    // Set on the widget itself, so the measurement needs no run and has the same digits in each
    // edit.
    answer->setText(QStringLiteral("888"));
    const QImage image = answer->grab().toImage();
    // Inside the frame: the face is a pixel right of the text, the text the
    // pixel that differs from it most.
    constexpr int Frame = 4;
    const QRgb face = image.pixel(image.width() - 2 * Frame, image.height() / 2);
    // 1 is the lowest contrast there is, that of a colour against itself. White against black
    // gives (1 + 0.05) / (0 + 0.05) = 21.
    double best = 1;
    for (int y = Frame; y < image.height() - Frame; ++y) {
      // Scanning the left half is enough as long as the text starts there. It must also stay clear
      // of the right edge, where the face was sampled.
      for (int x = Frame; x < image.width() / 2; ++x) {
        const double a = luminance(image.pixel(x, y)), b = luminance(face);
        // The lighter value goes on top, so the ratio holds for dark text on a light face and for
        // the reverse.
        best = std::max(best, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
      }
    }
    EXPECT_GE(best, 4.5) << name;
  }
}

TEST_F(MainWindowTest, HintsMarkWhatIsNotReadAsTyped) {
  // The dot is not taken as a thousands separator: the form reads this text as 0, not 9000. The
  // hint reports that value and leaves the text alone.
  typeInto("Att1", "9.000");
  EXPECT_EQ(form_.control("Att1").text(), "9.000") << "the text stays as typed";
  EXPECT_EQ(InputHints::hintOf(*edit("Att1")), QStringLiteral("Gelezen als 0"));
  EXPECT_EQ(edit("Att1")->toolTip(), QStringLiteral("Gelezen als 0"));
  EXPECT_NE(InputHints::markerOf(*edit("Att1")), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), edit("Att1")) << "the focus stays";

  typeInto("Att1", "9000");
  EXPECT_EQ(InputHints::hintOf(*edit("Att1")), QString());
  EXPECT_EQ(InputHints::markerOf(*edit("Att1")), nullptr);

  typeInto("Muur", "25");
  EXPECT_EQ(InputHints::hintOf(*edit("Muur")), QStringLiteral("Gelezen als 20"));
  // 1E400 lies beyond the largest double, about 1.8E308, so there is no value to show and the hint
  // quotes the error instead.
  typeInto("Moraal", "1E400");
  EXPECT_EQ(InputHints::hintOf(*edit("Moraal")),
            QStringLiteral("Niet te lezen: geeft de fout \u201EFloating point overflow.\u201C"));
}

// The focused edit's hint stands in the status bar; the corner and the
// tooltip stay, and the edit's own description stays beside the hint.
TEST_F(MainWindowTest, TheFocusedEditsHintStandsInTheStatusBar) {
  auto* line = window_->findChild<QLabel*>(QStringLiteral("hintLine"));
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(line->isVisible());
  // Taken before anything is typed, as the base to which the hint is later added and to which the
  // description must return.
  const QString muur = edit("Muur")->accessibleDescription();
  ASSERT_FALSE(muur.isEmpty()) << "the wall has a description of its own";

  typeInto("Att1", "9.000");
  EXPECT_TRUE(line->text().endsWith(QStringLiteral("Gelezen als 0"))) << line->text().toStdString();
  EXPECT_TRUE(line->text().startsWith(edit("Att1")->accessibleName()));
  // Att1 still has its hint at this point, yet the line goes empty, because it speaks for the edit
  // with the focus.
  typeInto("Att2", "5");
  EXPECT_EQ(line->text(), QString()) << "Att2 is read as typed";
  // A click without typing brings the hint back, so the line must be renewed on a change of focus
  // as well as on a change of text.
  QTest::mouseClick(edit("Att1"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(line->text().endsWith(QStringLiteral("Gelezen als 0")));
  EXPECT_EQ(edit("Att1")->toolTip(), QStringLiteral("Gelezen als 0"));
  EXPECT_NE(InputHints::markerOf(*edit("Att1")), nullptr);

  typeInto("Muur", "25");
  EXPECT_EQ(edit("Muur")->accessibleDescription(), muur + QStringLiteral(". Gelezen als 20"));
  EXPECT_TRUE(line->text().endsWith(QStringLiteral("Gelezen als 20")));
  typeInto("Muur", "20");
  EXPECT_EQ(edit("Muur")->accessibleDescription(), muur) << "a cleared hint keeps the description";
  EXPECT_EQ(line->text(), QString());
}

TEST_F(MainWindowTest, HintsFollowWhatHandlersWrite) {
  typeInto("Geluk1", "x");
  EXPECT_EQ(InputHints::hintOf(*edit("Geluk1")), QStringLiteral("Gelezen als 0"));
  // Nobody types in Geluk1 here. The tick changes whether its text is read at all, so the hints
  // have to be worked out again after a handler has run, not just after an edit.
  QTest::mouseClick(window_->formView().widget("CheckBox7"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(InputHints::hintOf(*edit("Geluk1")), QString()) << "random luck reads no text";
}

TEST_F(MainWindowTest, OpensAScenarioAsTheUserWouldTickAndType) {
  // A comment line and mixed line ends, "\r\n" and "\n", are part of the input on purpose: both
  // must be accepted.
  const QString path = writeFile("boog.velmora", "# boog\ncheck CheckBox4\r\nset Att3 7000\n");
  ASSERT_TRUE(window_->openScenario(path));
  EXPECT_TRUE(boxes_.empty());
  // The button shows up through the check box's handler, so setting the tick without running that
  // handler would fail here.
  EXPECT_TRUE(form_.control("Button1").visible()) << "the archer switch ran";
  EXPECT_TRUE(window_->formView().widget("Button1")->isVisible());
  EXPECT_EQ(edit("Att3")->text(), QStringLiteral("7000"));
}

TEST_F(MainWindowTest, AFaultyScenarioNamesFileAndLineAndChangesNothing) {
  struct Case {
    QByteArray bytes;
    // The %1 stands for the path of the file, filled in when the case runs.
    QString says;
  };
  const Case cases[] = {
      {"check CheckBox4\nset Att3 7000\nclick Button1\n",
       "onbekende opdracht \u201Eclick\u201C; een scenario kent alleen set, check en uncheck.\n\n"
       "Bestand: %1\nRegel 3"},
      {"set Att99 1\n", "onbekend veld \u201EAtt99\u201C.\n\nBestand: %1\nRegel 1"},
      {"check Att1\n",
       "\u201EAtt1\u201C is een invoerveld, geen vinkvakje.\n\nBestand: %1\nRegel 1"},
      {"set Att3 7000\nset Clear3 5\n",
       "\u201EClear3\u201C is een uitkomst, geen invoer.\n\nBestand: %1\nRegel 2"},
  };
  // Taken once for all cases, so anything a case leaves behind also fails the cases after it.
  const std::string before = dumpOf(form_);
  for (const Case& c : cases) {
    boxes_.clear();
    const QString path = writeFile("fout.velmora", c.bytes);
    EXPECT_FALSE(window_->openScenario(path));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes_[0].text, "Het scenario kan niet worden geopend: " + c.says.arg(path));
    EXPECT_EQ(dumpOf(form_), before);
  }
  // A file that cannot be read has no line to point at, so this message ends with the path and has
  // no "Regel".
  boxes_.clear();
  EXPECT_FALSE(window_->openScenario(dir_.filePath("bestaat-niet.velmora")));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text,
            "Het scenario kan niet worden geopend: het bestand kan niet worden "
            "gelezen.\n\nBestand: " +
                dir_.filePath("bestaat-niet.velmora"));
}

TEST_F(MainWindowTest, SavesWhatAFreshWindowOpensToTheSameWindow) {
  QTest::mouseClick(window_->formView().widget("CheckBox6"), Qt::LeftButton);
  QTest::mouseClick(window_->formView().widget("CheckBox5"), Qt::LeftButton);
  typeInto("TechAtt3", "3");
  typeInto("Att12", "250");
  const QString path = dir_.filePath("ridder.velmora");
  ASSERT_TRUE(window_->saveScenario(path));

  // The new window gets nothing but the file, so whatever the dump shows and the file leaves out
  // would make the two differ.
  TForm1 fresh(1);
  MainWindow other(fresh);
  ASSERT_TRUE(other.openScenario(path));
  EXPECT_EQ(dumpOf(fresh), dumpOf(form_));
}

// The title names the scenario and marks changed inputs; a save confirms
// itself in the status bar.
TEST_F(MainWindowTest, TheTitleNamesTheScenarioAndMarksChanges) {
  const QString caption = QStringLiteral("Velmora Simulator+ by Trandel");
  EXPECT_EQ(window_->windowTitle(), caption) << "a fresh window";
  QTest::keyClick(window_->formView().widget("Button2"), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(window_->windowTitle(), caption) << "a run changes results, not inputs";
  typeInto("Att3", "7000");
  EXPECT_EQ(window_->windowTitle(), caption + "*");
  const QString path = dir_.filePath("leger.velmora");
  ASSERT_TRUE(window_->saveScenario(path));
  EXPECT_EQ(window_->windowTitle(), caption + QStringLiteral(" \u2014 leger.velmora"));
  EXPECT_EQ(window_->statusBar()->currentMessage(), "Opgeslagen: " + path);
  // The mark follows a comparison with the saved inputs, not a flag that stays set after the first
  // edit: with the box unticked and 7000 in place again, the star goes without another save.
  QTest::mouseClick(window_->formView().widget("CheckBox4"), Qt::LeftButton);
  EXPECT_EQ(window_->windowTitle(), caption + QStringLiteral(" \u2014 leger.velmora*"));
  QTest::mouseClick(window_->formView().widget("CheckBox4"), Qt::LeftButton);
  typeInto("Att3", "7000");
  EXPECT_EQ(window_->windowTitle(), caption + QStringLiteral(" \u2014 leger.velmora"))
      << "back to what the file holds";

  TForm1 other(1);
  MainWindow opened(other);
  ASSERT_TRUE(opened.openScenario(path));
  EXPECT_EQ(opened.windowTitle(), caption + QStringLiteral(" \u2014 leger.velmora"));
}

// Closing with changed inputs asks first: Annuleren keeps the window, Niet
// opslaan closes it, Opslaan writes the scenario it came from.
TEST_F(MainWindowTest, ClosingWithChangesAsks) {
  int asked = 0;
  QMessageBox::StandardButton answer = QMessageBox::Cancel;
  // The reply is captured by reference, so assigning to answer changes what the next question
  // returns; asked counts the questions.
  window_->setSaveQuestion([&](QWidget*) {
    ++asked;
    return answer;
  });
  EXPECT_TRUE(window_->close()) << "nothing changed: no question";
  EXPECT_EQ(asked, 0);
  // The accepted close has hidden the window, so it must be shown again before it can be typed in.
  window_->show();
  typeInto("Att3", "7000");
  EXPECT_FALSE(window_->close());
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(window_->isVisible()) << "Annuleren keeps the window";
  answer = QMessageBox::Discard;
  EXPECT_TRUE(window_->close());
  EXPECT_EQ(asked, 2);

  const QString path = writeFile("boog.velmora", "set Att3 100\n");
  window_->show();
  ASSERT_TRUE(window_->openScenario(path));
  typeInto("Att3", "7000");
  answer = QMessageBox::Save;
  EXPECT_TRUE(window_->close());
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The file held 100 when it was opened, so 7000 can only have come from the save on closing.
  EXPECT_TRUE(saved.readAll().contains("set Att3 7000\n"));
}

TEST_F(MainWindowTest, CopiesTheResultsWithTheirCaptions) {
  QTest::keyClick(window_->formView().widget("Button2"), Qt::Key_Return);
  QApplication::processEvents();
  // Sent to whichever widget has the focus after the run, so the shortcut has to work from inside
  // the form.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  ASSERT_GE(lines.size(), 10);
  EXPECT_EQ(lines[0], QStringLiteral("Aantal clears nodig\t1,07"));
  EXPECT_EQ(lines[1], QStringLiteral("Boerderij leger\t20400"));
  EXPECT_EQ(lines[2], QStringLiteral("Boerderij verliezen\t1495"));
  EXPECT_EQ(lines[3], QStringLiteral("Boerderij stack\t19800"));
  // Rows are split by newlines and cells by tabs. In the row checked just before, the first cell
  // is empty, so 477 is the third figure and falls under "Bijl" in the heading.
  EXPECT_TRUE(lines[4].startsWith("Verliezen laatste clear\tSpeer\tZwaard\tBijl\tScout"));
  EXPECT_TRUE(lines[5].startsWith("\t0\t0\t477\t0\t227"));
  EXPECT_EQ(lines[7], QStringLiteral("Verliezen per clear"));
  EXPECT_TRUE(lines[8].startsWith("Clear:\tSpeer:"));
  EXPECT_TRUE(lines[9].startsWith("1\t7350\t0\t0\t0"));
}

// A run that had to stop is a result and gets the information icon; a text
// that is no number is a fault and gets the error icon. Both reach the one
// error box of the window.
TEST_F(MainWindowTest, AStoppedRunIsAResultAndAFaultAnError) {
  for (const char* name : {"Att3", "Att6", "Att9"}) typeInto(name, QStringLiteral("0"));
  window_->formView().clickButton("Button2");
  typeInto("DefOp2", QStringLiteral("abc"));
  window_->formView().clickButton("Button3");
  // The boxes need not be there when clickButton returns, so the test waits for them. The wait
  // accepts two or more; the assertion after it rules out a third.
  ASSERT_TRUE(waitUntil([&] { return boxes_.size() >= 2; }));
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0].icon, QMessageBox::Information);
  EXPECT_EQ(boxes_[0].text,
            QStringLiteral("Clear 1 verandert niets meer: deze aanval verslaat de stack nooit."));
  EXPECT_EQ(boxes_[1].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes_[1].text, QStringLiteral("'abc' is not a valid integer value."));
  for (const Box& box : boxes_) EXPECT_EQ(box.title, QCoreApplication::applicationName());
}

TEST(QtTexts, ContextMenusSpeakDutch) {
  ASSERT_TRUE(loadDutchQtTexts(*qApp));
  QLineEdit edit;
  // The caller owns the menu that Qt creates here. Declared after the edit, it is also destroyed
  // before it.
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList texts;
  // Menu texts may carry their shortcut after a tab; only the part before it is compared.
  for (QAction* action : menu->actions()) texts << action->text().section('\t', 0, 0);
  EXPECT_TRUE(texts.contains(QStringLiteral("Alles selecteren"))) << texts.join('|').toStdString();
}

}  // namespace
}  // namespace velmora::qt::testing
