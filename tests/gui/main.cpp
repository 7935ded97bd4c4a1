// One main() for every GUI test: the application on the offscreen platform
// (unless the test run asks for another), and a watchdog that fails the test
// and closes any modal box nobody expected, so no test hangs on one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include "desktop/DesktopSetup.h"

namespace velmora::qt::testing {

// Set while a test opens a modal box on purpose and closes it itself.
bool modalBoxExpected = false;

}  // namespace velmora::qt::testing

namespace {

void closeUnexpectedBoxes() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || velmora::qt::testing::modalBoxExpected) return;
  QString text = modal->windowTitle();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) text += QStringLiteral(": ") + box->text();
  ADD_FAILURE() << "unexpected modal box: " << text.toStdString();
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  // The style the program draws the form with (its check box metrics).
  QApplication::setStyle(new velmora::qt::FormStyle);
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, &closeUnexpectedBoxes);
  watchdog.start(100);
  return RUN_ALL_TESTS();
}
