// The window on screen for a test: a TForm1 with pinned luck that counts its
// simulation runs, its FormView shown, and the error boxes caught as texts.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/FormView.h"
#include "form/Form1.h"

// QString in readable form in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace velmora::qt::testing {

// The GUI tests' watchdog leaves a modal box alone while this is set: a test
// that opens one on purpose and closes it itself.
extern bool modalBoxExpected;

// How long a test waits at most for what another thread, another process or
// the X server brings about: a bound on failing, not a measure. A wait ends
// as soon as its condition holds, so a slow machine only makes it longer.
inline constexpr int WaitBound = 60000;

// Runs the event loop until `done` holds; false if it still does not after
// WaitBound. (Qt's QTRY macros report to a QTest run, not to GoogleTest: a
// wait that timed out would end the test without a failure.)
template <class Condition>
[[nodiscard]] bool waitUntil(Condition done) {
  return QTest::qWaitFor(done, WaitBound);
}

// Every run of either "Simuleren" handler, on focus-enter or click, counts.
class CountingForm : public TForm1 {
 public:
  explicit CountingForm(std::uint64_t seed);
  int runs = 0;
};

struct ShownBox {
  QString title;
  QString text;
  ErrorKind kind = ErrorKind::Conversion;
};

// An error box that keeps what it was asked to show.
inline ErrorBox keepBoxes(std::vector<ShownBox>& boxes) {
  return [&boxes](QWidget*, const QString& title, const ErrorMessage& error) {
    boxes.push_back({title, QString::fromStdString(error.text), error.kind});
  };
}

class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The form a test starts with; a counting TForm1 unless a fixture says otherwise.
  virtual std::unique_ptr<Window> makeForm();

  Window& model() { return *form_; }
  int runs() const;
  QWidget* widget(const char* name) const;
  template <class T>
  T* widget(const char* name) const {
    return qobject_cast<T*>(widget(name));
  }

  // What the user does, through real Qt input events.
  void click(const char* name);
  void typeInto(const char* name, const QString& text);                 // click, select all, type
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);  // to Qt's focus
  void settle();  // lets queued work (the error boxes) run

  std::string modelFocus() const;
  QString qtFocus() const;
  // Every widget shows exactly what its control holds.
  void expectWidgetsMatchModel() const;

  std::unique_ptr<Window> form_;
  std::unique_ptr<FormView> view_;
  std::vector<ShownBox> boxes_;
};

// All cell texts of a grid, row by row.
std::vector<std::string> cellsOf(const StringGrid& grid);
// All cell texts that a grid widget shows, row by row.
std::vector<std::string> shownCells(const FormView& view, const char* name);

}  // namespace velmora::qt::testing
