// velmora-screenshot FILE: the window after one default simulation, drawn
// off screen into a PNG (make screenshot puts it in docs/).
// velmora-screenshot --focus NAME FILE: the same window with the focus moved
// by the Tab key onto control NAME, cut down to that control and its
// surroundings, to show its focus mark.
#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>
#include <cstring>

#include "desktop/FormView.h"
#include "form/Form1.h"

namespace {

// Tabs through the window as a user would until `name` has the focus.
bool tabTo(velmora::qt::FormView& view, const QString& name) {
  for (int presses = 0; presses < 100; ++presses) {
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus->objectName() == name) return true;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focus != nullptr ? static_cast<QObject*>(focus) : &view, &tab);
    QApplication::processEvents();
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool focus = argc == 4 && std::strcmp(argv[1], "--focus") == 0;
  if (argc != 2 && !focus) {
    std::fprintf(stderr, "usage: velmora-screenshot [--focus CONTROL] FILE.png\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  velmora::TForm1 form(1);
  velmora::qt::FormView view(form);
  view.show();
  view.activateWindow();
  QApplication::processEvents();
  if (auto* simulate = qobject_cast<QPushButton*>(view.widget("Button2"))) simulate->click();
  QApplication::processEvents();
  QRect area = view.rect();
  if (focus) {
    const QString name = QString::fromLocal8Bit(argv[2]);
    QWidget* target = view.widget(name.toStdString());
    if (target == nullptr || !tabTo(view, name)) {
      std::fprintf(stderr, "velmora-screenshot: cannot tab to %s\n", argv[2]);
      return 1;
    }
    area = target->geometry().adjusted(-24, -16, 24, 16).intersected(view.rect());
  }
  const char* file = argv[argc - 1];
  if (!view.grab(area).save(QString::fromLocal8Bit(file), "PNG")) {
    std::fprintf(stderr, "velmora-screenshot: cannot write %s\n", file);
    return 1;
  }
  return 0;
}
