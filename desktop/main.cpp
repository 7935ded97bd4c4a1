// Velmora Simulator+: the desktop program. It takes no arguments of its own
// and keeps nothing between runs.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "desktop/AnalysisMenu.h"
#include "desktop/FormView.h"
#include "form/Form1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
  velmora::TForm1 form;
  // The menu bar sits above the form; the form keeps its own size and layout.
  QMainWindow window;
  auto* view = new velmora::qt::FormView(form);
  window.setWindowTitle(view->windowTitle());
  window.setCentralWidget(view);
  velmora::qt::addAnalyseMenu(window.menuBar(), form, *view, &window);
  window.resize(view->size().width(),
                view->size().height() + window.menuBar()->sizeHint().height());
  window.show();
  application.exec();
  return 0;
}
