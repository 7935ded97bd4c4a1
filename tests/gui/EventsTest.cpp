// What the user does reaches the window model, and the window shows what the
// model made of it.
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "desktop/GridModel.h"
#include "desktop/GridView.h"
#include "tests/gui/FormFixture.h"

namespace velmora::qt::testing {
namespace {

class Events : public FormFixture {
 protected:
  // The focus on "Met boog" without changing the world: two clicks.
  void focusArcherSwitch() {
    click("CheckBox4");
    click("CheckBox4");
  }
};

// The widget must be a QLineEdit: the cast gives null for another class, and the result is used
// unchecked.
QString shownText(QWidget* widget) {
  return qobject_cast<QLineEdit*>(widget)->text();
}

TEST_F(Events, TabFromArcherSwitchRunsTheSimulationOnce) {
  focusArcherSwitch();
  ASSERT_EQ(modelFocus(), "CheckBox4");
  // Confirms that the two clicks cancelled out. With the switch on, Button1 would stand in for
  // Button2 and Tab would go elsewhere.
  ASSERT_FALSE(model().control("CheckBox4").checked());
  EXPECT_EQ(runs(), 0);

  key(Qt::Key_Tab);  // past the disabled Clear2 and Att18

  EXPECT_EQ(modelFocus(), "Button2");
  EXPECT_EQ(qtFocus(), QStringLiteral("Button2"));
  EXPECT_EQ(runs(), 1);
  // The window as it opens takes two clears, as one run on the model shows.
  TForm1 once(42);
  // A second form with the fixture's seed, 42, supplies the expected answers. It has no window,
  // and its click runs the handler once without a focus-enter before it.
  once.click(once.control("Button2"));
  const GridModel* grid = view_->grid("StringGrid1")->gridModel();
  ASSERT_EQ(grid->rowCount(), 4);
  EXPECT_EQ(shownCells(*view_, "StringGrid1"), cellsOf(*once.control("StringGrid1").grid()));
  for (const char* name : {"Clear3", "Att15", "Stack1"}) {
    EXPECT_EQ(shownText(widget(name)), QString::fromStdString(once.control(name).text())) << name;
  }
  expectWidgetsMatchModel();
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(Events, MouseClickFromAnEditRunsTwiceAndTheGridHoldsOneRun) {
  click("Att3");
  ASSERT_EQ(modelFocus(), "Att3");

  // The press moves the focus in, which is one run, and the release clicks, which is the second.
  click("Button2");
  EXPECT_EQ(runs(), 2);
  EXPECT_EQ(modelFocus(), "Button2");

  TForm1 once(42);
  once.click(once.control("Button2"));
  // Two runs show the same cells as one, so a run replaces the grid's rows and does not add to
  // them.
  EXPECT_EQ(shownCells(*view_, "StringGrid1"), cellsOf(*once.control("StringGrid1").grid()));

  click("Button2");  // it keeps the focus: once more
  EXPECT_EQ(runs(), 3);
  EXPECT_EQ(shownCells(*view_, "StringGrid1"), cellsOf(*once.control("StringGrid1").grid()));
}

TEST_F(Events, TypedValueIsWhatTheSimulationUses) {
  typeInto("Att3", QStringLiteral("7000"));
  EXPECT_EQ(model().control("Att3").text(), "7000");
  EXPECT_EQ(runs(), 0);  // typing fires nothing

  click("Button2");

  // Both forms share the fixture's seed and differ in Att3 alone. Matching the typed one shows
  // that 7000 was used; differing from the untouched one shows that the value matters to the
  // result.
  TForm1 typed(42);
  typed.typeText(typed.control("Att3"), "7000");
  typed.click(typed.control("Button2"));
  TForm1 untouched(42);
  untouched.click(untouched.control("Button2"));
  const auto shown = shownCells(*view_, "StringGrid1");
  EXPECT_EQ(shown, cellsOf(*typed.control("StringGrid1").grid()));
  EXPECT_NE(shown, cellsOf(*untouched.control("StringGrid1").grid()));
  EXPECT_EQ(shownText(widget("Att15")), QString::fromStdString(typed.control("Att15").text()));
}

TEST_F(Events, ArcherSwitchMovesTheColumns) {
  click("CheckBox4");

  // Switching on moves Att5 by 102 pixels, from 315 to 417, and switching off brings it back to
  // 315.
  EXPECT_EQ(widget("Att5")->x(), 417);
  EXPECT_EQ(widget("Att11")->x(), 1029);
  EXPECT_EQ(widget("Clear1")->x(), 1131);
  EXPECT_EQ(widget("DefOp4")->y(), 806);
  EXPECT_TRUE(widget("Button1")->isVisible());
  EXPECT_FALSE(widget("Button2")->isVisible());
  EXPECT_TRUE(widget("Att4")->isVisible());
  expectWidgetsMatchModel();

  click("CheckBox4");
  EXPECT_EQ(widget("Att5")->x(), 315);
  EXPECT_TRUE(widget("Button2")->isVisible());
  expectWidgetsMatchModel();
}

// The help text comes last in the form, so it lies over whatever it covers.
TEST_F(Events, HelpTextLiesOverTheColumnsItCovers) {
  click("CheckBox4");
  click("CheckBox6");
  click("CheckBox8");
  QWidget* farm = widget("Clear1");
  // One more shift of 102 pixels than CheckBox4 alone gives: 1131 + 102 = 1233. The check makes
  // sure the farm column has moved before its centre is probed.
  ASSERT_EQ(farm->x(), 1233);
  // childAt gives the deepest visible child at that point. Over the memo this can be its viewport,
  // so a descendant of Memo1 counts as well.
  const QWidget* top = view_->childAt(farm->geometry().center());
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top == widget("Memo1") || widget("Memo1")->isAncestorOf(top));
}

TEST_F(Events, SpaceAndEnterClickTheFocusedButton) {
  focusArcherSwitch();
  // Entering the button by Tab is the first run. It then keeps the focus, so each key below adds
  // just the one run of a click.
  key(Qt::Key_Tab);
  ASSERT_EQ(runs(), 1);
  key(Qt::Key_Space);
  EXPECT_EQ(runs(), 2);
  key(Qt::Key_Return);
  EXPECT_EQ(runs(), 3);
  key(Qt::Key_Enter);
  EXPECT_EQ(runs(), 4);
  EXPECT_EQ(modelFocus(), "Button2");
}

TEST_F(Events, SpaceTogglesTheFocusedSwitchAndRunsItsHandler) {
  focusArcherSwitch();
  key(Qt::Key_Space);
  EXPECT_TRUE(model().control("CheckBox4").checked());
  EXPECT_TRUE(widget("Button1")->isVisible());
  expectWidgetsMatchModel();
}

TEST_F(Events, FocusHandedBackByQtFiresNothing) {
  focusArcherSwitch();
  key(Qt::Key_Tab);
  ASSERT_EQ(runs(), 1);

  // The window loses and regains activation, a box or menu closes: Qt hands
  // the focus back to the button the model already has it on.
  QWidget* button = widget("Button2");
  // Events sent by hand reach the button's focus handling but leave QApplication::focusWidget() as
  // it is.
  for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(button, &out);
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(button, &in);
  }
  // Now the focus really leaves the button and comes back, through Qt's own focus handling.
  button->clearFocus();
  button->setFocus(Qt::ActiveWindowFocusReason);
  settle();
  EXPECT_EQ(runs(), 1);
  EXPECT_EQ(modelFocus(), "Button2");
}

TEST_F(Events, StrayQtFocusReturnsToTheModelsFocus) {
  // Moves Qt's focus without telling the model, which is still on CheckBox1. After settle() the
  // view must have followed the model, and not the other way round.
  widget("Muur")->setFocus(Qt::OtherFocusReason);
  settle();
  EXPECT_EQ(modelFocus(), "CheckBox1");
  EXPECT_EQ(qtFocus(), QStringLiteral("CheckBox1"));
}

TEST_F(Events, QtFocusFollowsTheModelAllRoundTheTabOrder) {
  click("CheckBox8");  // the memo joins the order
  // Compares after each press and stops at the first mismatch, so the message names the step where
  // the two orders part.
  for (int i = 0; i < 70; ++i) {
    key(Qt::Key_Tab);
    ASSERT_EQ(qtFocus().toStdString(), modelFocus()) << "after Tab " << i + 1;
  }
  for (int i = 0; i < 70; ++i) {
    // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(qtFocus().toStdString(), modelFocus()) << "after Shift+Tab " << i + 1;
  }
}

TEST_F(Events, TabbingIntoAnEditSelectsItsTextSoTypingReplacesIt) {
  key(Qt::Key_Tab);
  key(Qt::Key_Tab);  // past the disabled Clear1 and Stack1
  ASSERT_EQ(modelFocus(), "Geluk1");
  EXPECT_EQ(widget<QLineEdit>("Geluk1")->selectedText(), QStringLiteral("0"));
  // With "0" selected, the 5 takes its place; without a selection the text would become "05" or
  // "50".
  key(Qt::Key_5);
  EXPECT_EQ(model().control("Geluk1").text(), "5");
  EXPECT_EQ(runs(), 0);
}

TEST_F(Events, TabAlwaysLeavesTheGridAndTheMemo) {
  click("StringGrid1");
  ASSERT_EQ(modelFocus(), "StringGrid1");
  key(Qt::Key_Tab);
  EXPECT_EQ(modelFocus(), "Att5");
  EXPECT_EQ(qtFocus(), QStringLiteral("Att5"));

  click("CheckBox8");
  click("Memo1");
  ASSERT_EQ(modelFocus(), "Memo1");
  // A plain text edit can take Tab as a character. The text is kept to show that the key moved the
  // focus and inserted nothing.
  const QString help = widget<QPlainTextEdit>("Memo1")->toPlainText();
  key(Qt::Key_Tab);
  EXPECT_EQ(modelFocus(), "CheckBox11");  // both Gelovig boxes are hidden
  EXPECT_EQ(widget<QPlainTextEdit>("Memo1")->toPlainText(), help);
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(modelFocus(), "Memo1");
  // All these moves passed by the buttons that simulate on focus-enter.
  EXPECT_EQ(runs(), 0);
}

}  // namespace
}  // namespace velmora::qt::testing
