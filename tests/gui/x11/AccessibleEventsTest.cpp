// Accessibility events need a platform that delivers them (the offscreen
// platform has none): on X, a cursor move in a grid is one focus event, from
// the grid itself, not from the header strips that share its cursor.
#include <QAccessible>
#include <QGuiApplication>

#include "desktop/GridView.h"
#include "tests/gui/FormFixture.h"

namespace velmora::qt::testing {
namespace {

std::vector<QObject*> focusSources;

void recordFocus(QAccessibleEvent* event) {
  if (event->type() == QAccessible::Focus) focusSources.push_back(event->object());
}

class AccessibleEvents : public FormFixture {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
      GTEST_SKIP() << "needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)";
    }
    FormFixture::SetUp();
    static_cast<TForm1&>(model()).Button2Click();
    view_->redraw();
    settle();
  }
};

TEST_F(AccessibleEvents, OneFocusEventPerCursorMoveInAGrid) {
  click("StringGrid1");
  GridView* grid = view_->grid("StringGrid1");
  ASSERT_EQ(qtFocus(), "StringGrid1");
  const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&recordFocus);
  QAccessible::setActive(true);
  ASSERT_TRUE(QAccessible::isActive());
  for (const int move : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
    SCOPED_TRACE(move);
    focusSources.clear();
    const QModelIndex before = grid->currentIndex();
    key(move);
    ASSERT_NE(grid->currentIndex(), before);
    ASSERT_EQ(focusSources.size(), 1u);
    EXPECT_EQ(focusSources.front(), grid);
  }
  QAccessible::setActive(false);
  QAccessible::installUpdateHandler(previous);
}

}  // namespace
}  // namespace velmora::qt::testing
