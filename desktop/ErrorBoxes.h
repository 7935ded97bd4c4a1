// How the window shows an error box. The desktop program shows a modal
// message box; tests put their own in its place to read the text.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace velmora::qt {

using ErrorBox = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

// A modal message box with one OK button: the information icon for a run
// that had to stop (its message is a result), the error icon for any other
// error. Long texts wrap.
void showCriticalBox(QWidget* parent, const QString& title, const QString& text);

// Whether an error box text tells why a run stopped rather than a fault.
bool isStopMessage(const QString& text);

using MessageBox = std::function<void(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                      const QString& text)>;

// A modal message box with the icon, one OK button and a text that wraps,
// however long its words.
void showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text);

}  // namespace velmora::qt
