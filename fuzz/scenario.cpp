// Fuzzes scenario files: the bytes are a file the player opens. Whatever they
// hold, checking them returns a step list or one fault with a line inside the
// file; a file that sets a result edit is a fault; a valid file applies
// without an error box; and what the opened window saves opens in a fresh
// window to the same window, results included, and saves again to the same
// bytes.
#include "form/Scenario.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "form/Form1.h"
#include "script/ScriptRunner.h"

namespace {

using namespace velmora;

void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "scenario rule broken: %s\n", what);
    std::abort();
  }
}

std::string dumpOf(Window& window) {
  std::istringstream script("dump\n");
  std::ostringstream out, err;
  ScriptRunner(window, out, err).run(script);
  return out.str();
}

// The name of the first line that sets a result edit, or nullptr: no
// scenario may hold one, so the file must fault.
const Control* firstResultSet(std::string_view text, const Window& window) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.starts_with("set ")) continue;
    line.remove_prefix(4);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const Control* control = window.findControl(line.substr(0, line.find(' ')));
    if (control && control->kind() == ControlKind::Edit && !control->enabled()) return control;
  }
  return nullptr;
}

std::string lineCount(std::string_view text) {
  std::size_t lines = 0;
  for (std::size_t at = 0; at < text.size(); ++lines) {
    const std::size_t end = text.find('\n', at);
    at = end == std::string_view::npos ? text.size() : end + 1;
  }
  return std::to_string(lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TForm1 window(1);
  auto parsed = parseScenario(text, window);
  if (firstResultSet(text, window) != nullptr) {
    require(std::holds_alternative<ScenarioFault>(parsed), "a file that sets a result faults");
  }
  if (auto* fault = std::get_if<ScenarioFault>(&parsed)) {
    require(fault->line >= 1, "a fault names a line");
    require(fault->line <= std::stoul(lineCount(text)), "the line lies inside the file");
    require(!fault->message.empty(), "a fault says what is wrong");
    return 0;
  }
  require(applyScenario(std::get<Scenario>(parsed), window).empty(), "no error box on opening");

  auto saved = writeScenario(window);
  if (std::holds_alternative<ScenarioFault>(saved)) return 0;  // a line break was typed
  const std::string& file = std::get<std::string>(saved);
  TForm1 fresh(1);
  auto again = parseScenario(file, fresh);
  require(std::holds_alternative<Scenario>(again), "a saved scenario opens");
  applyScenario(std::get<Scenario>(again), fresh);
  // Results included: a scenario sets none, so both windows show the same.
  require(dumpOf(fresh) == dumpOf(window), "a saved scenario opens to the same window");
  auto resaved = writeScenario(fresh);
  require(std::get<std::string>(resaved) == file, "saving again gives the same file");
  return 0;
}
