// How the user's input reaches the window model.
#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "desktop/ControlWidgets.h"
#include "desktop/FormView.h"

namespace velmora::qt {

namespace {

enum class Key { Other, Tab, Backtab, Enter };

// Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift held; both give Backtab. With Ctrl,
// Alt or Meta held the key is Other, so such combinations stay out of the form's tab order.
Key keyOf(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return Key::Other;
  }
  switch (event.key()) {
    case Qt::Key_Backtab:
      return Key::Backtab;
    case Qt::Key_Tab:
      return (event.modifiers() & Qt::ShiftModifier) ? Key::Backtab : Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::Enter;
    default:
      return Key::Other;
  }
}

}  // namespace

void FormView::connectSignals(std::size_t index) {
  QWidget* widget = widgets_[index];
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // textEdited comes from the user only, never from drawing the model.
    connect(edit, &QLineEdit::textEdited, this,
            [this, index](const QString& text) { typed(index, text); });
  } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    // clicked, unlike toggled, is not emitted by setChecked(), so a state set from code does not
    // return as a user event.
    connect(box, &QCheckBox::clicked, this, [this, index](bool state) { checked(index, state); });
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    connect(button, &QPushButton::clicked, this, [this, index] { clicked(index); });
  }
}

// Returns true only for the keys it handles itself. For the rest the model hears of the event
// first and the widget then treats it as usual.
bool FormView::eventFilter(QObject* watched, QEvent* event) {
  const auto found = controlOf_.constFind(watched);
  if (found == controlOf_.constEnd()) return QWidget::eventFilter(watched, event);
  const std::size_t index = found.value();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // The model's focus moves on the press, so the handlers of enter() have run before a button
      // reports its click on the release.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed(index);
      return false;
    case QEvent::MouseButtonRelease:
      // Boxes raised on the press wait for the release: a box must never
      // swallow the click that follows.
      scheduleBoxes();
      return false;
    case QEvent::KeyPress: {
      const Key key = keyOf(*static_cast<QKeyEvent*>(event));
      if (key == Key::Tab || key == Key::Backtab) {
        tabbed(key == Key::Tab);
        return true;
      }
      if (key == Key::Enter && qobject_cast<QPushButton*>(widgets_[index]) != nullptr) {
        clicked(index);
        // Swallowed, so the button cannot act on the same key press a second time.
        return true;
      }
      return false;
    }
    case QEvent::FocusIn:
      focusHandedBack(index);
      return false;
    default:
      return false;
  }
}

// Tab handling that reaches the window by another road ends here too.
bool FormView::focusNextPrevChild(bool next) {
  tabbed(next);
  return true;
}

void FormView::pressed(std::size_t index) {
  Control& control = window_.controlAt(index);
  // A press on the control that already has the model's focus, or on one that cannot take it, runs
  // no handler.
  if (window_.focus() == &control || !window_.canTakeFocus(control)) return;
  finish(window_.enter(control), Qt::MouseFocusReason);
}

void FormView::tabbed(bool forward) {
  if (forward) {
    finish(window_.tab(), Qt::TabFocusReason);
  } else {
    finish(window_.backtab(), Qt::BacktabFocusReason);
  }
}

void FormView::typed(std::size_t index, const QString& text) {
  finish(window_.typeText(window_.controlAt(index), text.toStdString()));
}

void FormView::checked(std::size_t index, bool state) {
  finish(window_.check(window_.controlAt(index), state));
}

void FormView::clicked(std::size_t index) {
  finish(window_.click(window_.controlAt(index)));
}

void FormView::clickButton(std::string_view name) {
  if (const Control* button = window_.findControl(name)) clicked(window_.indexOf(*button));
}

void FormView::focusHandedBack(std::size_t index) {
  // Qt gave the focus to a control the model did not move it to: Qt's focus
  // goes back to the model's, and no handler runs.
  const Control* focus = window_.focus();
  if (focus != nullptr && window_.indexOf(*focus) != index) {
    // The zero timer lets Qt finish the focus change it is in the middle of before another one is
    // asked for.
    QTimer::singleShot(0, this, [this] { followFocus(); });
  }
}

void FormView::scheduleBoxes() {
  // One timer at a time is enough, since showBoxes() takes all that is pending when it runs.
  if (pending_.empty() || boxesScheduled_) return;
  boxesScheduled_ = true;
  QTimer::singleShot(0, this, &FormView::showBoxes);
}

void FormView::showBoxes() {
  // Cleared before the early return below; otherwise the release could not schedule the boxes
  // again.
  boxesScheduled_ = false;
  if (QGuiApplication::mouseButtons() != Qt::NoButton) return;  // the release calls again
  Errors boxes;
  // A modal box runs its own event loop, in which new errors can join pending_. The swap keeps
  // them out of the list being walked; they get a round of their own.
  boxes.swap(pending_);
  showErrorBoxes(boxes);
}

void FormView::showErrorBoxes(const Errors& errors) {
  const QString title = QCoreApplication::applicationName();
  for (const ErrorMessage& error : errors) errorBox_(this, title, error);
}

}  // namespace velmora::qt
