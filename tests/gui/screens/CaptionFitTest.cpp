// Every caption of a label, check box or button fits its control in the font
// the program draws it with, at the scale of this run (QT_SCALE_FACTOR): a
// clipped caption can read as another word ("Random geluk" cut after its
// last k). The room is where the style puts the text; the text's width is
// what the font lays out for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "desktop/DesktopSetup.h"
#include "desktop/FormView.h"
#include "form/Form1.h"

namespace velmora::qt {
namespace {

// The room the widget's style leaves for its caption.
int roomOf(QWidget& widget) {
  QStyleOptionButton option;
  option.initFrom(&widget);
  if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
    option.text = box->text();  // the room does not depend on it
    return widget.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &widget).width();
  }
  if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    option.text = button->text();
    const QRect contents =
        widget.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &widget);
    return contents.width();
  }
  return widget.contentsRect().width();
}

QString captionOf(QWidget& widget) {
  if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
  return {};
}

TEST(CaptionFit, EveryCaptionFitsItsControl) {
  setUpApplication(*qApp);  // the style and fonts the program draws with
  TForm1 form(1);
  FormView view(form);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  int measured = 0;
  for (std::size_t i = 0; i < form.controlCount(); ++i) {
    const Control& control = form.controlAt(i);
    if (control.kind() != ControlKind::Label && control.kind() != ControlKind::CheckBox &&
        control.kind() != ControlKind::Button) {
      continue;
    }
    QWidget& widget = *view.widgetAt(i);
    // Spaces at the end take no room on screen.
    QString caption = captionOf(widget);
    while (!caption.isEmpty() && caption.back().isSpace()) caption.chop(1);
    if (caption.isEmpty()) continue;
    ++measured;
    const double needed = QFontMetricsF(widget.font(), &widget).horizontalAdvance(caption);
    EXPECT_LE(needed, roomOf(widget))
        << control.name() << " \"" << caption.toStdString() << "\" at scale "
        << widget.devicePixelRatioF() << " in " << widget.font().family().toStdString() << " "
        << widget.font().pixelSize() << " px";
    EXPECT_EQ(widget.geometry(),
              QRect(control.left(), control.top(), control.width(), control.height()))
        << control.name() << " stays where the form puts it";
  }
  EXPECT_GT(measured, 50);
}

}  // namespace
}  // namespace velmora::qt
