// Fuzzes whole windows: the bytes become a sequence of typing (any bytes, huge
// texts, extreme numbers), ticking, clicking, entering, pressing and tabbing
// on a fresh TForm1. Whatever happens, every handler returns; every error box
// is one the handler that ran may raise; no edit changes unless that handler
// writes it, and then only in the form it writes; a finished run's grid agrees
// with the typed inputs; and the layout depends only on the switches' states.
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "form/Form1.h"
#include "fuzz/ResultRules.h"
#include "fuzz/WindowRules.h"
#include "script/ScriptRunner.h"

namespace {

using namespace velmora;
using namespace velmora::fuzz;

constexpr int MaxSteps = 64;

// Texts a player might paste, and those at the edges of every reader.
const char* const Extremen[] = {
    "2147483647",   "-2147483648", "$FFFFFFFF", "0x80000000", "-$80000000", "2147483648",
    "999999999999", "1E400",       "-1E400",    "1E4932",     "1E-400",     "1E-20",
    "1E30",         "1E308",       "0",         "-0",         "-1",         "0,004",
    "20",           "25",          "abc",       "",           " 9000",      "9000 ",
    "9.000",        "1000000",     "100",       "1.5",        "1,5",        "4,5",
    "1234567.5",    "0,0000001",   "-1500",     "\u221e",     "> 100000",   "nan"};

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  std::uint8_t next() { return empty() ? 0 : data_[pos_++]; }
  template <typename T>
  T value() {
    std::uint8_t raw[sizeof(T)] = {};
    for (auto& b : raw) b = next();
    T v;
    std::memcpy(&v, raw, sizeof v);
    return v;
  }
  std::string text(std::size_t n) {
    std::string s;
    while (n-- > 0 && !empty()) s.push_back(static_cast<char>(next()));
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Numbers far beyond what a reader holds: long digit runs, huge and tiny
// exponents, every 32-bit pattern, every double as the window shows it.
std::string extremeNumber(Bytes& bytes) {
  const std::uint8_t kind = bytes.next();
  const std::size_t length = std::size_t{bytes.next()} * 16 + 1;
  switch (kind % 7) {
    case 0:
      return std::string(length, '9');
    case 1:
      return "1" + std::string(length, '0');
    case 2:
      return "0," + std::string(length, '0') + "1";
    case 3:
      return "1E" + std::to_string(bytes.value<std::int16_t>());
    case 4:
      return formatInteger(bytes.value<std::int32_t>());
    case 5: {
      const std::uint32_t pattern = bytes.value<std::uint32_t>();
      char hex[16];
      std::snprintf(hex, sizeof hex, "$%X", pattern);
      return hex;
    }
    default: {
      const double d = bytes.value<double>();
      return std::isfinite(d) ? formatReal(d) : "1E400";
    }
  }
}

std::string typedText(Bytes& bytes) {
  const std::uint8_t kind = bytes.next();
  if (kind < 80) return Extremen[kind % std::size(Extremen)];
  if (kind < 128) return extremeNumber(bytes);
  if (kind == 255) {  // a huge paste of one byte
    const std::size_t length = std::size_t{bytes.next()} * 1024 + 1;
    return std::string(length, static_cast<char>(bytes.next()));
  }
  return bytes.text(kind % 32);
}

// An analysis line: nodig, verdediging and beste mostly well formed with few
// runs, clears and armies, kansen only as a fault or an odd text. A
// well-formed kansen always fights the 250000 clears of its exact part, which
// the kansen target pays for.
std::string analysisLine(Bytes& bytes) {
  const std::uint8_t kind = bytes.next();
  const auto klein = [&](int max) { return std::to_string(1 + bytes.next() % max); };
  const auto seed = [&] { return std::to_string(bytes.value<std::uint64_t>()); };
  const auto unit = [&] { return "Att" + std::to_string(1 + bytes.next() % 12); };
  // At most 8 steps over two or three units: 45 armies of 8 clears. Each byte
  // is taken in its own statement, so the seeds decode the same with any
  // compiler.
  const auto beste = [&] {
    const int step = 1 + bytes.value<std::uint16_t>() % 1000;
    const int steps = 1 + bytes.next() % 8;
    const std::string max = klein(8);
    std::string line = "beste " + std::to_string(step * steps) + " " + std::to_string(step) + " " +
                       max + " " + unit();
    line += " " + unit();
    if (bytes.next() % 2) line += " " + unit();
    return line;
  };
  const auto verdediging = [&](bool sure) {
    std::string line = "verdediging " + klein(8);
    if (!sure) return line;
    line += " " + klein(100);
    line += " " + klein(16);
    return line + " " + seed();
  };
  switch (kind % 7) {
    case 0:
      return "kansen " + klein(16) + " " + seed();
    case 1:
      return "nodig " + unit() + " " + klein(8);
    case 2:
      return "nodig " + unit() + " " + klein(8) + " " + klein(100) + " " + klein(16) + " " + seed();
    case 3:
    case 4:
      return verdediging(kind % 7 == 4);
    case 5:
      return beste();
    default: {
      constexpr const char* Words[] = {"kansen", "nodig", "verdediging", "beste"};
      return Words[bytes.next() % std::size(Words)] + bytes.text(bytes.next() % 32);
    }
  }
}

// What beste prints for an answer: the line it was asked, each unit's count
// in the order named, within the budget, and the clears.
void checkBest(const std::string& line, const std::string& printed) {
  if (printed == "beste niet haalbaar\n") return;
  std::istringstream asked(line.substr(6));
  std::istringstream answer(printed);
  std::int64_t farm = 0, step = 0, max = 0;
  asked >> farm >> step >> max;
  std::string head;
  std::getline(answer, head);
  require(head == "beste " + std::to_string(farm) + " " + std::to_string(step) + " " +
                      std::to_string(max),
          "beste FARM STEP MAX", printed);
  // Each unit's steps buy whole units: what is left of them is less than
  // one unit's farm space.
  std::int64_t spent = 0, leftAtMost = 0;
  std::string name;
  while (asked >> name) {
    std::string row;
    std::getline(answer, row);
    require(row.rfind(name + "\t", 0) == 0, "one line per unit, in order", printed);
    const std::int64_t count = std::stoll(row.substr(name.size() + 1));
    require(count >= 0, "a count of at least 0", printed);
    const std::int32_t plaats = BoerderijPlaats[std::stoi(name.substr(3))];
    spent += count * plaats;
    leftAtMost += plaats - 1;
  }
  require(spent <= farm && spent >= farm - leftAtMost, "the budget spent in whole units", printed);
  std::string clears;
  std::getline(answer, clears);
  require(clears.rfind("clears\t", 0) == 0 && answer.peek() == EOF, "the clears last", printed);
}

// verdediging reads the build-up first, strictly: a DefOp that does not
// parse is its one error, and the message quotes the text, whatever bytes it
// holds, up to a NUL.
std::optional<std::string> buildUpFault(TForm1& form) {
  for (int n = 1; n <= 4; ++n) {
    const std::string text(form.control("DefOp", n).text());
    if (!parseInteger(text)) {
      return "error: '" + text.substr(0, text.find('\0')) + "' is not a valid integer value.\n";
    }
  }
  return std::nullopt;
}

struct FuzzWindow {
  TForm1 form{7};
  std::vector<Control*> edits, boxes, buttons, all;

  FuzzWindow() {
    form.setClearLimit(ClearLimit);
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
      Control& c = form.controlAt(i);
      if (c.name().empty()) continue;
      all.push_back(&c);
      if (c.kind() == ControlKind::Edit) edits.push_back(&c);
      if (c.kind() == ControlKind::CheckBox) boxes.push_back(&c);
      if (c.kind() == ControlKind::Button) buttons.push_back(&c);
    }
  }

  template <typename T>
  static T& pick(const std::vector<T*>& list, Bytes& bytes) {
    return *list[bytes.next() % list.size()];
  }
};

// The texts need no copy: the window reports which ones an event changed.
struct Before {
  std::vector<bool> checked;
  const Control* focus;
};

Before snapshot(const FuzzWindow& v) {
  Before b{{}, v.form.focus()};
  for (const Control* c : v.boxes) b.checked.push_back(c->checked());
  return b;
}

// One user event: what it ran, the error boxes it raised, the box it ticked
// or the edit it typed into.
struct Event {
  Ran ran;
  Errors errors;
  const Control* ticked = nullptr;
  const Control* typed = nullptr;
  bool analysis = false;  // kansen fights some 250000 clears: the input ends after it
};

// A button that took the focus ran its focus-enter handler (the "Simuleren"
// buttons only).
Ran focusRan(const FuzzWindow& v, const Before& before) {
  const Control* now = v.form.focus();
  if (now == before.focus || now->kind() != ControlKind::Button) return {};
  const Ran ran = buttonRan(*now, 1);
  return ran.handler == Handler::Simulation ? ran : Ran{};
}

Event tick(FuzzWindow& v, Control& box, bool checked) {
  const bool before = box.checked();
  Errors errors = v.form.check(box, checked);
  return {switchRan(box, before), std::move(errors), &box};
}

Event press(FuzzWindow& v, Control& control, const Before& before) {
  if (!v.form.canTakeFocus(control)) return {{}, v.form.press(control)};
  const bool wasChecked = control.checked();
  Errors errors = v.form.press(control);
  if (control.kind() == ControlKind::CheckBox)
    return {switchRan(control, wasChecked), std::move(errors), &control};
  if (control.kind() != ControlKind::Button) return {{}, std::move(errors)};
  return {buttonRan(control, before.focus == &control ? 1 : 2), std::move(errors)};
}

// The analysis reads the window and changes nothing in it; what it prints
// has the shape its command gives.
void analyse(FuzzWindow& v, Bytes& bytes) {
  const std::string line = analysisLine(bytes);
  const auto dump = [&] {
    std::istringstream in("dump\n");
    std::ostringstream out, err;
    ScriptRunner(v.form, out, err).run(in);
    return out.str() + std::to_string(v.form.control("StringGrid1").grid()->rowCount());
  };
  const std::string before = dump();
  std::istringstream in(line + "\n");
  std::ostringstream out, err;
  ScriptRunner runner(v.form, out, err);
  // On one thread, as in the kansen target: threads on cores of their own
  // slow each other down many times over in the fuzzer's coverage tables.
  runner.setThreads(1);
  const int status = runner.run(in);
  require(dump() == before, "the analysis changed the window", line);
  const std::string printed = out.str();
  if (status == 2) {
    require(printed.empty() && err.str().rfind("line 1: ", 0) == 0, "a fault of one line", line);
    return;
  }
  require(status == 0 && err.str().empty(), "no fault, no standard error", line);
  if (line.rfind("verdediging ", 0) == 0) {
    if (const auto fault = buildUpFault(v.form)) {
      require(printed == *fault, "the build-up's error", line + " " + printed);
      return;
    }
  }
  if (printed.rfind("error: ", 0) == 0) {
    require(printed.find('\n') == printed.size() - 1, "one error line", line + " " + printed);
    return;
  }
  if (line.rfind("nodig ", 0) == 0) {
    const std::string name = line.substr(6, line.find(' ', 6) - 6);
    require(printed.rfind("nodig " + name + " ", 0) == 0 && printed.back() == '\n',
            "nodig NAME answer", printed);
    return;
  }
  if (line.rfind("verdediging ", 0) == 0) {
    require(printed.rfind("verdediging ", 0) == 0 && printed.find('\n') == printed.size() - 1,
            "verdediging answer", printed);
    return;
  }
  if (line.rfind("beste ", 0) == 0) return checkBest(line, printed);
  // kansen: the runs per clears and those that did not end add up to RUNS.
  // A line is a word, a TAB and a value; a percentile's value may be "> MAX".
  std::istringstream lines(printed);
  std::string kop, runs, regel;
  lines >> kop >> runs;
  std::getline(lines, regel);
  std::uint64_t som = 0;
  while (std::getline(lines, regel)) {
    const std::size_t tab = regel.find('\t');
    require(tab != std::string::npos, "fields split by a TAB", regel);
    const std::string woord = regel.substr(0, tab);
    if ((woord[0] >= '1' && woord[0] <= '9') || woord == "meer") {
      som += std::stoull(regel.substr(tab + 1));
    }
    if (woord == "meer") require(std::to_string(som) == runs, "every run counted once", printed);
  }
}

Event step(FuzzWindow& v, Bytes& bytes, const Before& before) {
  switch (bytes.next() % 10) {
    case 0:
    case 1: {
      Control& edit = FuzzWindow::pick(v.edits, bytes);
      const std::string text = typedText(bytes);
      Errors errors = v.form.typeText(edit, text);
      require(edit.text() == text, "typing sets the text");
      return {{}, std::move(errors), nullptr, &edit};
    }
    case 2:
    case 3: {
      Control& box = FuzzWindow::pick(v.boxes, bytes);
      return tick(v, box, bytes.next() % 2 == 0);
    }
    case 4: {
      Control& button = FuzzWindow::pick(v.buttons, bytes);
      Errors errors = v.form.click(button);
      return {buttonRan(button, 1), std::move(errors)};
    }
    case 5: {
      Errors errors = v.form.enter(FuzzWindow::pick(v.all, bytes));
      return {focusRan(v, before), std::move(errors)};
    }
    case 6:
      return press(v, FuzzWindow::pick(v.all, bytes), before);
    case 7: {
      Errors errors = v.form.tab();
      return {focusRan(v, before), std::move(errors)};
    }
    case 9: {
      analyse(v, bytes);
      Event event;
      event.analysis = true;
      return event;
    }
    default: {
      Errors errors = v.form.backtab();
      return {focusRan(v, before), std::move(errors)};
    }
  }
}

void checkEdits(FuzzWindow& v, const Event& event) {
  const Writes allowed = handlerWrites(event.ran, v.form);
  for (const auto& [index, what] : v.form.takeChanges()) {
    const Control& edit = v.form.controlAt(index);
    if (edit.kind() != ControlKind::Edit || !(what & ChangedText) || &edit == event.typed) {
      continue;
    }
    const auto write = allowed.find(edit.name());
    require(write != allowed.end(), "edit changed", edit.name());
    require(fits(write->second, edit.text()), "edit written in the wrong form",
            edit.name() + " " + edit.text());
  }
}

// Only the box that was ticked changes, and the churches switch ticks both
// "Gelovig" boxes when it goes off.
void checkBoxes(const FuzzWindow& v, const Before& before, const Control* ticked, const Ran& ran) {
  for (std::size_t i = 0; i < v.boxes.size(); ++i) {
    const Control& box = *v.boxes[i];
    if (box.checked() == before.checked[i] || &box == ticked) continue;
    const bool gelovig = box.name() == "CheckBox9" || box.name() == "CheckBox10";
    require(gelovig && box.checked() && ran.box == "CheckBox11" && !ran.on,
            "a check box changed by itself", box.name());
  }
}

// Where every named control stands, and whether it shows.
struct Place {
  bool visible;
  int left, top;
};
using Layout = std::vector<Place>;

constexpr const char* Switches[] = {"CheckBox2", "CheckBox4", "CheckBox5",
                                    "CheckBox6", "CheckBox8", "CheckBox11"};

// The layout of a fresh window with the switches ticked as `states` says, one
// bit per switch; worked out once per process for each of the 64.
const Layout& freshLayout(unsigned states) {
  static std::array<std::optional<Layout>, 64> layouts;
  std::optional<Layout>& layout = layouts[states];
  if (!layout) {
    FuzzWindow fresh;
    for (std::size_t s = 0; s < std::size(Switches); ++s) {
      fresh.form.check(fresh.form.control(Switches[s]), (states >> s & 1u) != 0);
    }
    layout.emplace();
    for (const Control* c : fresh.all) layout->push_back({c->visible(), c->left(), c->top()});
  }
  return *layout;
}

// The places of the visible controls, and which are visible, depend only on
// the switches' states, not on the order they were clicked in.
void checkLayout(const FuzzWindow& v) {
  unsigned states = 0;
  for (std::size_t s = 0; s < std::size(Switches); ++s) {
    if (v.form.findControl(Switches[s])->checked()) states |= 1u << s;
  }
  const Layout& fresh = freshLayout(states);
  for (std::size_t i = 0; i < v.all.size(); ++i) {
    const Control& a = *v.all[i];
    require(a.visible() == fresh[i].visible, "visibility depends on the switches alone", a.name());
    if (a.visible()) {
      require(a.left() == fresh[i].left && a.top() == fresh[i].top,
              "a visible control out of place", a.name());
    }
  }
}

}  // namespace

// Every input builds fresh windows; with ASan's default quarantine of 256 MiB
// each of them lands on pages never touched before, and page faults take a
// third of the time. A smaller quarantine still holds every freed block for
// many inputs.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzWindow v;
  v.form.takeChanges();
  Bytes bytes(data, size);
  for (int n = 0; n < MaxSteps && !bytes.empty(); ++n) {
    const Before before = snapshot(v);
    const Event event = step(v, bytes, before);
    checkErrors(event.ran, event.errors, v.form);
    checkEdits(v, event);
    checkBoxes(v, before, event.ticked, event.ran);
    checkRun(event.ran, event.errors, v.form);
    if (event.analysis) break;  // kansen alone is a long input
  }
  checkLayout(v);
  return 0;
}
