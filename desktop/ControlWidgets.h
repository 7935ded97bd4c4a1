// One Qt widget per control kind, and the drawing of a control's properties
// onto its widget. Widgets hold no state of their own that the window model
// does not have.
#pragma once

#include <QString>

#include "desktop/Fonts.h"
#include "window/Window.h"

class QWidget;

namespace velmora::qt {

// A widget for the control with everything the model says about it: name,
// geometry, text, checked state, visibility, enabled state and font.
QWidget* createControlWidget(const Control& control, const FormFonts& fonts, QWidget* parent);

void drawText(QWidget* widget, const Control& control);
void drawChecked(QWidget* widget, const Control& control);

QString toQString(std::string_view text);

}  // namespace velmora::qt
