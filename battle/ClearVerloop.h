// What the two "Simuleren" handlers share around their battles: the setup that
// reads the world's settings, the results grid with its one writer, the luck of
// a clear, the rule that stops a run which would never end, and the closing
// output. The battle inside a clear is each world's own (Simulatie.cpp without
// archers, BoogWereld.cpp with archers).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/Form1.h"

namespace velmora {

inline constexpr int MaxClears = 100000;

// The results grid StringGrid1: one row per clear. Cells are written straight
// into the grid; numbers are formatted into a local buffer, and a real that
// repeats from row to row (the luck, the farm-limit factor) is formatted once.
class ResultsGrid {
 public:
  explicit ResultsGrid(StringGrid& grid) : grid_(grid) {}

  // Every existing cell blank, two rows, the 17 headers in row 0.
  void reset();

  void writeCount(int col, int row, std::int64_t value);
  void writeLuck(int row, double percent);        // column 14, as typed or drawn
  void writeLimitFactor(int row, double factor);  // column 16, "85,71%"
  void addRow();

 private:
  // The text of a real, remembered for the value it was made for.
  struct RealText {
    std::optional<long double> value;
    std::string text;
    std::string_view of(long double x, std::string_view suffix);
  };

  StringGrid& grid_;
  RealText luck_;
  RealText limit_;
};

// The luck of each clear. A typed luck does not change while a run computes,
// so it is read once; a random luck is drawn anew for every clear.
class ClearLuck {
 public:
  ClearLuck(TForm1& form, const Control& randomBox) : form_(form), random_(randomBox.checked()) {}
  bool random() const { return random_; }
  void next(double& percent);

 private:
  TForm1& form_;
  bool random_;
  std::optional<double> typed_;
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

// The controls a run uses, found once per run.
struct RunControls {
  explicit RunControls(TForm1& form);

  Control& clear1;
  Control& clear2;
  Control& clear3;
  Control& stack1;
  Control& boerLimiet;    // CheckBox2
  Control& randomLuck;    // CheckBox7
  Control& tussenStacks;  // CheckBox12
  StringGrid& grid;
};

// Setup shared by both worlds, in order: seed the luck, refresh the build-time
// table, count no clears, read wall, farm and morale and the world's factors,
// reset the results grid.
void startRun(TForm1& form, ResultsGrid& grid);

// After the closing steps of a run that had to stop: Clear3 shows that no
// number of clears exists, and the handler ends with the error that says why.
void reportStop(TForm1& form, Control& clear3, const StopRule& rule, StopKind stop, int clear);

}  // namespace velmora
