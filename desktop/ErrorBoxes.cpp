#include "desktop/ErrorBoxes.h"

#include <QMessageBox>

namespace velmora::qt {

void showCriticalBox(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::critical(parent, title, text);
}

}  // namespace velmora::qt
