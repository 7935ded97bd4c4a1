#include "script/ScriptRunner.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A faulty line: the message without its "line N: " head.
struct ScriptFault {
  std::string message;
};

std::string_view kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return "a label";
    case ControlKind::Edit:
      return "an edit";
    case ControlKind::CheckBox:
      return "a check box";
    case ControlKind::Button:
      return "a button";
    case ControlKind::StringGrid:
      return "a string grid";
    case ControlKind::Memo:
      return "a memo";
  }
  return "a control";
}

std::string cat(std::string_view a, std::string_view b) {
  std::string s(a);
  s += b;
  return s;
}

}  // namespace

ScriptRunner::ScriptRunner(Window& window, std::ostream& out, std::ostream& err)
    : window_(window), out_(out), err_(err) {}

int ScriptRunner::run(std::istream& script) {
  std::string line;
  std::size_t number = 0;
  for (;;) {
    // Someone typing at the script waits for the answers to what they typed.
    if (script.rdbuf()->in_avail() <= 0) out_.flush();
    if (!std::getline(script, line)) break;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      runLine(line);
    } catch (const ScriptFault& fault) {
      out_.flush();
      err_ << "line " << number << ": " << fault.message << '\n';
      return 2;
    }
  }
  out_.flush();
  return 0;
}

Control& ScriptRunner::named(std::string_view name) {
  Control* control = window_.findControl(name);
  if (!control) throw ScriptFault{cat("unknown control ", name)};
  return *control;
}

Control& ScriptRunner::ofKind(std::string_view name, ControlKind kind) {
  Control& control = named(name);
  if (control.kind() != kind) {
    throw ScriptFault{cat(cat(name, " is "), kindName(control.kind()))};
  }
  return control;
}

void ScriptRunner::runLine(std::string_view line) {
  if (line.empty() || line.front() == '#') return;
  const std::size_t space = line.find(' ');
  const std::string_view word = line.substr(0, space);
  const bool hasRest = space != std::string_view::npos;
  const std::string_view rest = hasRest ? line.substr(space + 1) : std::string_view{};

  const auto takesNothing = [&] {
    if (hasRest) throw ScriptFault{cat("unexpected text after ", word)};
  };

  if (word == "set") {
    const std::size_t end = rest.find(' ');
    const std::string_view name = rest.substr(0, end);
    const std::string_view text =
        end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    report(window_.typeText(ofKind(name, ControlKind::Edit), text));
  } else if (word == "check" || word == "uncheck") {
    report(window_.check(ofKind(rest, ControlKind::CheckBox), word == "check"));
  } else if (word == "click") {
    report(window_.click(ofKind(rest, ControlKind::Button)));
  } else if (word == "enter") {
    report(window_.enter(named(rest)));
  } else if (word == "press") {
    report(window_.press(named(rest)));
  } else if (word == "tab") {
    takesNothing();
    report(window_.tab());
  } else if (word == "backtab") {
    takesNothing();
    report(window_.backtab());
  } else if (word == "focus") {
    takesNothing();
    out_ << window_.focus()->name() << '\n';
  } else if (word == "get") {
    printValue(named(rest));
    out_ << '\n';
  } else if (word == "state") {
    printState(named(rest));
  } else if (word == "grid") {
    printGrid(ofKind(rest, ControlKind::StringGrid));
  } else if (word == "dump") {
    takesNothing();
    dump();
  } else {
    throw ScriptFault{cat("unknown command ", word)};
  }
}

void ScriptRunner::report(const Errors& errors) {
  for (const std::string& error : errors) out_ << "error: " << error << '\n';
}

// What `get` prints, without the line end.
void ScriptRunner::printValue(const Control& control) {
  switch (control.kind()) {
    case ControlKind::CheckBox:
      out_ << (control.checked() ? '1' : '0');
      break;
    case ControlKind::StringGrid:
      out_ << "rows=" << control.grid()->rowCount();
      break;
    case ControlKind::Memo: {
      const auto& lines = control.lines();
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out_ << "\\n";
        out_ << lines[i];
      }
      break;
    }
    default:
      out_ << control.text();
  }
}

void ScriptRunner::printState(const Control& control) {
  out_ << control.name() << ' ' << control.visible() << ' ' << control.enabled() << ' '
       << control.left() << ' ' << control.top() << ' ' << control.width() << ' '
       << control.height() << '\n';
}

void ScriptRunner::printGrid(const Control& control) {
  const StringGrid& grid = *control.grid();
  out_ << "rows " << grid.rowCount() << " cols " << grid.colCount() << '\n';
  for (int row = 0; row < grid.rowCount(); ++row) {
    for (int col = 0; col < grid.colCount(); ++col) {
      if (col > 0) out_.put('\t');
      const std::string_view cell = grid.cell(col, row);
      out_.write(cell.data(), static_cast<std::streamsize>(cell.size()));
    }
    out_.put('\n');
  }
}

void ScriptRunner::dump() {
  std::vector<const Control*> controls;
  for (std::size_t i = 0; i < window_.controlCount(); ++i) {
    const Control& c = window_.controlAt(i);
    if (!c.name().empty()) controls.push_back(&c);
  }
  std::sort(controls.begin(), controls.end(),
            [](const Control* a, const Control* b) { return a->name() < b->name(); });
  for (const Control* c : controls) {
    out_ << c->name() << '\t' << c->visible() << '\t' << c->enabled() << '\t' << c->left() << '\t'
         << c->top() << '\t' << c->width() << '\t' << c->height() << '\t';
    printValue(*c);
    out_ << '\n';
  }
}

}  // namespace velmora
