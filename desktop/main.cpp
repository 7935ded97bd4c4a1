// Velmora Simulator+: the desktop program.
//
//   velmora [--help | --version | FILE]
//
// FILE is a scenario to open at the start. Without a usable screen the
// program says so in one line and ends with status 1.
#include <QApplication>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "desktop/AnalysisMenu.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopSetup.h"
#include "desktop/MainWindow.h"
#include "form/Form1.h"

namespace {

using velmora::qt::CommandLine;

// The arguments are read before any window system is touched: --help,
// --version and a faulty command line answer without a screen.
std::optional<int> answerWithoutScreen(int argc, char** argv) {
  const CommandLine line = velmora::qt::parseCommandLine(
      velmora::qt::withoutToolkitOptions(std::vector<std::string>(argv + 1, argv + argc)));
  if (line.action == CommandLine::Action::Help) {
    std::fputs(velmora::qt::helpText().c_str(), stdout);
    return 0;
  }
  if (line.action == CommandLine::Action::Version) {
    std::fputs(velmora::qt::versionText().c_str(), stdout);
    return 0;
  }
  if (line.action == CommandLine::Action::Fault) {
    std::fprintf(stderr, "velmora: %s\n%s", line.fault.c_str(), velmora::qt::helpText().c_str());
    return 2;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = answerWithoutScreen(argc, argv)) return *status;

  velmora::qt::guardDisplayStart();
  QApplication application(argc, argv);
  velmora::qt::displayStarted();
  velmora::qt::setUpApplication(application);

  std::vector<std::string> arguments;
  for (const QString& a : QCoreApplication::arguments().mid(1))
    arguments.push_back(a.toStdString());
  const CommandLine line = velmora::qt::parseCommandLine(arguments);
  if (line.action == CommandLine::Action::Fault) {
    std::fprintf(stderr, "velmora: %s\n%s", line.fault.c_str(), velmora::qt::helpText().c_str());
    return 2;
  }

  velmora::TForm1 form;
  velmora::qt::MainWindow window(form);
  // ~/.config/velmora/velmora.conf on Linux.
  QSettings settings(QStringLiteral("velmora"), QStringLiteral("velmora"));
  window.useSettings(settings);
  velmora::qt::addAnalyseMenu(window.analyseMenu(), form, window.formView(), &window);
  window.show();
  if (line.scenario) {
    // Once the window stands, so a box about the file has a window to sit on.
    const QString file = QString::fromStdString(*line.scenario);
    QTimer::singleShot(0, &window, [&window, file] { window.openScenario(file); });
  }
  application.exec();
  return 0;
}
