// Scenarios: the window's inputs kept in a file. A scenario is a window
// script of `set`, `check` and `uncheck` lines and `#` comments, so
// velmora-script runs one as it is; the desktop program opens and saves them
// (extension .velmora).
//
//   file ──> loadScenario (the whole file checked, nothing applied on a fault)
//              └──> applyScenario: typed and ticked as the user would, the
//                   switch handlers run
//   window ──> writeScenario: every input, switches first, so that opening
//              the file in a fresh window gives the same window
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "window/Window.h"

namespace velmora {

inline constexpr std::string_view ScenarioExtension = ".velmora";

// A player's scenario is a few kilobytes; anything larger than this is no
// scenario, wherever it comes from (a file, a link).
inline constexpr std::uintmax_t MaxScenarioBytes = 1 << 20;

struct ScenarioStep {
  enum class Kind { Set, Check, Uncheck };
  Kind kind;
  std::string name;
  std::string text;  // Set only
};

using Scenario = std::vector<ScenarioStep>;

// Why a scenario cannot be opened or saved, in Dutch for the error box.
struct ScenarioFault {
  std::size_t line = 0;  // from 1; 0 when it concerns the whole file
  std::string message;
};

// Whether a scenario keeps the control: a check box or an edit the player
// types in. The disabled edits show results; a scenario that set one would
// show an answer no run gave, so no scenario, wherever it comes from, may.
bool isScenarioInput(const Control& control);

// Checks every line against the window's controls: a known command on a
// control of its kind that is an input. The first faulty line is the fault.
std::variant<Scenario, ScenarioFault> parseScenario(std::string_view text, const Window& window);

// The fault of a scenario of `bytes` bytes that is too large to be one.
std::optional<ScenarioFault> sizeFault(std::uintmax_t bytes);

// Reads and checks a file; a file that cannot be read is a fault of line 0.
std::variant<Scenario, ScenarioFault> loadScenario(const std::filesystem::path& file,
                                                   const Window& window);

// A scenario as a link carries it, percent-encoded: the text, or a fault of
// line 0 when an escape is not two hexadecimal digits or what they encode is
// not UTF-8.
std::variant<std::string, ScenarioFault> decodeLink(std::string_view fragment);

// Types and ticks as the user would, so the switch handlers run. Returns the
// error boxes the handlers raised (the switches raise none).
Errors applyScenario(const Scenario& scenario, Window& window);

// The window's inputs as a scenario: the check boxes with handlers first, the
// other check boxes next, then the text of every enabled edit. A text with a
// line break cannot be kept and is a fault naming its edit.
std::variant<std::string, ScenarioFault> writeScenario(const Window& window);

}  // namespace velmora
