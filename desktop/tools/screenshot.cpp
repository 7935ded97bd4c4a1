// velmora-screenshot DIR: the pictures of the README, drawn off screen into
// DIR (make screenshot puts them in docs/): the window after one default
// simulation, a focused check box and grid, and the program's dialogs. A new
// dialog gets one entry in `shots` below.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include "desktop/AnalysisMenu.h"
#include "desktop/DesktopSetup.h"
#include "desktop/ErrorBoxes.h"
#include "desktop/FormView.h"
#include "desktop/MainWindow.h"
#include "form/Form1.h"

namespace {

using velmora::qt::MainWindow;

// The last message box the window asked for, built but not run.
std::unique_ptr<QMessageBox> lastBox;

void keepBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  lastBox = std::make_unique<QMessageBox>(icon, title, text, QMessageBox::Ok, parent);
}

QPixmap grabShown(QWidget& widget) {
  widget.show();
  QApplication::processEvents();
  return widget.grab();
}

// Tabs through the window as a user would until `name` has the focus.
bool tabTo(const QString& name) {
  for (int presses = 0; presses < 100; ++presses) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return false;
    if (focus->objectName() == name) return true;
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  return false;
}

// The window after a run with the focus tabbed onto `name`, cut down to that
// control and its surroundings, to show its focus mark.
QPixmap focused(MainWindow& window, const char* name) {
  window.activateWindow();
  if (auto* simulate = qobject_cast<QPushButton*>(window.formView().widget("Button2"))) {
    simulate->click();
  }
  QApplication::processEvents();
  QWidget* target = window.formView().widget(name);
  if (target == nullptr || !tabTo(QString::fromLatin1(name))) return {};
  const QRect view = window.formView().rect();
  return window.formView().grab(target->geometry().adjusted(-24, -16, 24, 16).intersected(view));
}

// Opens the analysis dialog that is action `index` of the Analyse menu, lets
// `prepare` fill it in, starts it and waits for the answer.
QPixmap analysed(MainWindow& window, int index, const std::function<void(QWidget&)>& prepare) {
  window.analyseMenu()->actions().at(index)->trigger();
  QApplication::processEvents();
  QWidget* dialog = QApplication::activeWindow();
  if (dialog == nullptr || dialog == &window) return {};
  prepare(*dialog);
  auto* start = dialog->findChild<QPushButton*>(QStringLiteral("start"));
  if (start == nullptr) return {};
  start->click();
  if (!QTest::qWaitFor([start] { return start->isEnabled(); }, 20000)) return {};
  QApplication::processEvents();
  const QPixmap shot = dialog->grab();
  dialog->close();
  return shot;
}

struct Shot {
  const char* file;
  std::function<QPixmap(MainWindow&)> draw;
};

const Shot shots[] = {
    // The window after one press of "Simuleren" with the values it opens with.
    {"screenshot.png",
     [](MainWindow& window) {
       if (auto* simulate = qobject_cast<QPushButton*>(window.formView().widget("Button2"))) {
         simulate->click();
       }
       return grabShown(window);
     }},
    // An edit that is not read as typed: its marker, in the attacker's row.
    {"invoerhint.png",
     [](MainWindow& window) {
       auto* edit = qobject_cast<QLineEdit*>(window.formView().widget("Att3"));
       edit->setFocus();
       edit->selectAll();
       QTest::keyClicks(edit, QStringLiteral("6.500"));
       QApplication::processEvents();
       const QPixmap all = window.formView().grab();
       return all.copy(QRect(0, 100, 560, 110));
     }},
    // The file menu, opened.
    {"menu-bestand.png",
     [](MainWindow& window) {
       QMenu* menu = window.menuBar()->actions().front()->menu();
       return grabShown(*menu);
     }},
    // A scenario with a line that is no scenario command.
    {"scenario-fout.png",
     [](MainWindow& window) {
       QTemporaryDir dir;
       const QString path = dir.filePath(QStringLiteral("leger.velmora"));
       QFile file(path);
       file.open(QIODevice::WriteOnly);
       file.write("check CheckBox4\nset Att3 6500\nclick Button1\n");
       file.close();
       window.openScenario(path);
       return grabShown(*lastBox);
     }},
    // A run that stops is a result: the information icon.
    {"stopmelding.png",
     [](MainWindow& window) {
       keepBox(&window, velmora::qt::iconOf(velmora::ErrorKind::Information),
               QCoreApplication::applicationName(),
               QStringLiteral("Gestopt na 100000 clears: de stack is nog niet verslagen."));
       return grabShown(*lastBox);
     }},
    {"focus-checkbox.png", [](MainWindow& window) { return focused(window, "CheckBox3"); }},
    {"focus-grid.png", [](MainWindow& window) { return focused(window, "StringGrid1"); }},
    // Analyse > Kansverdeling, after 10000 runs with seed 1.
    {"kansverdeling.png",
     [](MainWindow& window) {
       return analysed(window, 0, [](QWidget& dialog) {
         if (auto* seed = dialog.findChild<QLineEdit*>(QStringLiteral("seed"))) seed->setText("1");
       });
     }},
    // Analyse > Benodigd leger: the axes for one clear at luck 0.
    {"benodigd-leger.png",
     [](MainWindow& window) {
       return analysed(window, 1, [](QWidget& dialog) {
         if (auto* unit = dialog.findChild<QComboBox*>(QStringLiteral("eenheid"))) {
           unit->setCurrentIndex(unit->findText(QStringLiteral("Bijl"), Qt::MatchStartsWith));
         }
       });
     }},
    // Analyse > Benodigde verdediging: the villages of 1000 Speer, 1000
    // Zwaard and 500 Zware that stand one clear at luck 0.
    {"defence-needed.png",
     [](MainWindow& window) {
       for (const auto& [name, count] : {std::pair{"DefOp1", "1000"}, std::pair{"DefOp2", "1000"},
                                         std::pair{"DefOp4", "500"}}) {
         if (auto* edit = qobject_cast<QLineEdit*>(window.formView().widget(name))) {
           edit->setFocus();
           edit->selectAll();
           QTest::keyClicks(edit, QString::fromLatin1(count));
         }
       }
       QApplication::processEvents();
       return analysed(window, 2, [](QWidget&) {});
     }},
    // Analyse > Beste leger: the army's farm space as axes, light cavalry and
    // rams in steps of 100.
    {"best-army.png",
     [](MainWindow& window) {
       return analysed(window, 3, [](QWidget& dialog) {
         if (auto* step = dialog.findChild<QSpinBox*>(QStringLiteral("stap"))) step->setValue(100);
       });
     }},
    // Help > Over Velmora Simulator+.
    {"over.png",
     [](MainWindow& window) {
       window.menuBar()->actions().back()->menu()->actions().front()->trigger();
       return grabShown(*lastBox);
     }},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-screenshot DIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  velmora::qt::setUpApplication(application);
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  for (const Shot& shot : shots) {
    velmora::TForm1 form(1);
    MainWindow window(form);
    velmora::qt::addAnalyseMenu(window.analyseMenu(), form, window.formView(), &window);
    window.setMessageBox(keepBox);
    window.show();
    QApplication::processEvents();
    const QString path = dir.filePath(QString::fromLatin1(shot.file));
    if (!shot.draw(window).save(path, "PNG")) {
      std::fprintf(stderr, "velmora-screenshot: cannot write %s\n", qPrintable(path));
      return 1;
    }
    lastBox.reset();
  }
  return 0;
}
