// velmora-gui-timing: how quickly the window appears and how quickly a
// result reaches the screen.
//
//   velmora-gui-timing startup   time from main() to the window's first paint
//   velmora-gui-timing grid N    end of the handler to the first paint of
//                                StringGrid1, default run and 100000-clear
//                                run, N times each; prints the medians
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/FormView.h"
#include "desktop/GridView.h"
#include "form/Form1.h"

namespace {

using Clock = std::chrono::steady_clock;

// The division is done in floating point, so fractions of a millisecond survive: 1500 microseconds
// give 1.5.
double millis(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Takes a copy because sorting reorders it. The list must hold at least one value, which gridTimes
// ensures by having at least one run. Of seven values it returns the fourth; of an even number,
// the upper of the middle two: 1, 2, 3, 4 give 3.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The flag is a reference because a slot sets it while events are being processed; the loop ends
// only then.
void waitUntil(const bool& flag) {
  while (!flag) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The start time comes from main, so building the QApplication and the form counts too. The signal
// is connected before show, or the first paint could be missed.
int startup(Clock::time_point start, int argc, char** argv) {
  QApplication application(argc, argv);
  velmora::TForm1 form;
  velmora::qt::FormView view(form);
  bool painted = false;
  auto* grid = view.grid("StringGrid1");
  QObject::connect(grid, &velmora::qt::GridView::painted, [&] { painted = true; });
  view.show();
  waitUntil(painted);
  std::printf("startup %.2f ms\n", millis(start, Clock::now()));
  return 0;
}

void type(velmora::qt::FormView& view, const char* name, const char* text) {
  auto* edit = qobject_cast<QLineEdit*>(view.widget(name));
  edit->setText(QString::fromLatin1(text));
  // setText alone does not emit textEdited, so code listening for typing would not hear of the
  // change.
  emit edit->textEdited(edit->text());  // as if the user had typed it
}

double paintAfterRun(velmora::qt::FormView& view) {
  auto* grid = view.grid("StringGrid1");
  Clock::time_point handlerEnd{};
  bool armed = false, painted = false;
  auto a = QObject::connect(&view, &velmora::qt::FormView::handlerFinished, [&] {
    handlerEnd = Clock::now();
    armed = true;
  });
  Clock::time_point paintEnd{};
  auto b = QObject::connect(grid, &velmora::qt::GridView::painted, [&] {
    // A paint before the handler's end still shows the old state, and later paints would overwrite
    // the first time.
    if (!armed || painted) return;
    paintEnd = Clock::now();
    painted = true;
  });
  qobject_cast<QPushButton*>(view.widget("Button2"))->click();
  waitUntil(painted);
  // Both slots hold references to locals of this call, so they must be gone before it returns.
  QObject::disconnect(a);
  QObject::disconnect(b);
  return millis(handlerEnd, paintEnd);
}

int gridTimes(int runs, int argc, char** argv) {
  QApplication application(argc, argv);
  velmora::TForm1 form(7);
  velmora::qt::FormView view(form);
  // Errors go to the output, as a modal box would wait for a user and stop the measurement.
  view.setErrorBox([](QWidget*, const QString&, const velmora::ErrorMessage& error) {
    std::printf("error box: %s\n", error.text.c_str());
  });
  view.show();
  bool shown = false;
  QObject::connect(view.grid("StringGrid1"), &velmora::qt::GridView::painted,
                   [&] { shown = true; });
  // Keeps the cost of the very first paint out of the timed runs.
  waitUntil(shown);
  std::vector<double> defaults, large;
  for (int i = 0; i < runs; ++i) defaults.push_back(paintAfterRun(view));
  std::printf("default run: rows %d, handler end to grid painted %.2f ms (median of %d)\n",
              form.control("StringGrid1").grid()->rowCount(), median(defaults), runs);
  type(view, "Att3", "100");
  type(view, "Att6", "0");
  type(view, "Att9", "0");
  type(view, "Def1", "1000000");
  type(view, "Def8", "0");
  for (int i = 0; i < runs; ++i) large.push_back(paintAfterRun(view));
  std::printf("large run: rows %d, handler end to grid painted %.2f ms (median of %d)\n",
              form.control("StringGrid1").grid()->rowCount(), median(large), runs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  const Clock::time_point start = Clock::now();
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "startup") return startup(start, argc, argv);
  // Without a count there are 7 runs; text that is no number reads as 0 and becomes 1.
  if (mode == "grid") return gridTimes(argc > 2 ? std::max(1, std::atoi(argv[2])) : 7, argc, argv);
  std::fprintf(stderr, "usage: velmora-gui-timing startup | grid [RUNS]\n");
  return 2;
}
