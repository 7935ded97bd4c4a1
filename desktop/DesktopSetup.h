// What the desktop program sets up once, before its window: its name and
// version, its icon, Qt's own texts in Dutch and the style of the form's
// check boxes.
#pragma once

#include <QProxyStyle>

class QApplication;

namespace velmora::qt {

void setUpApplication(QApplication& application);

// Links the window icon (":/velmora.svg") into the program; once is enough.
void loadIconResource();

// Loads Qt's Dutch translations (context menus, dialog buttons, file
// dialogs); false when they are not installed.
bool loadDutchQtTexts(QApplication& application);

// The form's check boxes: a 13-pixel box and 3 pixels before the caption,
// drawn by the application's style in the colours of the palette, so they
// follow a dark theme as well.
class FormStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  // The form's own size for the metric, or -1 where the base style's holds;
  // any style that draws the form's controls keeps these.
  static int formMetric(PixelMetric metric);
};

}  // namespace velmora::qt
