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
    window_->formView().setErrorBox([](QWidget*, const QString&, const ErrorMessage&) {});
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
  EXPECT_EQ(window_->formView().height(), VensterHoogte);
}

// Where the window is narrower than the form, it scrolls sideways only as far
// as the rightmost shown control and the form's margin: with the help text
// hidden (the form as it opens) not at all on these screens, with it shown
// until its right edge is in view.
TEST_F(ScreenFit, NeverScrollsSidewaysOverEmptySpace) {
  QScrollArea& scroll = window_->scrollArea();
  QScrollBar& sideways = *scroll.horizontalScrollBar();
  EXPECT_EQ(sideways.maximum(), 0) << "nothing right of the grid to scroll to";
  QTest::mouseClick(window_->formView().widget("CheckBox8"), Qt::LeftButton);
  QApplication::processEvents();
  QWidget& help = *window_->formView().widget("Memo1");
  ASSERT_TRUE(help.isVisible());
  sideways.setValue(sideways.maximum());
  QApplication::processEvents();
  const int helpRight = help.mapTo(scroll.viewport(), QPoint(help.width(), 0)).x();
  EXPECT_LE(helpRight, scroll.viewport()->width()) << "the help text's edge comes into view";
  if (formFits()) {
    EXPECT_EQ(sideways.maximum(), 0);
  } else {
    const int margin = window_->formView().widget("CheckBox2")->x();
    EXPECT_GE(helpRight + margin, scroll.viewport()->width()) << "and no more than its margin";
  }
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
