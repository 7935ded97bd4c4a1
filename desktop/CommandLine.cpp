#include "desktop/CommandLine.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace velmora::qt {
namespace {

struct Kept {
  QtMsgType type;
  QString text;
};
std::vector<Kept>* kept = nullptr;
QtMessageHandler previous = nullptr;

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

}  // namespace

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
  static std::vector<Kept> store;
  kept = &store;
  previous = qInstallMessageHandler(guard);
}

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
