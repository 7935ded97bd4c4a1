// The window on screens of several sizes (offscreen screens from a config
// file): where the form does not fit, the window takes the screen and
// scrolls, and Tab reaches every control in view; where it fits, nothing
// scrolls. VELMORA_FORM_FITS says which screen this run has.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <set>

#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "form/Form1.h"

namespace velmora::qt {
namespace {

class ScreenFit : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = std::make_unique<MainWindow>(form_);
    window_->formView().setErrorBox([](QWidget*, const QString&, const QString&) {});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QApplication::processEvents();
  }

  bool formFits() const { return qEnvironmentVariableIntValue("VELMORA_FORM_FITS") == 1; }

  TForm1 form_{1};
  std::unique_ptr<MainWindow> window_;
};

TEST_F(ScreenFit, TheWindowTakesWhatTheScreenHas) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  QScrollArea& scroll = window_->scrollArea();
  if (formFits()) {
    EXPECT_FALSE(window_->isMaximized());
    EXPECT_EQ(scroll.viewport()->size(), QSize(VensterBreedte, VensterHoogte));
    EXPECT_EQ(scroll.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroll.verticalScrollBar()->maximum(), 0);
  } else {
    EXPECT_TRUE(window_->isMaximized());
    EXPECT_LE(window_->frameGeometry().height(), available.height());
    EXPECT_LE(window_->width(), available.width());
    EXPECT_GT(scroll.verticalScrollBar()->maximum(), 0) << "the form scrolls";
  }
  EXPECT_EQ(window_->formView().size(), QSize(VensterBreedte, VensterHoogte));
}

TEST_F(ScreenFit, TabReachesEveryControlInView) {
  QScrollArea& scroll = window_->scrollArea();
  std::set<std::string> reached;
  for (int i = 0; i < 200; ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    reached.insert(focus->objectName().toStdString());
    const QRect shown(focus->mapTo(scroll.viewport(), QPoint(0, 0)), focus->size());
    EXPECT_TRUE(scroll.viewport()->rect().contains(shown))
        << focus->objectName().toStdString() << " is out of view: " << shown.y() << "+"
        << shown.height() << " in " << scroll.viewport()->height() << " "
        << focus->metaObject()->className();
    QTest::keyClick(focus, Qt::Key_Tab);
    QApplication::processEvents();
  }
  for (std::size_t i = 0; i < form_.controlCount(); ++i) {
    const Control& c = form_.controlAt(i);
    if (form_.canTakeFocus(c)) {
      EXPECT_TRUE(reached.count(c.name())) << c.name();
    }
  }
  EXPECT_TRUE(reached.count("Button3")) << "the defence build-up is reachable";
}

}  // namespace
}  // namespace velmora::qt
