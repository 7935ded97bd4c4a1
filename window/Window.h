// The window model: a form of named controls, built from a layout table, with
// no GUI toolkit. The logic reads and writes controls only through this class;
// a front end draws it and feeds it the user's typing, clicks and focus moves.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numbers/HandlerError.h"
#include "window/StringGrid.h"

namespace velmora {

enum class ControlKind : std::uint8_t { Label, Edit, CheckBox, Button, StringGrid, Memo };

// What changed in a control since the front end last asked (a bit set).
enum ChangeFlag : std::uint32_t {
  ChangedGeometry = 1u << 0,  // left or top
  ChangedVisible = 1u << 1,
  ChangedText = 1u << 2,  // edit text or caption
  ChangedChecked = 1u << 3,
  ChangedCells = 1u << 4,  // some cell text of a grid
  ChangedRows = 1u << 5,   // row count of a grid
  ChangedFocus = 1u << 6,  // the control gained or lost the focus
};

class Control {
 public:
  const std::string& name() const { return name_; }  // may be empty for a caption
  ControlKind kind() const { return kind_; }
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Caption of a label, check box or button; text of an edit.
  const std::string& text() const { return text_; }
  bool checked() const { return checked_; }
  bool visible() const { return visible_; }
  // An edit's own state; every other kind reports true.
  bool enabled() const { return enabled_; }
  int tabOrder() const { return tabOrder_; }              // place in the focus order, -1 for labels
  const StringGrid* grid() const { return grid_.get(); }  // string grids only
  StringGrid* grid() { return grid_.get(); }
  const std::vector<std::string>& lines() const { return lines_; }  // the memo

 private:
  friend class Window;
  std::string name_;
  ControlKind kind_ = ControlKind::Label;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::string text_;
  bool checked_ = false, visible_ = true, enabled_ = true;
  int tabOrder_ = -1;
  std::unique_ptr<StringGrid> grid_;
  std::vector<std::string> lines_;
  std::uint32_t changes_ = 0;
};

struct FormLayout;

// An error box that a user event raised: what ended the handler, and the
// text the box shows.
struct ErrorMessage {
  ErrorKind kind = ErrorKind::Conversion;
  std::string text;  // the handler's message and the full stop the box adds

  friend bool operator==(const ErrorMessage&, const ErrorMessage&) = default;
};

// The error boxes that one user event raised, in order.
using Errors = std::vector<ErrorMessage>;

// The message of an error plus a full stop when its last character sorts
// after "." (a letter or a digit, for instance), as the error box shows it.
std::string errorBoxText(std::string_view message);

class Window {
 public:
  using Handler = std::function<void()>;

  // The layout is read once: the window keeps no view into it.
  explicit Window(const FormLayout& layout);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // --- Lookup ----------------------------------------------------------------
  // All controls in layout order, unnamed captions included.
  std::size_t controlCount() const;
  Control& controlAt(std::size_t index);
  const Control& controlAt(std::size_t index) const;
  std::size_t indexOf(const Control& control) const;
  Control* findControl(std::string_view name);  // nullptr when unknown
  const Control* findControl(std::string_view name) const;
  Control& control(std::string_view name);                // std::out_of_range for an unknown name
  Control& control(std::string_view prefix, int number);  // "Edit", 5 gives Edit5

  // --- Operations the logic performs ------------------------------------------
  void setText(Control& control, std::string_view text);
  // Fires the check box's click handler when the state changes.
  void setChecked(Control& control, bool checked);
  void setVisible(Control& control, bool visible);
  void setLeft(Control& control, int left);
  void setTop(Control& control, int top);

  // --- User events (front end, velmora-script) --------------------------------
  // Each runs the handlers it triggers through dispatch() and returns the
  // texts of the error boxes they raised.
  Errors typeText(Control& edit, std::string_view text);  // no event fires
  Errors check(Control& box, bool checked);               // the focus does not move
  Errors click(Control& button);                          // a key press on the button
  Errors enter(Control& control);                         // the focus moves there
  Errors press(Control& control);                         // a mouse click
  Errors tab();
  Errors backtab();
  Control* focus();
  const Control* focus() const;
  bool canTakeFocus(const Control& control) const;

  // Every control as `other` (a window of the same layout) holds it: text,
  // place, visibility, check state, a grid's rows and cells, and the focus;
  // what differs is marked changed. No handler runs.
  void takeStateOf(const Window& other);

  // How many times an input (an enabled edit's text, a check box's state)
  // has changed since the window was made: equal counts, equal inputs.
  std::uint64_t inputChanges() const;

  // Controls whose properties changed since the last call, with what changed.
  std::vector<std::pair<std::size_t, std::uint32_t>> takeChanges();

  // Runs a handler; an error it raises stops it, what it wrote stays, and the
  // error's box text is returned.
  Errors dispatch(const Handler& handler);

 protected:
  void bindClick(std::string_view name, Handler handler);
  void bindEnter(std::string_view name, Handler handler);

 private:
  void buildForm(const FormLayout& layout);
  void markChanged(Control& control, std::uint32_t what);
  void moveFocus(Control& control);
  Errors step(int direction);  // tab (+1) or backtab (-1)
  const Handler* handlerOf(const std::vector<Handler>& handlers, const Control& control) const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace velmora
