// "Simuleren" on the window: the run's input is read from the edits, the
// engine fights the clears, and every clear it reports becomes a row of the
// results grid; the closing figures go to the output edits.
#include <algorithm>
#include <charconv>
#include <iterator>

#include "battle/Luck.h"
#include "form/Form1.h"
#include "numbers/NumberText.h"

namespace velmora {

namespace {

constexpr int HeaderRow = 0;
constexpr int WallCol = 13;
constexpr int LuckCol = 14;
constexpr int StackLeftCol = 15;
constexpr int LimitCol = 16;

// The text of a real, remembered for the value it was made from: the luck and
// the farm-limit factor repeat from row to row.
template <typename Real>
class RealText {
 public:
  template <typename Format>
  const std::string& of(Real value, Format format) {
    if (value_ != value) {
      text_ = format(value);
      value_ = value;
    }
    return text_;
  }

 private:
  std::optional<Real> value_;
  std::string text_;
};

// Writes what the engine reports into StringGrid1 and the output edits.
class WindowResults final : public ClearObserver {
 public:
  explicit WindowResults(TForm1& form)
      : form_(form),
        grid_(*form.control("StringGrid1").grid()),
        clear1_(form.control("Clear1")),
        clear2_(form.control("Clear2")),
        clear3_(form.control("Clear3")),
        stack1_(form.control("Stack1")) {}

  // Every existing cell blank, two rows, the 17 headers in row 0.
  void resetGrid() {
    // Rows beyond the second are dropped and come back empty, so only the two
    // rows that stay need their blanks; a header cell gets its header at once.
    const int rows = std::min(grid_.rowCount(), 2);
    const int headers = static_cast<int>(KolomKoppen.size());
    for (int row = 0; row < rows; ++row) {
      for (int col = row == HeaderRow ? headers : 0; col < grid_.colCount(); ++col) {
        grid_.setCell(col, row, " ");
      }
    }
    grid_.setRowCount(2);
    for (int col = 0; col < headers; ++col) {
      grid_.setCell(col, HeaderRow, KolomKoppen[static_cast<std::size_t>(col)]);
    }
  }

  void armySize(std::int32_t clearGrootte) override {
    form_.setText(clear1_, formatInteger(clearGrootte));
  }
  void stackSize(std::int32_t stackGrootte) override {
    form_.setText(stack1_, formatInteger(stackGrootte));
  }
  void luck(int clear, double percent) override {
    grid_.setCell(LuckCol, clear, luck_.of(percent, [](double p) { return formatReal(p); }));
  }
  void limitFactor(int clear, double factor) override {
    grid_.setCell(LimitCol, clear,
                  limit_.of(factor, [](double f) { return formatReal(limietProcent(f)) + '%'; }));
  }
  void losses(int clear, const TroepenArray& verliezen) override {
    for (int u = 1; u <= AantalEenheden; ++u) writeCount(u, clear, verliezen[u]);
    writeCount(0, clear, clear);
    grid_.setRowCount(grid_.rowCount() + 1);
  }
  void wallAndStack(int clear, std::int32_t muur, std::int32_t stack) override {
    writeCount(WallCol, clear, muur);
    writeCount(StackLeftCol, clear, stack);
  }
  void clearsNeeded(double aantalClears) override {
    form_.setText(clear3_, formatReal(aantalClears));
  }
  void attackerLosses(const TroepenArray& verliezen) override {
    form_.TroepenUitlezen("Att", false, verliezen, verliezen);
  }
  void lastClearFarmSpace(std::int32_t plaats) override {
    form_.setText(clear2_, formatInteger(plaats));
  }

  // Clear3 of a run that had to stop: no number of clears exists.
  void noClearsNeeded(RunEnd end, int limit) {
    form_.setText(clear3_, end == RunEnd::Stalled ? "\u221e" : "> " + formatInteger(limit));
  }

 private:
  void writeCount(int col, int row, std::int64_t value) {
    char text[24];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    grid_.setCell(col, row, std::string_view(text, static_cast<std::size_t>(end - text)));
  }

  TForm1& form_;
  StringGrid& grid_;
  Control& clear1_;
  Control& clear2_;
  Control& clear3_;
  Control& stack1_;
  RealText<double> luck_;
  RealText<double> limit_;
};

// The luck as the window gives it: drawn anew for every clear with "Random
// geluk" ticked (Geluk1 shows it), else read from Geluk1 once, since the edit
// cannot change while the run computes.
class WindowLuck final : public LuckSource {
 public:
  WindowLuck(TForm1& form, bool random) : form_(form), random_(random) {}

  double draw() override {
    if (random_ || !typed_) {
      double geluk = 0;
      form_.GelukFactor(geluk);
      if (!random_) typed_ = geluk;
      return geluk;
    }
    return *typed_;
  }

 private:
  TForm1& form_;
  bool random_;
  std::optional<double> typed_;
};

}  // namespace

void TForm1::simulate(World wereld) {
  seedRandom();
  // The build-time table comes first, from the troops the run will fight
  // with: each count is read once per press.
  TroepenArray att{}, def{};
  TroepenInLezen("Att", att);
  TroepenInLezen("Def", def);
  showBuildTimes(att, def);
  const BattleInput input = readBattleInput(wereld, att, def);

  const bool random = randomGeluk_.checked();
  WindowResults results(*this);
  results.resetGrid();
  WindowLuck luck(*this, random);
  // The engine's working fields, settled anew by beginRun before any clear
  // reads them: nothing of an earlier press reaches this one.
  BattleState werk;
  beginRun(input, werk, results);
  const RunOutcome result =
      runClears(input, werk, luck, results, RunLimits{clearLimit_, true, random});
  closeRun(input, werk, results);
  if (result.end != RunEnd::Ended) results.noClearsNeeded(result.end, clearLimit_);
  // A run that had to stop has written its results too: they are of these inputs.
  resultsChanges_ = inputChanges();
  resultsBasis_.reset();
  if (result.end != RunEnd::Ended) {
    throw HandlerError(ErrorKind::Information,
                       stopMessage(result.end, result.clears, clearLimit_, input.tussenStacks));
  }
}

void TForm1::Button1Click() {
  simulate(World::Boog);
}

void TForm1::Button2Click() {
  simulate(World::Standaard);
}

}  // namespace velmora
