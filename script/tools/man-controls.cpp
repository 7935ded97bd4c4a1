// Writes velmora-script's man page: the page TEMPLATE with its line
// "@CONTROLS@" replaced by the window's controls, grouped by kind, as the
// form table builds them. Run at build time, so the list never goes stale.
//
//   velmora-man-controls TEMPLATE OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "form/Form1.h"
#include "form/Scenario.h"

namespace {

using velmora::Control;
using velmora::ControlKind;

struct Group {
  std::string_view heading;
  bool (*holds)(const Control&);
  bool withCaption;
};

// A name or a caption as roff text inside a line (every entry starts with a
// font escape, so no dot or quote ever starts one): only a backslash needs
// escaping.
std::string roff(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else {
      out += c;
    }
  }
  return out;
}

const Group Groups[] = {
    {"Edits the player types in (set; a scenario sets these)",
     [](const Control& c) { return c.kind() == ControlKind::Edit && velmora::isScenarioInput(c); },
     false},
    {"Result edits (set works; a scenario may not set them)",
     [](const Control& c) { return c.kind() == ControlKind::Edit && !velmora::isScenarioInput(c); },
     false},
    {"Check boxes (check, uncheck)",
     [](const Control& c) { return c.kind() == ControlKind::CheckBox; }, true},
    {"Buttons (click)", [](const Control& c) { return c.kind() == ControlKind::Button; }, true},
    {"String grids (grid)", [](const Control& c) { return c.kind() == ControlKind::StringGrid; },
     false},
    {"Memos (get prints its lines)", [](const Control& c) { return c.kind() == ControlKind::Memo; },
     false},
    {"Labels (get prints the caption)",
     [](const Control& c) { return c.kind() == ControlKind::Label; }, false},
};

std::string controls() {
  velmora::TForm1 form(1);
  std::ostringstream out;
  for (const Group& group : Groups) {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
      const Control& control = form.controlAt(i);
      if (control.name().empty() || !group.holds(control)) continue;
      std::string entry = "\\fB\\%" + roff(control.name()) + "\\fR";
      if (group.withCaption) entry += " (\\(lq" + roff(control.text()) + "\\(rq)";
      entries.push_back(entry);
    }
    if (entries.empty()) continue;
    out << ".TP\n" << group.heading << "\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      out << entries[i] << (i + 1 < entries.size() ? ",\n" : "\n");
    }
  }
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: velmora-man-controls TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << '\n';
    return 1;
  }
  std::string page, line;
  bool replaced = false;
  while (std::getline(in, line)) {
    if (line == "@CONTROLS@") {
      page += controls();
      replaced = true;
    } else {
      page += line + '\n';
    }
  }
  if (!replaced) {
    std::cerr << argv[1] << " has no line @CONTROLS@\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << page;
  return out.flush() ? 0 : 1;
}
