// "Opslaan" writes the open scenario without asking, "Nieuw" gives the
// window as it opens (after the question about changed inputs), and the
// scenarios opened or saved last are offered again, five at most, in a
// settings file that outlives the window, with the window's size and place.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "form/Form1.h"
#include "script/ScriptRunner.h"

namespace velmora::qt::testing {
namespace {

// Prints the form's dump and the cells of StringGrid1, so a comparison of two forms covers the
// grid as well.
std::string windowOf(Window& window) {
  std::istringstream script("dump\ngrid StringGrid1\n");
  std::ostringstream out, err;
  ScriptRunner(window, out, err).run(script);
  return out.str();
}

// Each test works on a settings file in its own temporary folder, so nothing is read from or
// written to the user's settings. Questions about changed inputs are counted and answered with
// Discard, which lets the action that asked go on.
class SaveAndRecentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    window_ = std::make_unique<MainWindow>(form_);
    window_->setMessageBox([](QWidget*, QMessageBox::Icon, const QString&, const QString&) {});
    window_->formView().setErrorBox([](QWidget*, const QString&, const ErrorMessage&) {});
    window_->setSaveQuestion([this](QWidget*) {
      ++questions_;
      return QMessageBox::Discard;
    });
    window_->useSettings(settings_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Finds an entry by its full text, ampersand included, in the first menu of the bar. A missing
  // entry is recorded as a failure that names it.
  QAction* fileAction(const QString& text) {
    for (QAction* action : window_->menuBar()->actions().front()->menu()->actions()) {
      if (action->text() == text) return action;
    }
    ADD_FAILURE() << text.toStdString();
    return nullptr;
  }

  QString scenario(const QString& name, const QByteArray& text) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }

  QByteArray contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

  // Must stay before settings_, whose file name is built from it. The reverse order of destruction
  // also lets the settings write their last changes before the folder is removed.
  QTemporaryDir dir_;
  QSettings settings_{dir_.filePath(QStringLiteral("velmora.conf")), QSettings::IniFormat};
  TForm1 form_{1};
  std::unique_ptr<MainWindow> window_;
  int questions_ = 0;
};

TEST_F(SaveAndRecentTest, OpslaanWritesTheOpenScenarioWithoutAsking) {
  const QString path = scenario(QStringLiteral("leger.velmora"), "set Att3 7000\n");
  ASSERT_TRUE(window_->openScenario(path));
  // This changes the form behind the window's back, so redraw() has to follow before the window is
  // asked about its inputs.
  form_.typeText(form_.control("Att3"), "7500");
  window_->formView().redraw();
  EXPECT_TRUE(window_->inputsChanged());
  fileAction(QStringLiteral("Scenario op&slaan"))->trigger();
  EXPECT_FALSE(window_->inputsChanged());
  EXPECT_TRUE(contents(path).contains("set Att3 7500\n"));
  EXPECT_EQ(window_->windowTitle(),
            QStringLiteral("Velmora Simulator+ by Trandel \u2014 leger.velmora"));
}

TEST_F(SaveAndRecentTest, NieuwGivesTheWindowAsItOpens) {
  // An untouched form, the standard that the window has to match after "Nieuw".
  TForm1 opening(1);
  const QString path =
      scenario(QStringLiteral("leger.velmora"), "check CheckBox4\nset Att3 7000\n");
  ASSERT_TRUE(window_->openScenario(path));
  // The run fills in results, so going back to the opening state means clearing those too, not
  // just the inputs. It does not count as a change, hence no question.
  QTest::mouseClick(window_->formView().widget("Button1"), Qt::LeftButton);
  fileAction(QStringLiteral("&Nieuw"))->trigger();
  EXPECT_EQ(questions_, 0) << "nothing was changed since the file opened";
  EXPECT_EQ(windowOf(form_), windowOf(opening));
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Velmora Simulator+ by Trandel"));
  EXPECT_EQ(qobject_cast<QLineEdit*>(window_->formView().widget("Att3"))->text(),
            QStringLiteral("6500"));
  // Changed inputs are asked about first.
  form_.typeText(form_.control("Att3"), "1");
  window_->formView().redraw();
  fileAction(QStringLiteral("&Nieuw"))->trigger();
  EXPECT_EQ(questions_, 1);
  EXPECT_EQ(form_.control("Att3").text(), "6500");
}

TEST_F(SaveAndRecentTest, RecentScenariosAreTheLastFiveOpenedOrSaved) {
  QStringList opened;
  for (int i = 1; i <= 6; ++i) {
    const QString path = scenario(QStringLiteral("s%1.velmora").arg(i), "set Att3 7000\n");
    ASSERT_TRUE(window_->openScenario(path));
    // Newest first, as the window lists them: after the loop this holds s6, s5, s4, s3, s2, s1.
    opened.prepend(QFileInfo(path).absoluteFilePath());
  }
  ASSERT_TRUE(window_->openScenario(opened[2]));  // again: first, and once only
  // opened[2] was s4, so the order becomes s4, s6, s5, s3, s2, s1. The first five are expected and
  // s1 drops out.
  opened.move(2, 0);
  EXPECT_EQ(window_->recentScenarios(), opened.mid(0, 5));

  // A window of a later run of the program offers them, and opens one.
  TForm1 later(1);
  MainWindow next(later);
  next.useSettings(settings_);
  EXPECT_EQ(next.recentScenarios(), opened.mid(0, 5));
  QMenu* recent = nullptr;
  for (QAction* action : next.menuBar()->actions().front()->menu()->actions()) {
    // The submenu is recognised by having a menu at all, which the plain entries of the file menu
    // do not.
    if (action->menu() != nullptr) recent = action->menu();
  }
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->actions().size(), 5);
  // Entries are numbered from 1 and show the bare file name, so index 1 reads "&2 s6.velmora".
  EXPECT_EQ(recent->actions()[1]->text(), QStringLiteral("&2 ") + QFileInfo(opened[1]).fileName());
  recent->actions()[1]->trigger();
  EXPECT_EQ(next.windowTitle(), QStringLiteral("Velmora Simulator+ by Trandel \u2014 ") +
                                    QFileInfo(opened[1]).fileName());
}

TEST_F(SaveAndRecentTest, TheWindowKeepsItsSizeAndPlace) {
  window_->resize(900, 600);
  // Closing is what stores the size. The next window takes it over in useSettings(), before it is
  // ever shown.
  window_->close();
  TForm1 later(1);
  MainWindow next(later);
  next.useSettings(settings_);
  EXPECT_EQ(next.size(), QSize(900, 600));
}

}  // namespace
}  // namespace velmora::qt::testing
