/*
 * Builds one widget per model control and keeps the widgets in step with the model afterwards. A
 * control's index in the window is the key throughout: it picks the widget in widgets_, it is what
 * controlOf_ gives for a watched object, and it labels the entries of takeChanges(). finish()
 * closes an event in a fixed order: redraw, then focus, then error boxes.
 */
#include "desktop/FormView.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "desktop/Accessibility.h"
#include "desktop/ControlWidgets.h"
#include "desktop/Fonts.h"
#include "desktop/GridView.h"
#include "form/Form1.h"

namespace velmora::qt {

FormView::FormView(Window& window, QWidget* parent) : QWidget(parent), window_(window) {
  setWindowTitle(toQString(VensterTitel));
  const FormFonts fonts = formFonts();
  setFont(fonts.controls);
  QPalette face = palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  setPalette(face);
  setAutoFillBackground(true);
  resize(VensterBreedte, VensterHoogte);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().topLeft());
  }
  createControls();
  applyAccessibility(*this);
  // The widgets were drawn from the model as it stands.
  window_.takeChanges();
  followFocus();
}

void FormView::createControls() {
  const FormFonts fonts = formFonts();
  widgets_.reserve(window_.controlCount());
  for (std::size_t i = 0; i < window_.controlCount(); ++i) {
    const Control& control = window_.controlAt(i);
    QWidget* widget = createControlWidget(control, fonts, this);
    // Must come before connectSignals(i), which looks the widget up as widgets_[i].
    widgets_.push_back(widget);
    watch(widget, i);
    connectSignals(i);
  }
}

void FormView::watch(QObject* object, std::size_t index) {
  controlOf_.insert(object, index);
  object->installEventFilter(this);
  // Mouse events in a scroll area arrive at its viewport, not at the area itself, so the viewport
  // is mapped to the same index. A grid has several such surfaces.
  if (auto* grid = qobject_cast<GridView*>(object)) {
    for (QWidget* surface : grid->pressSurfaces()) {
      controlOf_.insert(surface, index);
      surface->installEventFilter(this);
    }
  } else if (auto* area = qobject_cast<QAbstractScrollArea*>(object)) {
    controlOf_.insert(area->viewport(), index);
    area->viewport()->installEventFilter(this);
  }
}

QWidget* FormView::widget(std::string_view name) const {
  const Control* control = window_.findControl(name);
  return control ? widgets_[window_.indexOf(*control)] : nullptr;
}

GridView* FormView::grid(std::string_view name) const {
  return qobject_cast<GridView*>(widget(name));
}

void FormView::finish(Errors errors, Qt::FocusReason reason) {
  emit handlerFinished();
  // Appended, not assigned: boxes of an earlier event may still be waiting, and they keep their
  // place in front.
  pending_.insert(pending_.end(), std::make_move_iterator(errors.begin()),
                  std::make_move_iterator(errors.end()));
  redraw();
  followFocus(reason);
  scheduleBoxes();
}

void FormView::redraw() {
  for (const auto& [index, changes] : window_.takeChanges()) redrawControl(index, changes);
  emit redrawn();
}

// changes is a set of bits, so one call can move a widget, redraw its text and hide it.
void FormView::redrawControl(std::size_t index, std::uint32_t changes) {
  const Control& control = window_.controlAt(index);
  QWidget* widget = widgets_[index];
  if (changes & ChangedGeometry) widget->move(control.left(), control.top());
  if (changes & ChangedText) drawText(widget, control);
  if (changes & ChangedChecked) drawChecked(widget, control);
  if (changes & (ChangedCells | ChangedRows)) {
    if (auto* grid = qobject_cast<GridView*>(widget)) grid->refresh(changes);
  }
  if (changes & ChangedVisible) widget->setHidden(!control.visible());
}

void FormView::followFocus(Qt::FocusReason reason) {
  const Control* focus = window_.focus();
  if (focus == nullptr) return;
  QWidget* widget = widgets_[window_.indexOf(*focus)];
  // isHidden() asks for an explicit hide only. The constructor comes here before the form is
  // shown, when isVisible() would be false for every widget.
  if (widget->isHidden() || !widget->isEnabled() || focusWidget() == widget) return;
  widget->setFocus(reason);  // an edit tabbed into selects its text
}

}  // namespace velmora::qt
