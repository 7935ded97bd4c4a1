/*
 * Puts a form and its view on screen for each test, drives them with Qt mouse and key events, and
 * compares widgets with the model. SetUp builds the form, then the view over it, and waits until
 * the window is active. The input helpers go through widget() or Qt's focus and end in settle(),
 * so a test can check results right after the call. Error boxes are collected in boxes_ instead of
 * being shown, unless a test sets another box.
 */
#include "tests/gui/FormFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "desktop/GridModel.h"
#include "desktop/GridView.h"

namespace velmora::qt::testing {

// Enter and click are bound separately, so one mouse click on a button without the focus can count
// two runs: one on the press, one on the release.
CountingForm::CountingForm(std::uint64_t seed) : TForm1(seed) {
  bindClick("Button1", [this] {
    ++runs;
    Button1Click();
  });
  bindEnter("Button1", [this] {
    ++runs;
    Button1Click();
  });
  bindClick("Button2", [this] {
    ++runs;
    Button2Click();
  });
  bindEnter("Button2", [this] {
    ++runs;
    Button2Click();
  });
}

std::unique_ptr<Window> FormFixture::makeForm() {
  return std::make_unique<CountingForm>(42);
}

void FormFixture::SetUp() {
  form_ = makeForm();
  view_ = std::make_unique<FormView>(*form_);
  view_->setErrorBox(keepBoxes(boxes_));
  view_->show();
  // Key events and focus changes depend on an active window, so no test starts before the window
  // is both exposed and active.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get(), WaitBound));
  view_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get(), WaitBound));
}

void FormFixture::TearDown() {
  // The view was built on a reference to the form, so it has to go first.
  view_.reset();
  form_.reset();
}

int FormFixture::runs() const {
  const auto* counting = dynamic_cast<const CountingForm*>(form_.get());
  // -1 marks a form that counts no runs, which keeps it apart from a count of 0.
  return counting ? counting->runs : -1;
}

QWidget* FormFixture::widget(const char* name) const {
  QWidget* found = view_->widget(name);
  // The failure is recorded but does not stop the test, so a caller still gets null for an unknown
  // name.
  EXPECT_NE(found, nullptr) << name;
  return found;
}

void FormFixture::click(const char* name) {
  QWidget* target = widget(name);
  // Grids and memos are scroll areas, which take their mouse input on the viewport and not on the
  // outer widget.
  if (auto* grid = qobject_cast<GridView*>(target)) target = grid->viewport();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(target)) target = memo->viewport();
  QTest::mouseClick(target, Qt::LeftButton);
  settle();
}

void FormFixture::typeInto(const char* name, const QString& text) {
  click(name);
  // Selecting all makes the first key replace the old text: "abc" over "1000" leaves "abc". An
  // empty text types nothing, so the old content stays.
  QTest::keyClick(widget(name), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(widget(name), text);
  settle();
}

void FormFixture::key(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
  settle();
}

void FormFixture::settle() {
  // Handling one event can queue another, so a few passes are made. They do not wait for timers or
  // other threads; waitUntil is for those.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

std::string FormFixture::modelFocus() const {
  const Control* focus = form_->focus();
  return focus ? focus->name() : std::string();
}

QString FormFixture::qtFocus() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

namespace {

QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

void expectWidgetShows(const QWidget* widget, const Control& control) {
  switch (control.kind()) {
    case ControlKind::Label:
      EXPECT_EQ(qobject_cast<const QLabel*>(widget)->text(), qs(control.text()));
      EXPECT_EQ(widget->font().pixelSize(), 16);
      // Labels return here because their font is 16 pixels, while the other kinds go on to the 13
      // pixel check at the end.
      return;
    case ControlKind::Edit:
      EXPECT_EQ(qobject_cast<const QLineEdit*>(widget)->text(), qs(control.text()));
      // 32767 is QLineEdit's default limit, so this checks that the view has raised it.
      EXPECT_GT(qobject_cast<const QLineEdit*>(widget)->maxLength(), 32767);
      break;
    case ControlKind::CheckBox:
      EXPECT_EQ(qobject_cast<const QCheckBox*>(widget)->text(), qs(control.text()));
      EXPECT_EQ(qobject_cast<const QCheckBox*>(widget)->isChecked(), control.checked());
      break;
    case ControlKind::Button:
      EXPECT_EQ(qobject_cast<const QPushButton*>(widget)->text(), qs(control.text()));
      break;
    case ControlKind::StringGrid: {
      const auto* grid = qobject_cast<const GridView*>(widget);
      // Only the dimensions are compared here; cellsOf and shownCells give the texts.
      EXPECT_EQ(grid->gridModel()->rowCount(), control.grid()->rowCount());
      EXPECT_EQ(grid->gridModel()->columnCount(), control.grid()->colCount());
      break;
    }
    case ControlKind::Memo: {
      QStringList lines;
      for (const std::string& line : control.lines()) lines << qs(line);
      EXPECT_EQ(qobject_cast<const QPlainTextEdit*>(widget)->toPlainText(), lines.join('\n'));
      break;
    }
  }
  EXPECT_EQ(widget->font().pixelSize(), 13);
}

}  // namespace

void FormFixture::expectWidgetsMatchModel() const {
  for (std::size_t i = 0; i < form_->controlCount(); ++i) {
    const Control& control = form_->controlAt(i);
    // Control and widget are paired by index, so controls without a name are checked too.
    const QWidget* shown = view_->widgetAt(i);
    SCOPED_TRACE(control.name().empty() ? "control " + std::to_string(i) : control.name());
    EXPECT_EQ(shown->objectName(), qs(control.name()));
    EXPECT_EQ(shown->geometry(),
              QRect(control.left(), control.top(), control.width(), control.height()));
    // isVisible() also needs every ancestor to be visible, so this holds only while the view is
    // shown.
    EXPECT_EQ(shown->isVisible(), control.visible());
    EXPECT_EQ(shown->isEnabled(), control.enabled());
    expectWidgetShows(shown, control);
  }
}

std::vector<std::string> cellsOf(const StringGrid& grid) {
  std::vector<std::string> cells;
  for (int row = 0; row < grid.rowCount(); ++row) {
    // With 3 columns, column 1 of row 2 lands at index 2 * 3 + 1 = 7.
    for (int col = 0; col < grid.colCount(); ++col) cells.emplace_back(grid.cell(col, row));
  }
  return cells;
}

std::vector<std::string> shownCells(const FormView& view, const char* name) {
  const GridModel* model = view.grid(name)->gridModel();
  std::vector<std::string> cells;
  for (int row = 0; row < model->rowCount(); ++row) {
    for (int col = 0; col < model->columnCount(); ++col) {
      cells.push_back(
          model->data(model->index(row, col), Qt::DisplayRole).toString().toStdString());
    }
  }
  return cells;
}

}  // namespace velmora::qt::testing
