// An answer wider than its field: an army of two billion axes against a
// stack of a billion spears gives counts of nine and ten digits, more than a
// result edit or a grid column shows. Such an answer is its own tooltip,
// whole; one that fits has none; a screen reader reads the whole answer as
// the edit's value, with the form's description unchanged.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/GridView.h"
#include "form/AccessibleNames.h"
#include "tests/gui/FormFixture.h"

namespace velmora::qt::testing {
namespace {

QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A result edit (no cell) or a cell of StringGrid1, with the text a player
// sees after the run (velmora-script's output for the same window).
struct CutCase {
  const char* name;
  const char* control;
  int col;
  int row;
  const char* shown;
  bool cut;
};

void PrintTo(const CutCase& c, std::ostream* out) {
  *out << c.control << ' ' << c.shown;
}

const std::vector<CutCase> cutCases = {
    {"StackFarmSpace", "Stack1", -1, -1, "1000010799", true},
    {"ArmyFarmSpace", "Clear1", -1, -1, "2000013900", true},
    {"LostAxes", "Att15", -1, -1, "280047807", true},
    {"ClearsNeeded", "Clear3", -1, -1, "0,14", false},
    {"SpearsKilledCell", "StringGrid1", 1, 1, "999999999", true},
    {"HeavyCavalryKilledCell", "StringGrid1", 8, 1, "1800", false},
};

class CutAnswers : public FormFixture {
 protected:
  void runArmyOfBillions() {
    typeInto("Att3", QStringLiteral("2000000000"));
    typeInto("Def1", QStringLiteral("999999999"));
    click("Button2");
    ASSERT_TRUE(boxes_.empty());
  }

  // Asks for the tooltip at `where` in `target`, as resting the mouse there does.
  static void askToolTip(QWidget* target, QPoint where) {
    QHelpEvent help(QEvent::ToolTip, where, target->mapToGlobal(where));
    QCoreApplication::sendEvent(target, &help);
  }

  // The tooltip that answered: the whole text for a cut answer, none else.
  static void expectToolTip(const CutCase& c) {
    if (c.cut) {
      EXPECT_TRUE(waitUntil([&] { return QToolTip::isVisible(); }));
      EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.shown));
    } else {
      // The request is answered while it is sent: no tip came up.
      EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
    }
  }
};

class CutResult : public CutAnswers, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutResult, ShowsItsWholeTextWhenTheFieldIsTooNarrow) {
  const CutCase& c = GetParam();
  const QString shown = QString::fromUtf8(c.shown);
  runArmyOfBillions();
  const Control& control = *model().findControl(c.control);
  if (c.col < 0) {
    auto* edit = widget<QLineEdit>(c.control);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(qText(control.text()), shown);
    EXPECT_EQ(edit->text(), shown);
    EXPECT_EQ(edit->toolTip(), c.cut ? shown : QString());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Value), shown);
    EXPECT_EQ(iface->text(QAccessible::Description),
              qText(accessibleText(model(), control).description));
    askToolTip(edit, edit->rect().center());
  } else {
    GridView* grid = view_->grid(c.control);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(qText(control.grid()->cell(c.col, c.row)), shown);
    const QModelIndex cell = grid->model()->index(c.row, c.col);
    EXPECT_EQ(cell.data().toString(), shown);
    askToolTip(grid->viewport(), grid->visualRect(cell).center());
  }
  expectToolTip(c);
}

INSTANTIATE_TEST_SUITE_P(Answers, CutResult, ::testing::ValuesIn(cutCases),
                         [](const ::testing::TestParamInfo<CutCase>& info) {
                           return std::string(info.param.name);
                         });

// The tooltip follows the answer: a stack of 9000 spears fits the field again.
TEST_F(CutAnswers, LoseTheirToolTipWhenTheyFitAgain) {
  runArmyOfBillions();
  auto* stack = widget<QLineEdit>("Stack1");
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->toolTip(), QStringLiteral("1000010799"));
  typeInto("Def1", QStringLiteral("9000"));
  click("Button2");
  EXPECT_EQ(stack->text(), QStringLiteral("19800"));
  EXPECT_EQ(stack->toolTip(), QString());
  EXPECT_EQ(widget<QLineEdit>("Clear1")->toolTip(), QStringLiteral("2000013900"));
}

}  // namespace
}  // namespace velmora::qt::testing
