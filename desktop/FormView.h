// The main window on screen. It draws the window model and turns what the
// user does into the model's events; it decides nothing itself.
//
//   Qt input ──> eventFilter / signals ──> Window::typeText, check, click,
//                                          enter, tab, backtab
//                                                │
//   widgets <── redraw(takeChanges()) <──────────┘ ──> error boxes, in order,
//                                                      once the event is over
//
// The model's focus is the truth: Tab and Shift+Tab go to the model, and
// Qt's focus follows the model's afterwards. A focus that Qt hands back
// (the window re-activated, a box closed) is not a focus move and fires
// nothing.
#pragma once

#include <QHash>
#include <QWidget>
#include <cstdint>
#include <string_view>
#include <vector>

#include "desktop/ErrorBoxes.h"
#include "window/Window.h"

namespace velmora::qt {

class GridView;

class FormView : public QWidget {
  Q_OBJECT

 public:
  explicit FormView(Window& window, QWidget* parent = nullptr);

  Window& window() { return window_; }
  QWidget* widgetAt(std::size_t index) const { return widgets_[index]; }
  QWidget* widget(std::string_view name) const;  // nullptr for an unknown name
  GridView* grid(std::string_view name) const;

  // Where the error boxes of the window and its dialogs go; a modal message
  // box unless replaced.
  void setErrorBox(ErrorBox box) { errorBox_ = std::move(box); }
  const ErrorBox& errorBox() const { return errorBox_; }
  // Shows the boxes of errors raised outside an event of this view (opening a
  // scenario), one after another, with the application's title.
  void showErrorBoxes(const Errors& errors);

  // Redraws every control that the model reports changed.
  void redraw();

  // Fires a button as a key press on it would (a shortcut of the window):
  // its click handler runs and the focus stays where it is.
  void clickButton(std::string_view name);

 signals:
  // A user event has run its handlers; the widgets are not redrawn yet.
  void handlerFinished();
  // The widgets show the model again (after every event, and after redraw()).
  void redrawn();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void createControls();
  void watch(QObject* object, std::size_t index);
  void connectSignals(std::size_t index);

  // After every user event: redraw what changed, follow the model's focus,
  // and queue the boxes.
  void finish(Errors errors, Qt::FocusReason reason = Qt::OtherFocusReason);
  void redrawControl(std::size_t index, std::uint32_t changes);
  void followFocus(Qt::FocusReason reason = Qt::OtherFocusReason);
  void scheduleBoxes();
  void showBoxes();

  // The user events.
  void pressed(std::size_t index);
  void tabbed(bool forward);
  void typed(std::size_t index, const QString& text);
  void checked(std::size_t index, bool state);
  void clicked(std::size_t index);
  void focusHandedBack(std::size_t index);

  Window& window_;
  std::vector<QWidget*> widgets_;
  QHash<const QObject*, std::size_t> controlOf_;  // widgets and their viewports
  Errors pending_;
  bool boxesScheduled_ = false;
  ErrorBox errorBox_ = showErrorBox;
};

}  // namespace velmora::qt
