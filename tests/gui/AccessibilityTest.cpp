// What the window gives a screen reader and a keyboard user, through Qt's
// accessibility interfaces on the offscreen platform: names and buddies from
// the form, the window as a frame, the grids' headers, one focus event per
// cursor move, and focus marks that stand out in a light and a dark palette.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "desktop/Accessibility.h"
#include "desktop/GridModel.h"
#include "desktop/GridView.h"
#include "form/AccessibleNames.h"
#include "tests/gui/FormFixture.h"

namespace velmora::qt::testing {
namespace {

// Qt owns and caches the interface, so callers must not delete it. A missing one is recorded as a
// failure but still returned, because the fatal ASSERT macros cannot be used in a function that
// returns a value.
QAccessibleInterface* accessible(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(iface, nullptr);
  return iface;
}

using Accessibility = FormFixture;

// Compares two routes to the same words: what accessibleText derives from the form's model, and
// what Qt reports for the widget built from it.
TEST_F(Accessibility, EveryControlSpeaksItsNameFromTheForm) {
  for (std::size_t i = 0; i < model().controlCount(); ++i) {
    const Control& control = model().controlAt(i);
    if (!isReadable(control)) continue;
    SCOPED_TRACE(control.name());
    const AccessibleText text = accessibleText(model(), control);
    // Widgets are looked up by the control's index in the model, so both sides must keep the same
    // order.
    QAccessibleInterface* iface = accessible(view_->widgetAt(i));
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromStdString(text.name));
    EXPECT_EQ(iface->text(QAccessible::Description), QString::fromStdString(text.description));
    // Qt's table interface reports no relations; a grid has its caption as name.
    if (control.kind() == ControlKind::StringGrid) continue;
    // For a labelled field this relation leads to the label widget, which must be the very buddy
    // the form names and not just one with equal text.
    const auto labels = iface->relations(QAccessible::Label);
    if (text.buddy.empty()) {
      EXPECT_TRUE(labels.isEmpty());
    } else {
      // Fatal, because front() on an empty list is undefined.
      ASSERT_EQ(labels.size(), 1);
      EXPECT_EQ(labels.front().first->object(), view_->widget(text.buddy));
    }
  }
  // Literal names as well, since the loop above would also pass if accessibleText itself went
  // wrong.
  EXPECT_EQ(accessible(widget("Att3"))->text(QAccessible::Name), "Bijl, aanvaller");
  EXPECT_EQ(accessible(widget("Memo1"))->text(QAccessible::Name), "Uitleg");
}

TEST_F(Accessibility, TopLevelWindowsAreFramesNamedAfterTheirTitle) {
  int windows = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // Hidden top-level widgets are skipped, as a screen reader user never meets them.
    if (!top->isVisible()) continue;
    ++windows;
    SCOPED_TRACE(top->metaObject()->className());
    QAccessibleInterface* iface = accessible(top);
    EXPECT_TRUE(iface->role() == QAccessible::Window || iface->role() == QAccessible::Dialog);
    EXPECT_EQ(iface->text(QAccessible::Name), top->windowTitle());
  }
  // Without this the test would pass on an empty loop.
  EXPECT_GE(windows, 1);
  EXPECT_EQ(accessible(view_.get())->role(), QAccessible::Window);
  EXPECT_EQ(accessible(view_.get())->text(QAccessible::Name), "Velmora Simulator+ by Trandel");
}

TEST_F(Accessibility, DialogFieldsAreNamedAfterTheirBuddies) {
  // The dialog lives on the stack and deletes its children when it goes out of scope, so the plain
  // new calls below need no delete.
  QDialog dialog(view_.get());
  dialog.setWindowTitle(QStringLiteral("Analyse"));
  auto* layout = new QVBoxLayout(&dialog);
  // The ampersand marks the shortcut letter and the colon is only punctuation; the spoken name has
  // neither, "Aantal runs".
  auto* caption = new QLabel(QStringLiteral("Aantal &runs:"), &dialog);
  auto* runs = new QLineEdit(&dialog);
  caption->setBuddy(runs);
  auto* named = new QLineEdit(&dialog);
  named->setAccessibleName(QStringLiteral("Zaad"));
  auto* other = new QLabel(QStringLiteral("Zaad:"), &dialog);
  other->setBuddy(named);
  auto* box = new QCheckBox(QStringLiteral("Random geluk"), &dialog);
  for (QWidget* child : std::initializer_list<QWidget*>{caption, runs, other, named, box}) {
    layout->addWidget(child);
  }
  // Has to follow the setup above, because the names are drawn from the children and buddies that
  // exist at this moment.
  applyAccessibleNames(&dialog);
  EXPECT_EQ(accessible(runs)->text(QAccessible::Name), "Aantal runs");
  EXPECT_EQ(accessible(named)->text(QAccessible::Name), "Zaad");
  EXPECT_EQ(accessible(&dialog)->role(), QAccessible::Dialog);
  EXPECT_EQ(accessible(&dialog)->text(QAccessible::Name), "Analyse");
  // The dialog's focusable fields carry the same focus mark as the window.
  EXPECT_NE(box->style(), QApplication::style());
  // Compares pointers: the dialog's box and the window's field share one style object.
  EXPECT_EQ(box->style(), widget("Muur")->style());
}

class GridHeaders : public FormFixture {
 protected:
  // The order matters: the base fixture provides the model, the click handler fills the grids
  // there, and the redraw carries the contents over to the widgets the tests query.
  void SetUp() override {
    FormFixture::SetUp();
    static_cast<TForm1&>(model()).Button2Click();
    view_->redraw();
    settle();
  }

  // The accessible cell of model cell (col, row).
  QAccessibleTableCellInterface* cell(const char* grid, int col, int row) {
    QAccessibleInterface* table = accessible(view_->grid(grid));
    EXPECT_NE(table->tableInterface(), nullptr);
    // Qt's cellAt takes the row first, the reverse of this helper and of cellText.
    QAccessibleInterface* found = table->tableInterface()->cellAt(row, col);
    EXPECT_NE(found, nullptr);
    return found ? found->tableCellInterface() : nullptr;
  }
};

TEST_F(GridHeaders, AreTheCellsShownInTheHeaderRowAndColumn) {
  const GridModel* results = view_->grid("StringGrid1")->gridModel();
  EXPECT_EQ(results->headerData(1, Qt::Horizontal, Qt::DisplayRole), "Speer:");
  EXPECT_EQ(results->headerData(16, Qt::Horizontal, Qt::DisplayRole), "Boer Limiet:");
  // Section numbers count the header column too, so section 0 is the corner's own text and the
  // first unit is section 1.
  EXPECT_EQ(results->headerData(0, Qt::Horizontal, Qt::DisplayRole), "Clear:");
  EXPECT_EQ(results->headerData(1, Qt::Vertical, Qt::DisplayRole), "clear 1");
  EXPECT_EQ(results->headerData(2, Qt::Vertical, Qt::DisplayRole), "clear 2");
  const GridModel* times = view_->grid("StringGrid2")->gridModel();
  EXPECT_EQ(times->headerData(1, Qt::Horizontal, Qt::DisplayRole), "Kazerne:");
  EXPECT_EQ(times->headerData(3, Qt::Horizontal, Qt::DisplayRole), "Werkplaats:");
  EXPECT_EQ(times->headerData(1, Qt::Vertical, Qt::DisplayRole), "Clear:");
  EXPECT_EQ(times->headerData(2, Qt::Vertical, Qt::DisplayRole), "Stack:");
}

// A cell is announced by its own text as name and its two headers as description, for example
// "Speer:, clear 1".
TEST_F(GridHeaders, CarryIntoWhatACellSays) {
  struct Case {
    const char* grid;
    int col, row;
    const char* column;
    const char* rowHeader;
  };
  for (const Case& c : {Case{"StringGrid1", 1, 1, "Speer:", "clear 1"},
                        Case{"StringGrid1", 13, 2, "Muur:", "clear 2"},
                        Case{"StringGrid2", 2, 2, "Stal:", "Stack:"}}) {
    SCOPED_TRACE(std::string(c.grid) + " " + c.column + " " + c.rowHeader);
    QAccessibleTableCellInterface* found = cell(c.grid, c.col, c.row);
    ASSERT_NE(found, nullptr);
    const QString shown = view_->grid(c.grid)->gridModel()->cellText(c.col, c.row);
    // Keeps the name check below from passing on two empty strings.
    ASSERT_FALSE(shown.isEmpty());
    // The table-cell interface does not derive from QAccessibleInterface; the cell object
    // implements both, so only a dynamic cast can cross from one to the other.
    auto* iface = dynamic_cast<QAccessibleInterface*>(found);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), shown);
    EXPECT_EQ(iface->text(QAccessible::Description),
              QString::fromLatin1(c.column) + ", " + c.rowHeader);
    const auto columns = found->columnHeaderCells();
    const auto rows = found->rowHeaderCells();
    ASSERT_EQ(columns.size(), 1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(columns.front()->text(QAccessible::Name), c.column);
    EXPECT_EQ(rows.front()->text(QAccessible::Name), c.rowHeader);
  }
}

// --- Focus marks ---------------------------------------------------------

QPalette darkPalette() {
  // Starts from the default palette, so any role not set below keeps its usual colour.
  QPalette dark;
  const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xee, 0xee, 0xee);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

struct MarkCase {
  const char* control;
  bool dark;
};

class FocusMarks : public FormFixture, public ::testing::WithParamInterface<MarkCase> {
 protected:
  // A dark desktop hands its palette to the application before any window.
  void SetUp() override {
    // The palette belongs to the whole application, so the old one is kept for TearDown; otherwise
    // a dark case would colour the tests after it.
    saved_ = QApplication::palette();
    if (GetParam().dark) QApplication::setPalette(darkPalette());
    FormFixture::SetUp();
  }
  void TearDown() override {
    // Mirrors SetUp in reverse: the form's fixture is taken down before the palette changes back.
    FormFixture::TearDown();
    QApplication::setPalette(saved_);
  }

  QImage shot(const QRect& area) {
    // A fixed format without transparency, so pixels of two shots compare as plain opaque colours.
    return view_->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The focus arrives as by the Tab key: no click that would tick a box.
  void focusByKeyboard(const char* name) {
    // The model and Qt each keep a focus of their own. Both are moved, and both are checked once
    // the events have been handled.
    model().enter(model().control(name));
    widget(name)->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_EQ(qtFocus(), name);
    ASSERT_EQ(modelFocus(), name);
  }

  QPalette saved_;
};

// The mark is the set of pixels that change when the control takes the focus
// and stand out 3:1 against what was there before. Its bounding box must be
// framed by it all round (a visible frame, not a speck or a tint), and it
// stands out 3:1 against the window around the control and the cells in it.
TEST_P(FocusMarks, StandOutThreeToOne) {
  const MarkCase& c = GetParam();
  model().check(model().control("CheckBox8"), true);  // the help text shows
  view_->redraw();
  QWidget* target = widget(c.control);
  // Four pixels of margin on each side catch a mark drawn just outside the control.
  const QRect area = target->geometry().adjusted(-4, -4, 4, 4);
  // The first shot needs the focus on a control that is not under test, so that the only intended
  // change between the two shots is the mark.
  focusByKeyboard("Muur");
  const QImage before = shot(area);
  focusByKeyboard(c.control);
  const QImage after = shot(area);

  const QColor window = view_->palette().color(QPalette::Window);
  const QColor base = view_->palette().color(QPalette::Base);
  QRect box;
  std::vector<QPoint> strong;
  // 21 is the highest contrast ratio there is, black on white, so any pixel found can only lower
  // it.
  double weakest = 21;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      const QColor was = before.pixelColor(x, y), is = after.pixelColor(x, y);
      const double ratio = contrastRatio(was, is);
      if (ratio < 3.0) continue;
      strong.emplace_back(x, y);
      // The box starts as a null rectangle, and uniting with that yields the other rectangle, so
      // the first pixel needs no special case.
      box = box.united(QRect(x, y, 1, 1));
      weakest = std::min(weakest, ratio);
    }
  }
  // With no strong pixel the box stays null and its width is 0; a lone text cursor is too narrow
  // to reach 10.
  ASSERT_GE(box.width(), 10) << "no focus mark";
  ASSERT_GE(box.height(), 10) << "no focus mark";
  int onEdge = 0;
  for (const QPoint& p : strong) {
    // right() and bottom() of a QRect are the last pixels inside it, so they can be compared
    // directly.
    if (p.x() != box.left() && p.x() != box.right() && p.y() != box.top() &&
        p.y() != box.bottom()) {
      continue;  // inside the frame: a text cursor, a tint
    }
    ++onEdge;
    const QColor is = after.pixelColor(p);
    EXPECT_GE(contrastRatio(is, window), 3.0) << p.x() << "," << p.y();
    EXPECT_GE(contrastRatio(is, base), 3.0) << p.x() << "," << p.y();
  }
  // The four corners belong to two sides each, hence the 4 taken off: a box of 10 x 10 has 36 edge
  // pixels, and integer division then asks for at least 32 of them. The slack leaves room for
  // rounded corners or a small gap.
  const int perimeter = 2 * (box.width() + box.height()) - 4;
  EXPECT_GE(onEdge, perimeter * 9 / 10)
      << "the mark does not frame " << box.width() << "x" << box.height();
  // The recorded figures only go into the test report; the checks above decide the outcome.
  RecordProperty("weakest_ratio", QString::number(weakest, 'f', 2).toStdString());
  const QColor mark = focusMarkColour(target->palette());
  RecordProperty("mark_vs_window",
                 QString::number(contrastRatio(mark, window), 'f', 2).toStdString());
  RecordProperty("mark_vs_cells", QString::number(contrastRatio(mark, base), 'f', 2).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FocusMarks,
    ::testing::Values(MarkCase{"CheckBox3", false}, MarkCase{"CheckBox3", true},
                      MarkCase{"StringGrid1", false}, MarkCase{"StringGrid1", true},
                      MarkCase{"Memo1", false}, MarkCase{"Memo1", true}),
    [](const ::testing::TestParamInfo<MarkCase>& info) {
      // Control and palette together keep the names unique, as in CheckBox3Dark and
      // CheckBox3Light.
      return std::string(info.param.control) + (info.param.dark ? "Dark" : "Light");
    });

}  // namespace
}  // namespace velmora::qt::testing
