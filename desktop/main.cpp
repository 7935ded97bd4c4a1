// Velmora Simulator+: the desktop program. It takes no arguments of its own
// and keeps nothing between runs.
#include <QApplication>

#include "desktop/FormView.h"
#include "form/Form1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
  velmora::TForm1 form;
  velmora::qt::FormView view(form);
  view.show();
  application.exec();
  return 0;
}
