/*
 * Builds a form's controls from a layout table once, then serves lookups by name, property writes,
 * user events and change reports on them. Events such as a click or a focus move run bound
 * handlers through dispatch, which turns a HandlerError into the text of an error box. The setters
 * skip equal values and otherwise record a flag with markChanged; takeChanges hands the flags out
 * and clears them. Control indices tie the name table, focus order, handler lists and change list
 * together, so the control vector must keep its size and order after buildForm.
 */
#include "window/Window.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

#include "numbers/CheckedArithmetic.h"
#include "window/FormLayout.h"

namespace velmora {

std::string errorBoxText(std::string_view message) {
  std::string text(message);
  // The cast makes bytes from 0x80 up, as at the end of some UTF-8 messages, compare greater than
  // the full stop even where char is signed. "Done" becomes "Done.", while "Done!" stays as it is
  // because "!" sorts before ".".
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

struct Window::Impl {
  std::vector<Control> controls;      // form order; never grows, so references stay valid
  std::vector<std::size_t> tabOrder;  // control index at each place of the focus order
  std::vector<std::size_t> grids;     // the string grids, polled for cell changes
  std::vector<Handler> onClick;       // by control index
  std::vector<Handler> onEnter;
  std::size_t focus = 0;
  std::vector<std::size_t> changed;  // controls with pending change flags
  std::uint64_t inputChanges = 0;

  // Names hashed into an open table of control indices: handlers look up
  // dozens of names per run, so a lookup must cost a few nanoseconds.
  // A power of two, kept at most half full.
  static constexpr std::size_t TableSize = 512;
  static constexpr std::size_t MaxControls = TableSize / 2;
  std::array<std::int16_t, TableSize> table;

  static std::size_t hash(std::string_view name) {
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    // Callers mask the result down to its low 9 bits, so the upper half is folded in to let it
    // influence the slot too.
    return static_cast<std::size_t>(h ^ (h >> 32));
  }

  // Linear probing: a taken slot passes the control on to the next one, wrapping from 511 to 0. Of
  // two controls with the same name, the one indexed first sits earlier on the path, so find
  // returns that one.
  void index(std::size_t control) {
    std::size_t slot = hash(controls[control].name()) & (TableSize - 1);
    while (table[slot] >= 0) slot = (slot + 1) & (TableSize - 1);
    table[slot] = static_cast<std::int16_t>(control);
  }

  const Control* find(std::string_view name) const {
    if (name.empty()) return nullptr;  // an unnamed caption is never looked up
    // Nothing is ever removed from the table, so the first free slot on the path proves the name
    // absent. At most 256 of the 512 slots are taken, so there is always a free one to end the
    // loop.
    for (std::size_t slot = hash(name) & (TableSize - 1);; slot = (slot + 1) & (TableSize - 1)) {
      const std::int16_t i = table[slot];
      if (i < 0) return nullptr;
      const Control& c = controls[static_cast<std::size_t>(i)];
      if (c.name() == name) return &c;
    }
  }
};

Window::Window(const FormLayout& layout) : impl_(std::make_unique<Impl>()) {
  buildForm(layout);
}

Window::~Window() = default;

void Window::buildForm(const FormLayout& layout) {
  const auto rows = layout.controls;
  if (rows.size() > Impl::MaxControls) throw std::length_error("a form holds at most 256 controls");
  auto& controls = impl_->controls;
  controls.reserve(rows.size());
  for (const ControlRow& row : rows) {
    Control c;
    c.name_ = row.name;
    c.kind_ = row.kind;
    c.left_ = row.left;
    c.top_ = row.top;
    c.width_ = row.width;
    c.height_ = row.height;
    c.text_ = row.text;
    c.visible_ = (row.state & StateVisible) != 0;
    c.enabled_ = (row.state & StateEnabled) != 0;
    c.checked_ = (row.state & StateChecked) != 0;
    c.tabOrder_ = row.tabOrder;
    if (row.kind == ControlKind::StringGrid) {
      for (const GridRow& g : layout.grids) {
        if (g.name != row.name) continue;
        c.grid_ = std::make_unique<StringGrid>(
            g.colCount, g.rowCount, std::vector<int>(g.colWidths.begin(), g.colWidths.end()),
            std::vector<int>(g.rowHeights.begin(), g.rowHeights.end()));
      }
      // The control is pushed at the end of this pass, so the present size is the index it will
      // get.
      impl_->grids.push_back(controls.size());
    }
    if (row.kind == ControlKind::Memo) {
      for (const MemoRow& m : layout.memos) {
        if (m.name == row.name) c.lines_.assign(m.lines.begin(), m.lines.end());
      }
    }
    controls.push_back(std::move(c));
  }

  // Must come before the first index() call: 0 is a valid control index, so only a negative value
  // can mark a free slot.
  impl_->table.fill(-1);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!controls[i].name_.empty()) impl_->index(i);
    if (controls[i].tabOrder_ >= 0) {
      const auto place = static_cast<std::size_t>(controls[i].tabOrder_);
      // Controls need not come in focus order, so the list grows to whatever place turns up.
      if (impl_->tabOrder.size() <= place) impl_->tabOrder.resize(place + 1);
      impl_->tabOrder[place] = i;
    }
  }
  impl_->onClick.resize(controls.size());
  impl_->onEnter.resize(controls.size());

  // The window opens with the focus on the first control that can take it.
  for (std::size_t i : impl_->tabOrder) {
    if (canTakeFocus(controls[i])) {
      // Set directly rather than through moveFocus, so a new window reports no focus change and
      // runs no enter handler.
      impl_->focus = i;
      break;
    }
  }
}

// --- Lookup ------------------------------------------------------------------

std::size_t Window::controlCount() const {
  return impl_->controls.size();
}
Control& Window::controlAt(std::size_t index) {
  return impl_->controls.at(index);
}
const Control& Window::controlAt(std::size_t index) const {
  return impl_->controls.at(index);
}

// Pointer arithmetic on the control vector: the control must be an element of this window, not a
// copy or another window's control.
std::size_t Window::indexOf(const Control& control) const {
  return static_cast<std::size_t>(&control - impl_->controls.data());
}

Control* Window::findControl(std::string_view name) {
  return const_cast<Control*>(impl_->find(name));
}

const Control* Window::findControl(std::string_view name) const {
  return impl_->find(name);
}

Control& Window::control(std::string_view name) {
  Control* c = findControl(name);
  if (!c) throw std::out_of_range("no control named " + std::string(name));
  return *c;
}

Control& Window::control(std::string_view prefix, int number) {
  std::array<char, 48> name{};
  // An int takes at most 11 characters, as in -2147483648, so a prefix of up to 36 leaves to_chars
  // enough room. For "Edit" and 5, the digit goes to offset 4 and the view covers 5 characters.
  if (prefix.size() + 12 > name.size()) throw std::out_of_range("control prefix too long");
  std::copy(prefix.begin(), prefix.end(), name.begin());
  char* end = name.data() + prefix.size();
  end = std::to_chars(end, name.data() + name.size(), number).ptr;
  return control(std::string_view(name.data(), static_cast<std::size_t>(end - name.data())));
}

// --- Operations the logic performs ---------------------------------------------

void Window::markChanged(Control& control, std::uint32_t what) {
  // Zero flags mean the control is not yet listed, so several changes between two takeChanges
  // calls give one entry with their bits combined.
  if (control.changes_ == 0) impl_->changed.push_back(indexOf(control));
  control.changes_ |= what;
}

void Window::setText(Control& control, std::string_view text) {
  if (control.text_ == text) return;
  control.text_.assign(text);
  markChanged(control, ChangedText);
  if (control.kind_ == ControlKind::Edit && control.enabled_) ++impl_->inputChanges;
}

std::uint64_t Window::inputChanges() const {
  return impl_->inputChanges;
}

void Window::setChecked(Control& control, bool checked) {
  // This guard also ends recursion when a click handler sets its own box to the state it already
  // has.
  if (control.checked_ == checked) return;
  control.checked_ = checked;
  markChanged(control, ChangedChecked);
  ++impl_->inputChanges;
  // A check box's click event follows every change of its state, whoever made it.
  if (const Handler* handler = handlerOf(impl_->onClick, control)) (*handler)();
}

void Window::setVisible(Control& control, bool visible) {
  if (control.visible_ == visible) return;
  control.visible_ = visible;
  markChanged(control, ChangedVisible);
}

void Window::setLeft(Control& control, int left) {
  if (control.left_ == left) return;
  control.left_ = left;
  markChanged(control, ChangedGeometry);
}

void Window::setTop(Control& control, int top) {
  if (control.top_ == top) return;
  control.top_ = top;
  markChanged(control, ChangedGeometry);
}

// --- User events -----------------------------------------------------------------

const Window::Handler* Window::handlerOf(const std::vector<Handler>& handlers,
                                         const Control& control) const {
  const Handler& handler = handlers[indexOf(control)];
  return handler ? &handler : nullptr;
}

Errors Window::typeText(Control& edit, std::string_view text) {
  setText(edit, text);
  return {};
}

Errors Window::check(Control& box, bool checked) {
  return dispatch([&] { setChecked(box, checked); });
}

Errors Window::click(Control& button) {
  const Handler* handler = handlerOf(impl_->onClick, button);
  return handler ? dispatch(*handler) : Errors{};
}

void Window::moveFocus(Control& control) {
  // Both controls are flagged, since the one losing the focus needs redrawing as much as the one
  // gaining it.
  markChanged(impl_->controls[impl_->focus], ChangedFocus);
  impl_->focus = indexOf(control);
  markChanged(control, ChangedFocus);
}

Errors Window::enter(Control& control) {
  if (&control == focus() || !canTakeFocus(control)) return {};
  // The focus moves first, so the handler already sees it on this control, and it stays there if
  // the handler fails.
  moveFocus(control);
  const Handler* handler = handlerOf(impl_->onEnter, control);
  return handler ? dispatch(*handler) : Errors{};
}

Errors Window::press(Control& control) {
  if (!canTakeFocus(control)) return {};
  // An error from the enter handler does not stop the click; both are reported, the enter error
  // first.
  Errors errors = enter(control);
  Errors more;
  if (control.kind_ == ControlKind::Button) {
    more = click(control);
  } else if (control.kind_ == ControlKind::CheckBox) {
    // The state is read after enter() has run, so the toggle starts from whatever the enter
    // handler left.
    more = check(control, !control.checked_);
  }
  errors.insert(errors.end(), more.begin(), more.end());
  return errors;
}

Errors Window::step(int direction) {
  const auto& order = impl_->tabOrder;
  const auto count = static_cast<int>(order.size());
  // The focused control may have been hidden by a switch; the walk still
  // starts from its place in the order.
  const int from = focus()->tabOrder_;
  for (int i = 1; i < count; ++i) {
    // The remainder of a negative number is negative in C++, hence the added count. With 5 places,
    // stepping back from 0 gives -1, then 4.
    const int place = ((from + direction * i) % count + count) % count;
    Control& next = impl_->controls[order[static_cast<std::size_t>(place)]];
    if (canTakeFocus(next)) return enter(next);
  }
  return {};
}

Errors Window::tab() {
  return step(+1);
}
Errors Window::backtab() {
  return step(-1);
}

Control* Window::focus() {
  return &impl_->controls[impl_->focus];
}
const Control* Window::focus() const {
  return &impl_->controls[impl_->focus];
}

bool Window::canTakeFocus(const Control& control) const {
  if (control.kind_ == ControlKind::Label || !control.visible_) return false;
  // Being disabled keeps only an edit out of the focus.
  return control.kind_ != ControlKind::Edit || control.enabled_;
}

void Window::takeStateOf(const Window& other) {
  if (other.controlCount() != controlCount()) throw std::invalid_argument("another layout");
  for (std::size_t i = 0; i < controlCount(); ++i) {
    Control& mine = impl_->controls[i];
    const Control& theirs = other.impl_->controls[i];
    setText(mine, theirs.text_);
    setLeft(mine, theirs.left_);
    setTop(mine, theirs.top_);
    setVisible(mine, theirs.visible_);
    // Written directly because setChecked would run the click handler, whose effects are already
    // part of the copied state.
    if (mine.checked_ != theirs.checked_) {
      mine.checked_ = theirs.checked_;
      markChanged(mine, ChangedChecked);
      ++impl_->inputChanges;
    }
    if (mine.grid_ && theirs.grid_) {
      StringGrid& grid = *mine.grid_;
      const StringGrid& source = *theirs.grid_;
      // Rows come first: setCell throws for a row the grid does not have yet.
      grid.setRowCount(source.rowCount());
      for (int r = 0; r < source.rowCount(); ++r) {
        for (int c = 0; c < source.colCount(); ++c) {
          if (grid.cell(c, r) != source.cell(c, r)) grid.setCell(c, r, source.cell(c, r));
        }
      }
    }
  }
  if (impl_->focus != other.impl_->focus) moveFocus(impl_->controls[other.impl_->focus]);
}

std::vector<std::pair<std::size_t, std::uint32_t>> Window::takeChanges() {
  // Cells are written straight to the grid, past markChanged, so each grid is asked for its own
  // flags before the list is read. They use the same bits as ChangeFlag: new rows and new texts
  // together give 32 + 16 = 48.
  for (std::size_t i : impl_->grids) {
    if (const std::uint32_t what = impl_->controls[i].grid_->takeChanges()) {
      markChanged(impl_->controls[i], what);
    }
  }
  std::vector<std::pair<std::size_t, std::uint32_t>> changes;
  changes.reserve(impl_->changed.size());
  for (std::size_t i : impl_->changed) {
    // Flags must be zeroed along with clearing the list; a control left with flags but no entry
    // would not be listed again by markChanged.
    changes.emplace_back(i, std::exchange(impl_->controls[i].changes_, 0));
  }
  impl_->changed.clear();
  return changes;
}

// Only HandlerError becomes an error box; any other exception passes on to the caller. The result
// holds at most one entry.
Errors Window::dispatch(const Handler& handler) {
  try {
    handler();
  } catch (const HandlerError& error) {
    return {{error.kind(), errorBoxText(error.what())}};
  }
  return {};
}

// An unknown name throws std::out_of_range from control(), and a second binding replaces the
// first.
void Window::bindClick(std::string_view name, Handler handler) {
  impl_->onClick[indexOf(control(name))] = std::move(handler);
}

void Window::bindEnter(std::string_view name, Handler handler) {
  impl_->onEnter[indexOf(control(name))] = std::move(handler);
}

}  // namespace velmora
