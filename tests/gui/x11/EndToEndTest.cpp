// The desktop window on a real X server (Xvfb), driven by xdotool: real
// pointer and key events travel through X and Qt to the window model.
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include "desktop/GridModel.h"
#include "desktop/GridView.h"
#include "tests/gui/FormFixture.h"

namespace velmora::qt::testing {
namespace {

class EndToEnd : public FormFixture {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
      GTEST_SKIP() << "needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)";
    }
    FormFixture::SetUp();
  }

  // Runs xdotool; the X server has the events it sent once it returns, and
  // the window takes them in order.
  QString xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(qEnvironmentVariable("VELMORA_XDOTOOL", QStringLiteral("xdotool")), arguments);
    EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }));
    EXPECT_EQ(process.exitCode(), 0) << arguments.join(' ').toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
  }

  void pointAndClick(const char* name) {
    const QWidget* target = widget(name);
    const QPoint at = target->mapToGlobal(target->rect().center());
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    // Every control clicked here takes the focus.
    EXPECT_TRUE(waitUntil([&] { return target->hasFocus(); })) << name;
  }
};

TEST_F(EndToEnd, RealClicksTypingAndTabReachTheModel) {
  EXPECT_FALSE(xdotool({"search", "--name", "^Velmora Simulator\\+ by Trandel$"}).isEmpty());

  pointAndClick("CheckBox4");
  ASSERT_TRUE(waitUntil([&] { return model().control("CheckBox4").checked(); }));
  EXPECT_TRUE(widget("Button1")->isVisible());
  pointAndClick("CheckBox4");
  ASSERT_TRUE(waitUntil([&] { return !model().control("CheckBox4").checked(); }));
  EXPECT_EQ(modelFocus(), "CheckBox4");

  xdotool({"key", "Tab"});
  ASSERT_TRUE(waitUntil([&] { return runs() == 1; }));
  EXPECT_EQ(modelFocus(), "Button2");
  EXPECT_EQ(qtFocus(), QStringLiteral("Button2"));

  pointAndClick("Att3");
  xdotool({"key", "ctrl+a"});
  xdotool({"type", "7000"});
  ASSERT_TRUE(waitUntil([&] { return model().control("Att3").text() == "7000"; }));
  EXPECT_EQ(runs(), 1);

  pointAndClick("Button2");
  ASSERT_TRUE(waitUntil([&] { return runs() == 3; }));

  TForm1 reference(42);
  reference.typeText(reference.control("Att3"), "7000");
  reference.click(reference.control("Button2"));
  EXPECT_EQ(shownCells(*view_, "StringGrid1"), cellsOf(*reference.control("StringGrid1").grid()));
  EXPECT_EQ(qobject_cast<QLineEdit*>(widget("Clear3"))->text(),
            QString::fromStdString(reference.control("Clear3").text()));
  expectWidgetsMatchModel();
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace
}  // namespace velmora::qt::testing
