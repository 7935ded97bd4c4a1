// The analysis dialogs on the screens of this program's runs: each opens
// within the screen, title bar included, and what does not fit scrolls
// inside it; nothing of the contents is squeezed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <memory>

#include "desktop/ArmyNeededDialog.h"
#include "desktop/BestArmyDialog.h"
#include "desktop/ChancesDialog.h"
#include "desktop/DefenceNeededDialog.h"
#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "form/Form1.h"

namespace velmora::qt {
namespace {

void expectFits(QDialog& dialog, const char* name) {
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << name;
  const QRect available = dialog.screen()->availableGeometry();
  const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  EXPECT_LE(dialog.height() + titleBar, available.height()) << name;
  EXPECT_LE(dialog.width(), available.width()) << name;
  auto* scroll = dialog.findChild<QScrollArea*>(QStringLiteral("contents"));
  ASSERT_NE(scroll, nullptr) << name;
  QWidget* contents = scroll->widget();
  // Taller than the dialog, the contents scroll, at their full height.
  EXPECT_GE(contents->height(), contents->minimumSizeHint().height()) << name;
  if (contents->minimumSizeHint().height() > scroll->viewport()->height()) {
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << name;
  }
}

TEST(DialogFit, EveryAnalysisDialogFitsTheScreen) {
  TForm1 form(1);
  MainWindow window(form);
  const ErrorBox box = [](QWidget*, const QString&, const ErrorMessage&) {};
  ChancesDialog kansen(form, window.formView(), box, &window);
  expectFits(kansen, "Kansverdeling");
  ArmyNeededDialog leger(form, window.formView(), box, &window);
  expectFits(leger, "Benodigd leger");
  DefenceNeededDialog verdediging(form, window.formView(), box, &window);
  expectFits(verdediging, "Benodigde verdediging");
  // With the archers' columns the most units to tick.
  form.check(form.control("CheckBox4"), true);
  form.check(form.control("CheckBox6"), true);
  BestArmyDialog beste(form, window.formView(), box, &window);
  expectFits(beste, "Beste leger");
  // On the laptop screen at 100 % they fit as they are: nothing scrolls.
  if (QGuiApplication::primaryScreen()->availableGeometry().height() >= 768 &&
      qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")) == QStringLiteral("1")) {
    for (QDialog* d : {static_cast<QDialog*>(&kansen), static_cast<QDialog*>(&leger),
                       static_cast<QDialog*>(&verdediging), static_cast<QDialog*>(&beste)}) {
      EXPECT_EQ(
          d->findChild<QScrollArea*>(QStringLiteral("contents"))->verticalScrollBar()->maximum(), 0)
          << d->windowTitle().toStdString();
    }
  }
}

}  // namespace
}  // namespace velmora::qt
