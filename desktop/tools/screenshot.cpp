// velmora-screenshot FILE: the window after one default simulation, drawn
// off screen into a PNG (make screenshot puts it in docs/).
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>

#include "desktop/FormView.h"
#include "form/Form1.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-screenshot FILE.png\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  velmora::TForm1 form(1);
  velmora::qt::FormView view(form);
  view.show();
  QApplication::processEvents();
  if (auto* simulate = qobject_cast<QPushButton*>(view.widget("Button2"))) simulate->click();
  QApplication::processEvents();
  if (!view.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "velmora-screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
