#include "desktop/ErrorBoxes.h"

#include <QLabel>
#include <QMessageBox>

#include "battle/Engine.h"
#include "desktop/ControlWidgets.h"
#include "window/Window.h"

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

bool isStopText(const std::string& text) {
  for (const bool tussen : {false, true}) {
    if (text == errorBoxText(stopMessage(RunEnd::Capped, 0, MaxClears, tussen))) return true;
  }
  constexpr std::string_view head = "Clear ";
  if (text.rfind(head, 0) != 0) return false;
  const std::size_t end = text.find(' ', head.size());
  const std::string digits = text.substr(head.size(), end - head.size());
  if (digits.empty() || digits.size() > 9 ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const int clear = std::stoi(digits);
  for (const bool tussen : {false, true}) {
    if (text == errorBoxText(stopMessage(RunEnd::Stalled, clear, MaxClears, tussen))) return true;
  }
  return false;
}

}  // namespace

bool isStopMessage(const QString& text) {
  return isStopText(text.toStdString());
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

void showCriticalBox(QWidget* parent, const QString& title, const QString& text) {
  showMessageBox(parent, isStopMessage(text) ? QMessageBox::Information : QMessageBox::Critical,
                 title, text);
}

}  // namespace velmora::qt
