// The program quit through "Afsluiten" while both analysis dialogs run a
// million runs: the runs stop, the program ends with status 0, and nothing
// of a run outlives the dialog it reports to. Started by the GUI test
// QuittingMidRun; it says on its output whether both runs were going.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <cstdio>

#include "desktop/AnalysisMenu.h"
#include "desktop/ArmyNeededDialog.h"
#include "desktop/ChancesDialog.h"
#include "desktop/MainWindow.h"
#include "form/Form1.h"

namespace {

QAction* actionOf(QWidget& window, const QString& text) {
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

template <class T>
T* child(QWidget& dialog, const char* name) {
  return dialog.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  velmora::TForm1 form;
  velmora::qt::MainWindow window(form);
  velmora::qt::addAnalyseMenu(window.analyseMenu(), form, window.formView(), &window);
  window.show();

  bool bothRunning = false;
  QTimer::singleShot(0, &window, [&] {
    actionOf(window, QStringLiteral("&Kansverdeling…"))->trigger();
    actionOf(window, QStringLiteral("&Benodigd leger…"))->trigger();
    auto* kans = window.findChild<velmora::qt::ChancesDialog*>();
    auto* leger = window.findChild<velmora::qt::ArmyNeededDialog*>();
    child<QSpinBox>(*kans, "runs")->setValue(1000000);
    kans->start();
    child<QRadioButton>(*leger, "zekerheid")->setChecked(true);
    child<QSpinBox>(*leger, "runs")->setValue(1000000);
    leger->start();
    bothRunning = kans->running() && leger->running();
    actionOf(window, QStringLiteral("&Afsluiten"))->trigger();
  });
  application.exec();
  std::puts(bothRunning ? "quit while both runs went" : "a run did not start");
  return bothRunning ? 0 : 3;
}
