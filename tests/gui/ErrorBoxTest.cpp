// Errors raised by a handler reach the user as boxes, after the event that
// raised them, one per error, in order.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "numbers/CheckedArithmetic.h"
#include "tests/gui/FormFixture.h"

namespace velmora::qt::testing {
namespace {

using ErrorBoxes = FormFixture;

// Texts stand in control order, unnamed controls included, so two snapshots of one form compare
// position by position.
std::vector<std::string> allTexts(const Window& window) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < window.controlCount(); ++i) {
    texts.push_back(window.controlAt(i).text());
  }
  return texts;
}

TEST_F(ErrorBoxes, InvalidIntegerShowsOneBoxAndChangesNoField) {
  typeInto("DefOp2", QStringLiteral("abc"));
  // Taken after the typing, so the snapshot already holds "abc" and only what the click changes
  // could make it differ.
  const auto before = allTexts(model());

  click("Button3");

  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, QStringLiteral("'abc' is not a valid integer value."));
  EXPECT_EQ(boxes_[0].title, QCoreApplication::applicationName());
  EXPECT_EQ(allTexts(model()), before);
  expectWidgetsMatchModel();
}

TEST_F(ErrorBoxes, TheDesktopBoxIsAModalCriticalBox) {
  // Replaces the recording box set in SetUp, so this test reads the box on screen and not boxes_.
  view_->setErrorBox(showErrorBox);
  typeInto("DefOp2", QStringLiteral("abc"));
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QTimer closer;
  // A timer has to close the box, since a modal box can hold up the click below until it is
  // dismissed. It polls every 5 ms, and a tick that finds no active message box leaves the timer
  // running for the next.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    closer.stop();
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    box->accept();
  });
  closer.start(5);
  modalBoxExpected = true;
  click("Button3");
  modalBoxExpected = false;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }));
  EXPECT_EQ(text, QStringLiteral("'abc' is not a valid integer value."));
  EXPECT_EQ(title, QCoreApplication::applicationName());
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(modelFocus(), "Button3");
}

// "Simuleren" fails on focus-enter and again on the click.
class FailingForm : public CountingForm {
 public:
  // The base constructor has already bound Button2. The tests expect one run for one focus-enter,
  // so these bindings must take the place of the counting ones. The two messages differ so that
  // the order of the boxes can be told.
  FailingForm() : CountingForm(1) {
    bindEnter("Button2", [this] {
      ++runs;
      throw HandlerError(ErrorKind::RealArithmetic, DivisionByZeroMessage);
    });
    bindClick("Button2", [this] {
      ++runs;
      throw HandlerError(ErrorKind::RealArithmetic, OngeldigeBewerking);
    });
  }
};

class FailingSimulation : public FormFixture {
 protected:
  std::unique_ptr<Window> makeForm() override { return std::make_unique<FailingForm>(); }
};

TEST_F(FailingSimulation, BoxesOfThePressWaitForTheReleaseAndKeepTheirOrder) {
  // Puts the focus elsewhere first, so that the press on Button2 is a focus-enter and runs the
  // first handler.
  click("Att3");
  QTest::mousePress(widget("Button2"), Qt::LeftButton);
  settle();
  EXPECT_EQ(runs(), 1);
  EXPECT_TRUE(boxes_.empty()) << "a box now would swallow the release";

  QTest::mouseRelease(widget("Button2"), Qt::LeftButton);
  settle();
  EXPECT_EQ(runs(), 2);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0].text, QStringLiteral("Floating point division by zero."));
  EXPECT_EQ(boxes_[1].text, QStringLiteral("Invalid floating point operation."));
}

TEST_F(FailingSimulation, ClosingTheBoxDoesNotRunTheSimulationAgain) {
  // Closing a box hands the focus back to the button, as a real box does.
  view_->setErrorBox([this](QWidget* parent, const QString& title, const ErrorMessage& error) {
    keepBoxes(boxes_)(parent, title, error);
    QWidget* focus = QApplication::focusWidget();
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(focus, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(focus, &in);
  });
  // Two clicks leave the check box as it was but focused, so Tab moves on to Button2 and fires its
  // enter handler alone.
  click("CheckBox4");
  click("CheckBox4");
  key(Qt::Key_Tab);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes_.empty(); }));
  // A second run here would mean that the focus handed back by the box counted as a new enter.
  EXPECT_EQ(runs(), 1);
  EXPECT_EQ(boxes_.size(), 1u);
}

}  // namespace
}  // namespace velmora::qt::testing
