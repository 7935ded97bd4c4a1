// Focus, the Tab order and the events the user's keys and clicks fire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/Form1.h"
#include "form/FormTable.h"
#include "numbers/CheckedArithmetic.h"

namespace velmora {
namespace {

// A window that counts the runs of the "Simuleren" button's two events and of
// one check box's click.
class CountingWindow : public Window {
 public:
  // Uses the form's layout with bare counters as handlers, so the tests see Window's own event
  // rules without the form's calculations.
  CountingWindow() : Window(formLayout()) {
    bindClick("Button2", [this] { ++clicks; });
    bindEnter("Button2", [this] { ++enters; });
    bindClick("CheckBox7", [this] { ++boxClicks; });
  }
  // Takes the place of the counting handler bound by the constructor: were both to run, one
  // arrival would count 2. It counts before it throws, so a failed run still shows in enters.
  void bindFailingEnter(const std::string& message) {
    bindEnter("Button2", [this, message] {
      ++enters;
      throw HandlerError(ErrorKind::RealArithmetic, message);
    });
  }
  int clicks = 0, enters = 0, boxClicks = 0;
};

// Dereferences the focus, so the window must have a focused control.
std::string focusName(const Window& w) {
  return w.focus()->name();
}

TEST(Focus, TabFromCheckBox4PassesOverDisabledEditsToButton2) {
  CountingWindow w;
  w.enter(w.control("CheckBox4"));
  EXPECT_TRUE(w.tab().empty());
  EXPECT_EQ(focusName(w), "Button2");
  // Tab fires the button's enter event, not its click.
  EXPECT_EQ(w.enters, 1);
  EXPECT_EQ(w.clicks, 0);
}

TEST(Focus, TabVisitsEveryFocusableControlOnceAndWraps) {
  CountingWindow w;
  // The walk starts at the control that has the focus on opening and ends when Tab comes back to
  // it.
  std::vector<std::string> seen{focusName(w)};
  for (;;) {
    w.tab();
    if (focusName(w) == seen.front()) break;
    seen.push_back(focusName(w));
    // Ends the test if Tab never returns to the first control, where the loop would otherwise run
    // forever.
    ASSERT_LT(seen.size(), 100u);
  }
  // From CheckBox1 on: hidden, disabled and labels passed over.
  const std::vector<std::string> expected{
      "CheckBox1", "CheckBox2",   "Geluk1",      "CheckBox3", "CheckBox4", "Button2", "CheckBox5",
      "CheckBox6", "CheckBox7",   "StringGrid1", "Att5",      "Att8",      "Att9",    "Att10",
      "Def1",      "Def2",        "Def3",        "Def9",      "Def8",      "Def6",    "Def5",
      "Def10",     "Att1",        "Att2",        "Att3",      "Muur",      "Att6",    "Def11",
      "Snelheid",  "StringGrid2", "AantalDorp",  "DefOp1",    "DefOp2",    "DefOp4",  "Button3",
      "CheckBox8", "CheckBox11",  "Moraal",      "Att11"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(w.enters, 1);  // one pass over Button2
}

TEST(Focus, BacktabWrapsBackwards) {
  CountingWindow w;
  w.backtab();  // Button1 at place 0 and CheckBox12 at the end are hidden
  EXPECT_EQ(focusName(w), "Att11");
  w.tab();
  EXPECT_EQ(focusName(w), "CheckBox1");
  w.enter(w.control("Att5"));
  w.backtab();
  EXPECT_EQ(focusName(w), "StringGrid1");
  w.enter(w.control("CheckBox5"));
  w.backtab();
  EXPECT_EQ(focusName(w), "Button2");
  // Reaching the button backwards runs its enter event just as Tab does.
  EXPECT_EQ(w.enters, 1);
}

TEST(Focus, EnterIgnoresControlsThatCannotTakeIt) {
  CountingWindow w;
  // Label19 is a label, Clear2 and Att13 are disabled, and the other three are hidden; each of
  // these alone keeps the focus away.
  for (const char* name : {"Label19", "Clear2", "Att13", "Button1", "Memo1", "TechAtt1"}) {
    EXPECT_FALSE(w.canTakeFocus(w.control(name))) << name;
    w.enter(w.control(name));
    w.press(w.control(name));
    EXPECT_EQ(focusName(w), "CheckBox1") << name;
  }
}

TEST(Focus, ButtonEnterRunsOnlyWhenTheFocusArrives) {
  CountingWindow w;
  w.enter(w.control("Button2"));
  // The focus is already there, so this second call fires nothing.
  w.enter(w.control("Button2"));
  EXPECT_EQ(w.enters, 1);
  // Tab goes on to CheckBox5 and Backtab returns, which makes a second arrival.
  w.tab();
  w.backtab();
  EXPECT_EQ(w.enters, 2);
}

// A press first moves the focus, which fires enter, and then clicks. The second press finds the
// focus in place and only clicks, which leaves enters at 1 and clicks at 2.
TEST(Press, OnTheButtonFromAnotherControlRunsTwiceThenOnce) {
  CountingWindow w;
  w.enter(w.control("Att1"));
  w.press(w.control("Button2"));
  EXPECT_EQ(w.enters + w.clicks, 2);
  w.press(w.control("Button2"));
  EXPECT_EQ(w.enters, 1);
  EXPECT_EQ(w.clicks, 2);
  // A key press on the focused button, or a click without the focus moving.
  w.click(w.control("Button2"));
  EXPECT_EQ(w.clicks, 3);
  EXPECT_EQ(w.enters, 1);
}

// An error in the enter event ends only that handler: the focus stays on the button, the click
// still follows, and the error is in the returned list.
TEST(Press, ClicksEvenWhenTheFocusEnterRunFailed) {
  CountingWindow w;
  w.bindFailingEnter("Floating point overflow");
  const Errors errors = w.press(w.control("Button2"));
  EXPECT_EQ(errors, (Errors{{ErrorKind::RealArithmetic, "Floating point overflow."}}));
  EXPECT_EQ(w.enters, 1);
  EXPECT_EQ(w.clicks, 1);
  EXPECT_EQ(focusName(w), "Button2");
}

TEST(Press, TogglesACheckBoxAndTakesTheFocus) {
  CountingWindow w;
  Control& box = w.control("CheckBox7");
  w.press(box);
  EXPECT_TRUE(box.checked());
  EXPECT_EQ(focusName(w), "CheckBox7");
  w.press(box);
  EXPECT_FALSE(box.checked());
  // One run for ticking and one for unticking.
  EXPECT_EQ(w.boxClicks, 2);
}

TEST(Press, OnAnEditOnlyMovesTheFocus) {
  CountingWindow w;
  w.press(w.control("Muur"));
  EXPECT_EQ(focusName(w), "Muur");
  EXPECT_EQ(w.control("Muur").text(), "20");
}

TEST(CheckBox, ClickRunsOnEveryChangeOfStateOnly) {
  CountingWindow w;
  Control& box = w.control("CheckBox7");
  // The box is already unticked, so no state changes and no event fires.
  w.check(box, false);
  EXPECT_EQ(w.boxClicks, 0);
  w.check(box, true);
  // Setting the state the box already has is silent, so the count stays at 1.
  w.setChecked(box, true);
  EXPECT_EQ(w.boxClicks, 1);
  w.setChecked(box, false);  // a handler unticking it fires the event too
  EXPECT_EQ(w.boxClicks, 2);
  // Unlike press, check and setChecked leave the focus where it was.
  EXPECT_EQ(focusName(w), "CheckBox1");
}

TEST(Focus, SwitchHidingTheFocusedControlLeavesTheFocusThere) {
  // This needs the real form, because its handler for CheckBox4 shows and hides Att4.
  TForm1 form(1);
  form.check(form.control("CheckBox4"), true);
  form.enter(form.control("Att4"));
  form.check(form.control("CheckBox4"), false);
  EXPECT_FALSE(form.control("Att4").visible());
  EXPECT_EQ(focusName(form), "Att4");
  form.tab();
  // Att4 keeps its place in the order while hidden, so Tab goes on from there instead of starting
  // again at the first control.
  EXPECT_EQ(focusName(form), "Muur");
}

}  // namespace
}  // namespace velmora
