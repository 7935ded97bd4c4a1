// The desktop program's command line: velmora [--help | --version | FILE].
// Read before any window exists, so --help and --version need no screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora::qt {

struct CommandLine {
  enum class Action { Run, Help, Version, Fault };
  Action action = Action::Run;
  std::optional<std::string> scenario;  // Run: the scenario to open
  std::string fault;                    // Fault: what is wrong
};

// The arguments after the program name, once QApplication has taken its own
// options (-platform, -style, ...) out.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The arguments without the options Qt's application object takes for
// itself (-platform NAME, --style=NAME, -reverse, ...), so that the program's
// own arguments can be read before any window system is touched.
std::vector<std::string> withoutToolkitOptions(const std::vector<std::string>& arguments);

std::string helpText();
std::string versionText();

// The one line for a start without a usable screen.
std::string noDisplayText();

// Makes a fatal start of Qt's window system (no display, no platform plugin)
// end with noDisplayText() and exit status 1 instead of an abort; what Qt
// says on the way is kept back until the application stands, and dropped
// when it does not.
void guardDisplayStart();
// The application stands: Qt's messages go their usual way again.
void displayStarted();

}  // namespace velmora::qt
