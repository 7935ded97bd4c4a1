// What a screen reader and a keyboard user get from the window: every control
// named from the form's accessible texts (form/AccessibleNames.h) with its
// caption label as buddy, the top-level form spoken as a frame named after
// its title, and a focus mark that stands out on every focusable control.
//
// The dialogs of the program call applyAccessibleNames and applyFocusMarks
// on themselves: a field without a name takes its buddy label's caption, and
// every focusable child gets the same focus mark as the main window.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;
class QStyle;

namespace velmora::qt {

class FormView;

// Names, descriptions and buddies for every control of the view, its role
// as a frame while it is a window of its own, and the focus marks.
void applyAccessibility(FormView& view);

// A dialog's fields without an accessible name are called after the caption
// of their buddy label ("Aantal clears:" names its field "Aantal clears").
void applyAccessibleNames(QWidget* dialog);

// The focus mark on every focusable widget under root (root included).
void applyFocusMarks(QWidget* root);

// Registers, once, the accessible roles of the program's own top-level
// widgets (a FormView that is a window is a frame).
void installAccessibleRoles();

// WCAG 2 contrast ratio of two opaque colours, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The colour of the focus mark: the palette's highlight, darkened on a light
// window or lightened on a dark one until it stands out 4.5:1 against both
// the window and the cells of a table.
QColor focusMarkColour(const QPalette& palette);

}  // namespace velmora::qt
