// How the window shows an error box. The desktop program shows a modal
// message box; tests put their own in its place to read the text.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

#include "window/Window.h"

class QWidget;

namespace velmora::qt {

// Every error box of the window and its dialogs goes through one of these:
// the window's own unless a test puts another in its place.
using ErrorBox =
    std::function<void(QWidget* parent, const QString& title, const ErrorMessage& error)>;

// The icon of an error's box: information for a run that had to stop (its
// message is a result), the error icon for any fault.
QMessageBox::Icon iconOf(ErrorKind kind);

// A modal message box with one OK button and the icon of the error's kind.
// Long texts wrap.
void showErrorBox(QWidget* parent, const QString& title, const ErrorMessage& error);

using MessageBox = std::function<void(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                      const QString& text)>;

// A modal message box with the icon, one OK button and a text that wraps,
// however long its words.
void showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text);

}  // namespace velmora::qt
