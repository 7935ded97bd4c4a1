// What each switch leaves behind in the inputs it hides, and what history
// survives in hidden controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

// Ticks and unticks check boxes on a test window, then reads texts, places, visibility and checked
// state back by control name, also from controls hidden at that moment. GoogleTest builds the
// fixture anew for each test, so the form starts from the same seed and no test sees another's
// typing. Within a test the order of ticks matters, because the assertions concern what an earlier
// step left behind.
class Switch : public WindowTest {};

TEST_F(Switch, ArchersOffWipesTheArcherInputs) {
  tick("CheckBox4", true);
  // 123 differs from the 0 expected later, so a zero proves that switching off wrote it.
  for (const char* name : {"Att4", "Att7", "Def4", "Def7", "DefOp3", "Att16", "Att19"}) {
    type(name, "123");
  }
  tick("CheckBox4", false);
  for (const char* name : {"Att4", "Att7", "Def4", "Def7", "DefOp3"}) EXPECT_EQ(text(name), "0");
  // The loss edits keep their texts.
  EXPECT_EQ(text("Att16"), "123");
  EXPECT_EQ(text("Att19"), "123");
}

TEST_F(Switch, KnightThenArchersThenKnightOff) {
  type("Att12", "50");
  type("Def12", "60");
  type("Att24", "7");
  tick("CheckBox6", true);
  EXPECT_EQ(left("Att12"), 927);
  EXPECT_EQ(left("Clear1"), 1029);
  tick("CheckBox4", true);
  EXPECT_EQ(left("Att11"), 1029);
  // Archers bring in two columns of 102, units 4 and 7, so the knight column moves from 927 to 927
  // + 204 = 1131 and the farm column from 1029 to 1233.
  EXPECT_EQ(left("Att12"), 1131);
  EXPECT_EQ(left("Def32"), 1131);
  EXPECT_EQ(left("Stack1"), 1233);
  tick("CheckBox6", false);
  // The farm column moves up one place, 1233 - 102 = 1131, onto the left that the hidden Att12
  // still holds.
  EXPECT_EQ(left("Label28"), 1131);
  EXPECT_EQ(text("Att12"), "0");
  EXPECT_EQ(text("Def12"), "0");
  EXPECT_EQ(text("Att24"), "7");
  EXPECT_FALSE(visible("Att12"));
  // The hidden knight column stays where it was last shown.
  EXPECT_EQ(left("Att12"), 1131);
  tick("CheckBox4", false);
  EXPECT_EQ(left("Att12"), 1131);
  EXPECT_EQ(left("Clear2"), 927);
}

TEST_F(Switch, SmithyWithoutArchersKeepsTheArcherTechHiddenAtOne) {
  type("TechAtt4", "3");
  type("TechDef7", "2");
  type("TechAtt5", "3");
  tick("CheckBox5", true);
  for (const char* name : {"TechAtt4", "TechAtt7", "TechDef4", "TechDef7"}) {
    EXPECT_FALSE(visible(name)) << name;
    EXPECT_EQ(text(name), "1") << name;
  }
  // Each visible() adds 0 or 1: ten units on two sides, less units 4 and 7 on both, gives 2 * 8 =
  // 16.
  int shown = 0;
  for (int n = 1; n <= 10; ++n) {
    shown += form.control("TechAtt", n).visible() + form.control("TechDef", n).visible();
  }
  EXPECT_EQ(shown, 16);
  EXPECT_EQ(text("TechAtt5"), "3");
}

TEST_F(Switch, SmithyOffHidesAllTechAtOne) {
  tick("CheckBox4", true);
  tick("CheckBox5", true);
  for (int n = 1; n <= 10; ++n) type("TechDef" + std::to_string(n), "3");
  tick("CheckBox5", false);
  for (int n = 1; n <= 10; ++n) {
    for (const char* side : {"TechAtt", "TechDef"}) {
      EXPECT_FALSE(form.control(side, n).visible());
      EXPECT_EQ(form.control(side, n).text(), "1");
    }
  }
}

TEST_F(Switch, ArchersOffUnderTheSmithyKeepsTheArcherTechTexts) {
  tick("CheckBox5", true);
  tick("CheckBox4", true);
  type("TechAtt4", "3");
  type("TechDef7", "2");
  // Here the smithy stays on while the archers go, which hides their tech without resetting it.
  // Ticking the smithy with the archers off, as two tests earlier, writes 1 instead.
  tick("CheckBox4", false);
  EXPECT_FALSE(visible("TechAtt4"));
  EXPECT_EQ(text("TechAtt4"), "3");
  EXPECT_EQ(text("TechDef7"), "2");
  tick("CheckBox4", true);
  EXPECT_TRUE(visible("TechAtt4"));
  EXPECT_TRUE(visible("TechDef7"));
  EXPECT_EQ(text("TechAtt4"), "3");
  EXPECT_EQ(text("TechDef7"), "2");
}

TEST_F(Switch, FarmLimitOffKeepsTussenStacksTicked) {
  tick("CheckBox2", true);
  for (const char* name :
       {"Limiet", "Boer", "BoerPerc", "Label26", "Label27", "Label42", "Label43", "CheckBox12"}) {
    EXPECT_TRUE(visible(name)) << name;
  }
  tick("CheckBox12", true);
  type("BoerPerc", "80");
  type("Limiet", "900");
  type("Boer", "25");
  tick("CheckBox2", false);
  EXPECT_FALSE(visible("CheckBox12"));
  EXPECT_TRUE(form.control("CheckBox12").checked());
  // Of the three typed edits only the percentage is written back, from 80 to 100.
  EXPECT_EQ(text("BoerPerc"), "100");
  EXPECT_EQ(text("Limiet"), "900");
  EXPECT_EQ(text("Boer"), "25");
}

TEST_F(Switch, ChurchesOffTicksBothGelovigBoxes) {
  tick("CheckBox11", true);
  EXPECT_TRUE(visible("CheckBox9"));
  EXPECT_TRUE(visible("CheckBox10"));
  // Unticked first, so that its final tick must come from CheckBox11 going off.
  tick("CheckBox10", false);
  tick("CheckBox11", false);
  for (const char* name : {"CheckBox9", "CheckBox10"}) {
    EXPECT_FALSE(visible(name));
    EXPECT_TRUE(form.control(name).checked());
  }
}

TEST_F(Switch, HelpShowsAndHidesOnlyTheMemo) {
  // An untouched window gives the visibility to compare with; controls are matched by index, as
  // both windows are built alike.
  TForm1 start(TestSeed);
  tick("CheckBox8", true);
  for (std::size_t i = 0; i < form.controlCount(); ++i) {
    const Control& c = form.controlAt(i);
    EXPECT_EQ(c.visible(), c.name() == "Memo1" || start.controlAt(i).visible()) << c.name();
  }
  tick("CheckBox8", false);
  EXPECT_FALSE(visible("Memo1"));
}

TEST_F(Switch, NeverMovesTheFocus) {
  form.enter(form.control("CheckBox4"));
  form.press(form.control("CheckBox4"));
  EXPECT_EQ(form.focus()->name(), "CheckBox4");
  form.enter(form.control("Button1"));
  EXPECT_EQ(form.focus()->name(), "Button1");
  // Ticks through the helper, not by a mouse click, so the focus stays on Button1 even though this
  // hides it.
  tick("CheckBox4", false);
  EXPECT_EQ(form.focus()->name(), "Button1");
  EXPECT_FALSE(visible("Button1"));
}

}  // namespace
}  // namespace velmora::test
