#include "desktop/ErrorBoxes.h"

#include <QLabel>
#include <QMessageBox>

namespace velmora::qt {
namespace {

// A word longer than this gets break opportunities (zero-width spaces), so a
// pasted number of a hundred digits wraps instead of running off the box.
constexpr int LongestWord = 40;

QString breakable(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / LongestWord);
  int run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > LongestWord) {
      out += QChar(0x200B);
      run = 1;
    }
    out += c;
  }
  return out;
}

}  // namespace

QMessageBox::Icon iconOf(ErrorKind kind) {
  return kind == ErrorKind::Information ? QMessageBox::Information : QMessageBox::Critical;
}

void showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text) {
  QMessageBox box(icon, title, breakable(text), QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    label->setWordWrap(true);
  }
  box.exec();
}

void showErrorBox(QWidget* parent, const QString& title, const ErrorMessage& error) {
  showMessageBox(parent, iconOf(error.kind), title, QString::fromStdString(error.text));
}

}  // namespace velmora::qt
