/*
 * Sorts the program's arguments, supplies its help, version and no-screen texts, and holds Qt's
 * messages back during start-up. guardDisplayStart() and displayStarted() bracket that phase and
 * share two globals with the message handler: while kept is set the handler stores messages,
 * afterwards it passes them to previous.
 */
#include "desktop/CommandLine.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace velmora::qt {
namespace {

struct Kept {
  QtMsgType type;
  QString text;
};
std::vector<Kept>* kept = nullptr;
QtMessageHandler previous = nullptr;

// A fatal message ends the process here, since Qt would abort once the handler returned. _Exit
// runs no destructors or exit handlers, and the stored messages go with it.
void guard(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", noDisplayText().c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (kept != nullptr) {
    kept->push_back({type, message});
  } else if (previous != nullptr) {
    previous(type, context, message);
  }
}

// Qt's own options (QGuiApplication, QApplication and the X11 platform), with
// one dash or two; those of the first list take the next argument unless
// given as -name=value.
// clang-format off
constexpr std::string_view ToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
    "style", "stylesheet", "name", "title", "visual", "font", "fn", "bg", "background",
    "fg", "foreground", "btn", "button", "im", "inputstyle", "ncols", "cmap"};
constexpr std::string_view ToolkitFlags[] = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};
// clang-format on

template <std::size_t N>
bool among(const std::string_view (&names)[N], std::string_view name) {
  for (const std::string_view n : names) {
    if (n == name) return true;
  }
  return false;
}

}  // namespace

// {"-platform", "xcb", "a.velmora"} leaves {"a.velmora"}, while "--style=x" drops just itself.
// From "--" on everything is kept, the "--" included, so parseCommandLine() sees it too.
std::vector<std::string> withoutToolkitOptions(const std::vector<std::string>& arguments) {
  std::vector<std::string> own;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--") {
      own.insert(own.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
      break;
    }
    std::string_view name = a;
    if (name.starts_with("--")) {
      name.remove_prefix(2);
    } else if (name.starts_with("-")) {
      name.remove_prefix(1);
    } else {
      own.push_back(a);
      continue;
    }
    const std::size_t equals = name.find('=');
    if (among(ToolkitOptionsWithValue, name.substr(0, equals))) {
      // A missing value at the end is harmless: i passes the size and the loop stops.
      if (equals == std::string_view::npos) ++i;  // its value
    } else if (!among(ToolkitFlags, name)) {
      own.push_back(a);
    }
  }
  return own;
}

// The first decisive argument wins: {"a", "--help"} gives Help, but {"a", "b", "--help"} already
// fails at "b". After "--" a name may begin with a dash; a lone "-" counts as a scenario anywhere.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool options = true;
  for (const std::string& a : arguments) {
    if (options && (a == "--help" || a == "-h")) return {CommandLine::Action::Help, {}, {}};
    if (options && (a == "--version" || a == "-v")) return {CommandLine::Action::Version, {}, {}};
    if (options && a == "--") {
      options = false;
    } else if (options && a.size() > 1 && a.front() == '-') {
      return {CommandLine::Action::Fault, {}, "onbekende optie " + a};
    } else if (line.scenario) {
      return {CommandLine::Action::Fault, {}, "er kan maar \u00E9\u00E9n scenario tegelijk open"};
    } else {
      line.scenario = a;
    }
  }
  return line;
}

std::string helpText() {
  return "Gebruik: velmora [BESTAND]\n"
         "Velmora Simulator+: rekent uit hoeveel clears een stack kost.\n"
         "\n"
         "  BESTAND         opent dit scenario (.velmora) bij de start\n"
         "  -h, --help      toont deze hulp\n"
         "  -v, --version   toont de versie\n"
         "\n"
         "Het venster heeft een beeldscherm nodig (X11 of Wayland). Zonder scherm\n"
         "rekent velmora-script met hetzelfde venster: velmora-script BESTAND.\n";
}

std::string versionText() {
  // Joined by the compiler, so VELMORA_VERSION must be a string literal.
  return "velmora " VELMORA_VERSION "\n";
}

std::string noDisplayText() {
  const bool none =
      qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  const std::string what = none ? "geen beeldscherm gevonden (DISPLAY en WAYLAND_DISPLAY zijn leeg)"
                                : "het beeldscherm is niet te gebruiken (DISPLAY=" +
                                      qEnvironmentVariable("DISPLAY").toStdString() + ")";
  return "velmora: " + what + "; velmora-script rekent ook zonder scherm.";
}

void guardDisplayStart() {
  // Static, because the handler keeps writing to it through kept after this function returns.
  static std::vector<Kept> store;
  kept = &store;
  previous = qInstallMessageHandler(guard);
}

// The messages are taken out and the earlier handler restored before the replay; with kept still
// set they would be stored again instead of shown. They go out in order, with an empty context
// because only type and text were stored.
void displayStarted() {
  std::vector<Kept> messages;
  if (kept != nullptr) messages.swap(*kept);
  kept = nullptr;
  qInstallMessageHandler(previous);
  for (const Kept& m : messages) {
    qt_message_output(m.type, QMessageLogContext(), m.text);
  }
}

}  // namespace velmora::qt
