// The window as it first appears.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include "desktop/GridView.h"
#include "tests/gui/FormFixture.h"

namespace velmora::qt::testing {
namespace {

using Startup = FormFixture;

TEST_F(Startup, EveryWidgetShowsItsControl) {
  // Only direct children count, one per control of the model; the inner widgets that Qt builds
  // into a grid or memo, such as viewports and scroll bars, would otherwise inflate the number.
  ASSERT_EQ(view_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
            static_cast<qsizetype>(model().controlCount()));
  expectWidgetsMatchModel();
}

TEST_F(Startup, WindowCaptionSizeAndPlace) {
  EXPECT_EQ(view_->windowTitle(), QStringLiteral("Velmora Simulator+ by Trandel"));
  EXPECT_EQ(view_->size(), QSize(1400, 850));
  EXPECT_EQ(view_->palette().color(QPalette::Window), view_->palette().color(QPalette::Button));
}

TEST_F(Startup, FocusOnNachtbonusAndNoHandlerRan) {
  // Focus is kept twice, by the model and by Qt, so both are asked; they have to name the same
  // control.
  EXPECT_EQ(modelFocus(), "CheckBox1");
  EXPECT_EQ(qtFocus(), QStringLiteral("CheckBox1"));
  EXPECT_EQ(runs(), 0);
}

TEST_F(Startup, DisabledEditsAreGreyedAndSkipped) {
  for (const char* name : {"Clear1", "Clear2", "Clear3", "Stack1", "Att13", "Att24"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(widget(name)->isEnabled());
    EXPECT_FALSE(model().control(name).enabled());
  }
  // A click on a disabled control must leave the focus where it was at startup, on both sides.
  click("Clear3");
  EXPECT_EQ(modelFocus(), "CheckBox1");
  EXPECT_EQ(qtFocus(), QStringLiteral("CheckBox1"));
}

TEST_F(Startup, MemoHoldsTheHelpTextWrapped) {
  auto* memo = widget<QPlainTextEdit>("Memo1");
  ASSERT_NE(memo, nullptr);
  // Blocks are paragraphs, not lines on screen, so wrapping at another width or font leaves this
  // count alone.
  EXPECT_EQ(memo->document()->blockCount(), 89);
  EXPECT_EQ(memo->document()->firstBlock().text(),
            QStringLiteral("Welkom bij Velmora Simulator +"));
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_FALSE(memo->isReadOnly());
}

TEST_F(Startup, AccessibleNamesSaySideAndMeaning) {
  const std::pair<const char*, const char*> names[] = {
      {"Button2", "Simuleren"},
      {"CheckBox4", "Met boog"},
      {"Muur", "Muur"},
      {"Att5", "Scout, aanvaller"},
      {"Att17", "Scout, verlies aanvaller"},
      {"Def8", "Zware, verdediger"},
      {"DefOp3", "Boog, defence opbouw"},
      {"DefOp4", "Zware, defence opbouw"},
      {"Clear3", "Aantal clears nodig"},
      {"StringGrid1", "Verliezen per clear"},
      {"Stack1", "Boerderij, stack"},
      {"Att12", "Ridder, aanvaller"},
  };
  for (const auto& [name, caption] : names) {
    EXPECT_EQ(widget(name)->accessibleName(), QString::fromUtf8(caption)) << name;
  }
}

TEST_F(Startup, EditsKeepPastedTextOfAnyLength) {
  // QLineEdit cuts text at 32767 characters by default, so 40000 digits arrive whole only if the
  // view raises that limit.
  const QString army(40000, QLatin1Char('7'));
  QApplication::clipboard()->setText(army);
  click("Att3");
  // Selecting everything first makes the paste replace the old content; otherwise the length would
  // be 40000 plus whatever stood there.
  key(Qt::Key_A, Qt::ControlModifier);
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(model().control("Att3").text().size(), 40000u);
  EXPECT_EQ(widget<QLineEdit>("Att3")->text(), army);
  // Changing an edit's text must not start a run by itself.
  EXPECT_EQ(runs(), 0);
}

}  // namespace
}  // namespace velmora::qt::testing
