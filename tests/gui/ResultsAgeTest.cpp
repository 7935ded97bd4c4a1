// The main window tells when its results are not those of its inputs: before
// the first run, after an input changed, after a run that raised an error;
// the figures are greyed and what a copy takes says so too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "form/Form1.h"
#include "tests/gui/FormFixture.h"

namespace velmora::qt::testing {
namespace {

class ResultsAgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<MainWindow>(form_);
    window_->setMessageBox([](QWidget*, QMessageBox::Icon, const QString&, const QString&) {});
    window_->formView().setErrorBox([this](QWidget*, const QString&, const ErrorMessage& error) {
      boxes_.push_back(QString::fromStdString(error.text));
    });
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  QString ageLine() { return window_->findChild<QLabel*>(QStringLiteral("resultsAge"))->text(); }

  // The colour an answer edit's text is drawn in.
  QColor answerColour() {
    QWidget* clears = window_->formView().widget("Clear3");
    return clears->palette().color(QPalette::Disabled, QPalette::Text);
  }

  void typeInto(const char* name, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(window_->formView().widget(name));
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  void simulate() { QTest::mouseClick(window_->formView().widget("Button2"), Qt::LeftButton); }

  TForm1 form_{1};
  std::unique_ptr<MainWindow> window_;
  std::vector<QString> boxes_;
};

TEST_F(ResultsAgeTest, SaysWhenTheResultsAreNotThoseOfTheInputs) {
  const QColor typed = QApplication::palette().color(QPalette::Active, QPalette::Text);

  EXPECT_EQ(ageLine(), QStringLiteral("Nog niet gesimuleerd."));
  const QColor greyed = answerColour();
  EXPECT_NE(greyed, typed);
  simulate();
  EXPECT_EQ(ageLine(), QString());
  EXPECT_EQ(answerColour(), typed);
  EXPECT_EQ(form_.control("Clear3").text(), "1,07");

  // Bijl 7000: the figures stay those of 6500, greyed, until the next run.
  typeInto("Att3", QStringLiteral("7000"));
  EXPECT_EQ(ageLine(),
            QStringLiteral("Berekend voor een eerder venster. Simuleren rekent het opnieuw."));
  EXPECT_EQ(answerColour(), greyed);
  EXPECT_EQ(form_.control("Clear3").text(), "1,07");
  // Typed back, the inputs are those of the results again.
  typeInto("Att3", QStringLiteral("6500"));
  EXPECT_EQ(ageLine(), QString());
  typeInto("Att3", QStringLiteral("7000"));
  simulate();
  EXPECT_EQ(ageLine(), QString());
  EXPECT_NE(form_.control("Clear3").text(), "1,07");

  // A run that raises an error keeps the old texts: they stay marked.
  typeInto("Moraal", QStringLiteral("1E400"));
  simulate();
  ASSERT_TRUE(waitUntil([this] { return !boxes_.empty(); }));
  EXPECT_EQ(ageLine(),
            QStringLiteral("Berekend voor een eerder venster. Simuleren rekent het opnieuw."));
}

TEST_F(ResultsAgeTest, ACopySaysHowOldWhatItTakesIs) {
  const auto copy = [this] {
    QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    return QGuiApplication::clipboard()->text();
  };
  EXPECT_TRUE(
      copy().startsWith(QStringLiteral("Nog niet gesimuleerd.\n\nAantal clears nodig\t0\n")));
  EXPECT_EQ(window_->statusBar()->currentMessage(),
            QStringLiteral("Resultaten gekopieerd. Nog niet gesimuleerd."));
  simulate();
  EXPECT_TRUE(copy().startsWith(QStringLiteral("Aantal clears nodig\t1,07\n")));
  EXPECT_EQ(window_->statusBar()->currentMessage(), QStringLiteral("Resultaten gekopieerd."));
  typeInto("Att3", QStringLiteral("7000"));
  EXPECT_TRUE(copy().startsWith(
      QStringLiteral("Berekend voor een eerder venster. Simuleren rekent het opnieuw.\n\n"
                     "Aantal clears nodig\t1,07\n")));
}

}  // namespace
}  // namespace velmora::qt::testing
