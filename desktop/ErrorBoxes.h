// How the window shows an error box. The desktop program shows a modal
// critical message box; tests put their own in its place to read the text.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velmora::qt {

using ErrorBox = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

// A modal message box with the error icon and one OK button.
void showCriticalBox(QWidget* parent, const QString& title, const QString& text);

}  // namespace velmora::qt
