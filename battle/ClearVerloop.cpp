/*
 * Supplies the steps around a battle loop that the caller writes itself: setup, grid output, luck,
 * the stop check and the final report. The caller runs startRun once, takes the rule's snapshot
 * before each clear, asks afterClear once the wall and troops are updated, and calls reportStop at
 * the very end because it may throw. The form's fields carry the state between these steps.
 */
#include "battle/ClearVerloop.h"

#include <charconv>

#include "input/Getallen.h"
#include "input/Reken.h"

namespace velmora {

namespace {

constexpr int HeaderRow = 0;
constexpr int LuckCol = 14;
constexpr int LimitCol = 16;

}  // namespace

void ResultsGrid::reset() {
  // Rows beyond the second are dropped and come back empty, so only the two
  // rows that stay need their blanks.
  const int rows = std::min(grid_.rowCount(), 2);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < grid_.colCount(); ++col) grid_.setCell(col, row, " ");
  }
  grid_.setRowCount(2);
  // Written after the blanking, which also covers row 0; columns beyond the last header keep their
  // blank.
  for (int col = 0; col < static_cast<int>(KolomKoppen.size()); ++col) {
    grid_.setCell(col, HeaderRow, KolomKoppen[static_cast<std::size_t>(col)]);
  }
}

void ResultsGrid::writeCount(int col, int row, std::int64_t value) {
  char text[24];
  // The buffer holds any 64-bit integer with its sign, so the conversion cannot run out of room.
  const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
  grid_.setCell(col, row, std::string_view(text, static_cast<std::size_t>(end - text)));
}

void ResultsGrid::writeLuck(int row, double percent) {
  grid_.setCell(LuckCol, row, luck_.of(percent, ""));
}

void ResultsGrid::writeLimitFactor(int row, double factor) {
  // The percentage is rounded before it is compared, so factors that agree to four decimals share
  // one text.
  grid_.setCell(LimitCol, row, limit_.of(static_cast<long double>(Afronden(4, factor)) * 100, "%"));
}

void ResultsGrid::addRow() {
  grid_.setRowCount(grid_.rowCount() + 1);
}

std::string_view ResultsGrid::RealText::of(long double x, std::string_view suffix) {
  // Only the number is compared, not the suffix, so each RealText must keep to one suffix: none
  // for the luck, a percent sign for the limit.
  if (value != x) {
    value = x;
    text = formatReal(x);
    text += suffix;
  }
  // The view points into the stored text and is valid only until the next change, so it has to be
  // used at once.
  return text;
}

void ClearLuck::next(double& percent) {
  if (random_) {
    form_.GelukFactor(percent);
    return;
  }
  if (!typed_) {
    form_.GelukFactor(percent);
    typed_ = percent;
  }
  // The caller turns its variable into a factor after each call, so the percentage has to be put
  // back for every clear.
  percent = *typed_;
}

StopKind StopRule::afterClear(int clear, std::int32_t stopWaarde, std::int32_t muur,
                              const TroepenArray& def) const {
  // Tested before the stall, since a wall that was and stays 0 is unchanged yet means the run is
  // done.
  if (stopWaarde == 0) return StopKind::None;
  // Between stacks the caller refills the stack for every clear, so only the wall can carry
  // progress over.
  const bool unchanged = muur == muur_ && (tussen_ || def == def_);
  if (!randomLuck_ && unchanged) return StopKind::Stall;
  if (clear >= MaxClears) return StopKind::Cap;
  return StopKind::None;
}

std::string StopRule::message(StopKind kind, int clear) const {
  if (kind == StopKind::Stall) {
    return "Clear " + formatInteger(clear) + " verandert niets meer: " +
           (tussen_ ? "met deze aanval gaat de muur nooit omlaag."
                    : "deze aanval verslaat de stack nooit.");
  }
  // Every kind but Stall ends here, so None must be filtered out beforehand, as reportStop does.
  return "Gestopt na " + formatInteger(MaxClears) + " clears: " +
         (tussen_ ? "de muur is nog niet omlaag." : "de stack is nog niet verslagen.");
}

RunControls::RunControls(TForm1& form)
    : clear1(form.control("Clear1")),
      clear2(form.control("Clear2")),
      clear3(form.control("Clear3")),
      stack1(form.control("Stack1")),
      boerLimiet(form.control("CheckBox2")),
      randomLuck(form.control("CheckBox7")),
      tussenStacks(form.control("CheckBox12")),
      grid(*form.control("StringGrid1").grid()) {}

void startRun(TForm1& form, ResultsGrid& grid) {
  form.seedRandom();
  form.BouwTijdenBerekenen();
  form.AantalClears = 0;
  form.MiscInLezen(form.MuurLevel, form.BoerderijLevel, form.LimietPerLevel, form.MoraalFactor);
  form.MoraalFactor = real::store(form.MoraalFactor / 100.0L);
  // Needs the level and the limit per level that MiscInLezen has just read.
  form.BoerderijLimiet = i32::mul(form.BoerderijLevel, form.LimietPerLevel);
  form.InstellingenFactoren(form.NachtFactor, form.AttGeloof, form.DefGeloof, form.VerliesExponent);
  grid.reset();
}

// Clear3 must already hold its ordinary result, as this overwrites it for a stopped run and leaves
// it for a normal end.
void reportStop(TForm1& form, Control& clear3, const StopRule& rule, StopKind stop, int clear) {
  if (stop == StopKind::None) return;
  form.setText(clear3, stop == StopKind::Stall ? "\u221e" : "> 100000");
  throw HandlerError(rule.message(stop, clear));
}

}  // namespace velmora
