#include "form/Scenario.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "form/FaceTexts.h"
#include "form/Form1.h"

namespace velmora {
namespace {

// The switches whose handlers show, hide, move and reset other controls, in
// the order a scenario sets them; the other check boxes and the edits follow,
// so no reset can undo a value that the scenario sets.
constexpr std::array<std::string_view, 6> SwitchBoxes{"CheckBox2", "CheckBox4", "CheckBox5",
                                                      "CheckBox6", "CheckBox8", "CheckBox11"};

// A name or a command as a fault quotes it: whole when short, else its first
// characters and an ellipsis, so a box never grows with a line.
std::string inQuotes(std::string_view text) {
  constexpr std::size_t MostCharacters = 40;
  std::size_t end = 0;
  for (std::size_t characters = 0; end < text.size() && characters < MostCharacters; ++characters) {
    // A character is a byte and at most three continuation bytes: bytes that
    // are no UTF-8 count as characters of their own, so the quote stays short.
    ++end;
    for (int more = 0;
         more < 3 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80;
         ++more) {
      ++end;
    }
  }
  std::string s = "\u201E";
  s += text.substr(0, end);
  if (end < text.size()) s += "\u2026";
  s += "\u201C";
  return s;
}

// One line of a scenario: a step, nothing (empty or a comment) or a fault.
std::variant<std::monostate, ScenarioStep, std::string> parseLine(std::string_view line,
                                                                  const Window& window) {
  if (line.empty() || line.front() == '#') return std::monostate{};
  const std::size_t space = line.find(' ');
  const std::string_view word = line.substr(0, space);
  const std::string_view rest =
      space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);

  ScenarioStep step{ScenarioStep::Kind::Set, {}, {}};
  ControlKind wanted = ControlKind::Edit;
  if (word == "set") {
    const std::size_t end = rest.find(' ');
    step.name = rest.substr(0, end);
    if (end != std::string_view::npos) step.text = rest.substr(end + 1);
  } else if (word == "check" || word == "uncheck") {
    step.kind = word == "check" ? ScenarioStep::Kind::Check : ScenarioStep::Kind::Uncheck;
    step.name = rest;
    wanted = ControlKind::CheckBox;
  } else {
    return "onbekende opdracht " + inQuotes(word) +
           "; een scenario kent alleen set, check en uncheck";
  }
  const Control* control = window.findControl(step.name);
  if (control == nullptr) return "onbekend veld " + inQuotes(step.name);
  if (control->kind() != wanted) {
    return inQuotes(step.name) + " is " + std::string(kindNames(control->kind()).dutch) +
           ", geen " + std::string(kindNames(wanted).dutch.substr(4));
  }
  if (!isScenarioInput(*control)) {
    return inQuotes(step.name) + " is een uitkomst, geen invoer";
  }
  return step;
}

void writeLine(std::string& out, std::string_view line) {
  out += line;
  // Reading drops one CR before the LF: a text that ends in CR keeps it.
  if (!line.empty() && line.back() == '\r') out += '\r';
  out += '\n';
}

void writeCheck(std::string& out, const Control& box, bool checked) {
  writeLine(out, std::string(checked ? "check " : "uncheck ") + box.name());
}

// The hidden knight column stays where the knight switch last put it: with or
// without archers, or where the form puts it when the knight was never on.
// Returns the archers' state under which switching the knight on and off
// leaves it at `left`, or nullopt when a fresh window has it there already.
std::optional<bool> knightHistory(int left) {
  if (TForm1 fresh(1); fresh.control("Att12").left() == left) return std::nullopt;
  for (const bool archers : {false, true}) {
    TForm1 trial(1);
    trial.check(trial.control("CheckBox4"), archers);
    trial.check(trial.control("CheckBox6"), true);
    if (trial.control("Att12").left() == left) return archers;
  }
  return std::nullopt;
}

}  // namespace

bool isScenarioInput(const Control& control) {
  return control.kind() == ControlKind::CheckBox ||
         (control.kind() == ControlKind::Edit && control.enabled());
}

std::variant<Scenario, ScenarioFault> parseScenario(std::string_view text, const Window& window) {
  Scenario scenario;
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto parsed = parseLine(line, window);
    if (auto* fault = std::get_if<std::string>(&parsed)) {
      return ScenarioFault{number, std::move(*fault)};
    }
    if (auto* step = std::get_if<ScenarioStep>(&parsed)) scenario.push_back(std::move(*step));
  }
  return scenario;
}

std::optional<ScenarioFault> sizeFault(std::uintmax_t bytes) {
  if (bytes <= MaxScenarioBytes) return std::nullopt;
  return ScenarioFault{0, "het bestand is groter dan 1 MB"};
}

std::variant<Scenario, ScenarioFault> loadScenario(const std::filesystem::path& file,
                                                   const Window& window) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) return ScenarioFault{0, "dit is een map"};
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error) {
    if (auto fault = sizeFault(size)) return *fault;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return ScenarioFault{0, "het bestand kan niet worden gelezen"};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return ScenarioFault{0, "het bestand kan niet worden gelezen"};
  return parseScenario(text, window);
}

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whether `text` is UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing beyond U+10FFFF.
bool isUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the bounds of the second byte
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

std::variant<std::string, ScenarioFault> decodeLink(std::string_view fragment) {
  const ScenarioFault fault{0, "de link is niet goed gecodeerd"};
  std::string text;
  text.reserve(fragment.size());
  for (std::size_t i = 0; i < fragment.size(); ++i) {
    if (fragment[i] != '%') {
      text += fragment[i];
      continue;
    }
    if (fragment.size() - i < 3) return fault;
    const int high = hexDigit(fragment[i + 1]), low = hexDigit(fragment[i + 2]);
    if (high < 0 || low < 0) return fault;
    text += static_cast<char>(high * 16 + low);
    i += 2;
  }
  if (!isUtf8(text)) return fault;
  return text;
}

Errors applyScenario(const Scenario& scenario, Window& window) {
  Errors errors;
  for (const ScenarioStep& step : scenario) {
    Control& control = window.control(step.name);
    Errors raised = step.kind == ScenarioStep::Kind::Set
                        ? window.typeText(control, step.text)
                        : window.check(control, step.kind == ScenarioStep::Kind::Check);
    errors.insert(errors.end(), raised.begin(), raised.end());
  }
  return errors;
}

std::variant<std::string, ScenarioFault> writeScenario(const Window& window) {
  std::string out = "# Velmora Simulator+ scenario\n";
  const Control& knight = *window.findControl("CheckBox6");
  if (!knight.checked()) {
    if (const auto archers = knightHistory(window.findControl("Att12")->left())) {
      writeCheck(out, *window.findControl("CheckBox4"), *archers);
      writeCheck(out, knight, true);
      writeCheck(out, knight, false);
    }
  }
  out += "# Wereld\n";
  for (const std::string_view name : SwitchBoxes) {
    const Control& box = *window.findControl(name);
    writeCheck(out, box, box.checked());
  }
  const auto isSwitch = [](std::string_view name) {
    return std::find(SwitchBoxes.begin(), SwitchBoxes.end(), name) != SwitchBoxes.end();
  };
  for (std::size_t i = 0; i < window.controlCount(); ++i) {
    const Control& box = window.controlAt(i);
    if (box.kind() == ControlKind::CheckBox && isScenarioInput(box) && !isSwitch(box.name())) {
      writeCheck(out, box, box.checked());
    }
  }
  out += "# Invoer\n";
  for (std::size_t i = 0; i < window.controlCount(); ++i) {
    const Control& edit = window.controlAt(i);
    if (edit.kind() != ControlKind::Edit || !isScenarioInput(edit)) continue;
    if (edit.text().find('\n') != std::string::npos) {
      return ScenarioFault{0, inQuotes(edit.name()) + " bevat een regeleinde"};
    }
    writeLine(out, "set " + edit.name() + " " + edit.text());
  }
  return out;
}

}  // namespace velmora
