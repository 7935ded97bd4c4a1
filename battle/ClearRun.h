// What the two "Simuleren" handlers share around their battles: the setup that
// reads the world's settings, the results grid with its one writer, the luck
// of a clear, the wall before the battle, the rule that stops a run which
// would never end, and the clears needed. The battle inside a clear is each
// world's own (Simulatie.cpp without archers, BoogWereld.cpp with archers).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "form/Form1.h"
#include "numbers/CheckedArithmetic.h"

namespace velmora {

// The units of a count that a loss ratio takes, rounded halves to even. Most
// of the twelve counts are 0 and lose nothing.
inline std::int32_t verliesVan(std::int32_t aantal, double ratio) {
  return aantal == 0 ? 0 : roundCount(static_cast<long double>(aantal) * ratio);
}

// The results grid StringGrid1: one row per clear. Cells are written straight
// into the grid; numbers are formatted into a local buffer, and a real that
// repeats from row to row (the luck, the farm-limit factor) is formatted once.
class ResultsGrid {
 public:
  explicit ResultsGrid(StringGrid& grid) : grid_(grid) {}

  // Every existing cell blank, two rows, the 17 headers in row 0.
  void reset();

  void writeClear(int row) { writeCount(0, row, row); }
  void writeLoss(int row, int eenheid, std::int32_t verlies) { writeCount(eenheid, row, verlies); }
  void writeWall(int row, std::int32_t muur) { writeCount(13, row, muur); }
  void writeLuck(int row, double percent);  // as typed or drawn
  void writeStackLeft(int row, std::int32_t stack) { writeCount(15, row, stack); }
  void writeLimitFactor(int row, double factor);  // "85,71%"
  void addRow();

 private:
  void writeCount(int col, int row, std::int64_t value);

  // The text of a real, remembered for the value it was made from.
  struct RealText {
    std::optional<double> value;
    std::string text;
  };

  StringGrid& grid_;
  RealText luck_;
  RealText limit_;
};

// Why a run ended before its stack (or, between stacks, its wall) was down.
enum class StopKind { None, Stall, Cap };

// Stops a run that would never end. With a fixed luck a clear that leaves the
// wall and (outside Tussen stacks mode) every defending count as they were
// will repeat forever; any run ends after clear MaxClears.
class StopRule {
 public:
  StopRule(bool randomLuck, bool tussenStacks) : randomLuck_(randomLuck), tussen_(tussenStacks) {}

  // Before anything of the clear happens.
  void startClear(std::int32_t muur, const TroepenArray& def) {
    muur_ = muur;
    def_ = def;
  }
  // After clear `clear`. A stop value of 0 is a normal end, never a stop.
  StopKind afterClear(int clear, std::int32_t stopWaarde, std::int32_t muur,
                      const TroepenArray& def) const;

  std::string message(StopKind kind, int clear) const;

 private:
  bool randomLuck_;
  bool tussen_;
  std::int32_t muur_ = 0;
  TroepenArray def_{};
};

// One press of "Simuleren": what a run keeps beside the form's working fields.
// Each world derives its own run from it.
class ClearRun {
 public:
  virtual ~ClearRun() = default;

  // The same road in both worlds: the armies, the clears until the stop value
  // is 0 or the stop rule ends the run, then the closing steps.
  void run();

 protected:
  // Seeds the luck, refreshes the build-time table, counts no clears, reads
  // wall, farm and morale and the world's factors, and resets the grid.
  explicit ClearRun(TForm1& form);

  virtual void readArmies() = 0;
  virtual void clear(int r) = 0;
  virtual void close() = 0;

  // The value whose 0 ends the run: between stacks the wall, else the stack.
  std::int32_t stopWaarde() const { return tussen ? f.MuurLevel : f.StackGrootte; }

  double limitFactor() const;  // of the clear about to be fought
  void drawLuck(int r);        // GelukWaarde: written in percent, kept as a factor
  void wallBeforeBattle();     // MuurSchade, MuurInGevecht, MuurBasis, DefFactor
  // Clear3: the clears before the last plus the share of the army's farm
  // space lost in the last.
  void showClearsNeeded();
  // After the closing steps of a run that had to stop: Clear3 shows that no
  // number of clears exists, and the handler ends with the error that says why.
  void reportStop();

  TForm1& f;
  Control& clear1;
  Control& clear2;
  Control& clear3;
  Control& stack1;
  ResultsGrid grid;
  const bool tussen;
  const bool boerLimiet;

 private:
  bool randomLuck_;
  std::optional<double> typedLuck_;
  StopRule rule_;
  StopKind stop_ = StopKind::None;
  int lastClear_ = 0;
  struct RamWerk {
    double schade;
    std::int32_t muurInGevecht;
  };
  LastResult<RamWerk, std::int32_t, std::int32_t, std::int32_t, double> rammen_;
  LastResult<double, std::int32_t, std::int32_t, double, double> defFactor_;
};

}  // namespace velmora
