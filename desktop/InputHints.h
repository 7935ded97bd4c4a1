// Input hints: an edit whose text its reader does not take as typed gets a
// marker in its corner and a tooltip that says what is read ("Gelezen als
// 0"). The hint also follows the edit's accessible description, and the
// main window shows the focused edit's hint in its status bar. The text, the
// events and the focus are untouched; the rule is the readers' own
// (form/ReadHints.h).
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QLineEdit;
class QWidget;

namespace velmora::qt {

class FormView;

class InputHints : public QObject {
  Q_OBJECT

 public:
  explicit InputHints(FormView& view);

  // Looks at every edit again; called after every event and every scenario.
  void refresh();

  // The tooltip an edit shows, empty when it is read as typed.
  static QString hintOf(const QLineEdit& edit);
  // The marker of an edit, nullptr when it has none.
  static QWidget* markerOf(const QLineEdit& edit);

 private:
  struct Edit {
    std::size_t index;
    QLineEdit* edit;
    QWidget* marker;
    QString description;  // what a screen reader says of the edit without a hint
  };
  FormView& view_;
  std::vector<Edit> edits_;
};

}  // namespace velmora::qt
