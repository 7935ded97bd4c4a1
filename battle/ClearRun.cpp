/*
 * Runs one simulation from setup to closing report, leaving the battle itself to the derived
 * class. The constructor fills the form's working fields, and run() then reads the armies, repeats
 * clears and closes. Data passes between the steps through those shared form fields, so each
 * derived clear() must leave MuurLevel, DefTroepen and StopWaarde up to date, because the stop
 * rule and the loop condition read them straight afterwards. ResultsGrid turns the figures of each
 * clear into cell text along the way.
 */
#include "battle/ClearRun.h"

#include <algorithm>
#include <charconv>

#include "battle/Formulas.h"
#include "numbers/NumberText.h"

namespace velmora {

namespace {

constexpr int HeaderRow = 0;
constexpr int LuckCol = 14;
constexpr int LimitCol = 16;

}  // namespace

void ResultsGrid::reset() {
  // Rows beyond the second are dropped and come back empty, so only the two
  // rows that stay need their blanks; a header cell gets its header at once.
  const int rows = std::min(grid_.rowCount(), 2);
  const int headers = static_cast<int>(KolomKoppen.size());
  for (int row = 0; row < rows; ++row) {
    // In the header row blanking starts past the last header, so any extra columns there are
    // cleared too.
    for (int col = row == HeaderRow ? headers : 0; col < grid_.colCount(); ++col) {
      grid_.setCell(col, row, " ");
    }
  }
  grid_.setRowCount(2);
  for (int col = 0; col < headers; ++col) {
    grid_.setCell(col, HeaderRow, KolomKoppen[static_cast<std::size_t>(col)]);
  }
}

void ResultsGrid::writeCount(int col, int row, std::int64_t value) {
  char text[24];
  // A 64-bit integer takes at most 20 characters with its sign, so 24 always suffice and the error
  // code needs no check. No terminator is written; the length comes from the end pointer.
  const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
  grid_.setCell(col, row, std::string_view(text, static_cast<std::size_t>(end - text)));
}

void ResultsGrid::writeLuck(int row, double percent) {
  // The remembered value starts empty, which differs from every number, so the first call always
  // formats.
  if (luck_.value != percent) {
    luck_.text = formatReal(percent);
    luck_.value = percent;
  }
  grid_.setCell(LuckCol, row, luck_.text);
}

void ResultsGrid::writeLimitFactor(int row, double factor) {
  if (limit_.value != factor) {
    // A factor of 0.857142 is rounded to 0.8571 and then shown as 85,71%.
    limit_.text = formatReal(static_cast<long double>(Afronden(4, factor)) * 100);
    limit_.text += '%';
    limit_.value = factor;
  }
  grid_.setCell(LimitCol, row, limit_.text);
}

void ResultsGrid::addRow() {
  grid_.setRowCount(grid_.rowCount() + 1);
}

StopKind StopRule::afterClear(int clear, std::int32_t stopWaarde, std::int32_t muur,
                              const TroepenArray& def) const {
  // This test comes first because a wall already at 0 stays at 0: between stacks that would
  // otherwise pass for a stall, although the run is finished.
  if (stopWaarde == 0) return StopKind::None;
  const bool unchanged = muur == muur_ && (tussen_ || def == def_);
  // With random luck an unchanged clear proves nothing, since the next draw may differ; only the
  // cap stops such a run.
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
  return "Gestopt na " + formatInteger(MaxClears) + " clears: " +
         (tussen_ ? "de muur is nog niet omlaag." : "de stack is nog niet verslagen.");
}

ClearRun::ClearRun(TForm1& form)
    : f(form),
      clear1(form.control("Clear1")),
      clear2(form.control("Clear2")),
      clear3(form.control("Clear3")),
      stack1(form.control("Stack1")),
      grid(*form.control("StringGrid1").grid()),
      tussen(form.control("CheckBox12").checked()),
      boerLimiet(form.control("CheckBox2").checked()),
      randomLuck_(form.control("CheckBox7").checked()),
      rule_(randomLuck_, tussen) {
  f.seedRandom();
  f.BouwTijdenBerekenen();
  f.AantalClears = 0;
  f.MiscInLezen(f.MuurLevel, f.BoerderijLevel, f.LimietPerLevel, f.MoraalFactor);
  f.MoraalFactor = real::store(f.MoraalFactor / 100.0L);
  f.BoerderijLimiet = i32::mul(f.BoerderijLevel, f.LimietPerLevel);
  f.InstellingenFactoren(f.NachtFactor, f.AttGeloof, f.DefGeloof, f.VerliesExponent);
  grid.reset();
}

void ClearRun::run() {
  readArmies();
  // Needs StackGrootte from readArmies. The loop tests its condition only at the end, so even an
  // empty stack gets one clear.
  f.StopWaarde = stopWaarde();
  int r = 1;
  do {
    // The snapshot must precede clear(), which overwrites both the wall and the troops.
    rule_.startClear(f.MuurLevel, f.DefTroepen);
    clear(r);
    stop_ = rule_.afterClear(r, f.StopWaarde, f.MuurLevel, f.DefTroepen);
    lastClear_ = r++;
  } while (f.StopWaarde != 0 && stop_ == StopKind::None);
  close();
}

double ClearRun::limitFactor() const {
  return boerLimiet ? BoerderijFactor(f.StackGrootte, f.BoerderijLimiet) : 1.0;
}

void ClearRun::drawLuck(int r) {
  // A typed luck cannot change while the run computes: it is read once. A
  // random luck is drawn anew for every clear.
  if (randomLuck_ || !typedLuck_) {
    f.GelukFactor(f.GelukWaarde);
    // Stored as a percentage, before the conversion below; storing the factor would convert it a
    // second time on the next clear.
    if (!randomLuck_) typedLuck_ = f.GelukWaarde;
  } else {
    f.GelukWaarde = *typedLuck_;
  }
  grid.writeLuck(r, f.GelukWaarde);
  // A luck of -25 percent becomes the factor 0.75.
  f.GelukWaarde = real::store(f.GelukWaarde / 100.0L + 1.0L);
}

// The caller must have set LimietFactor and the attacker's troops and tech for this clear.
// MuurLevel itself is left alone: the rams lower only the wall used in the battle.
void ClearRun::wallBeforeBattle() {
  const RamWerk ram = rammen_(
      [](std::int32_t level, std::int32_t rammen, std::int32_t muur, double geloof) {
        const double schade = RamSchade(level, rammen, muur, AanvalWaarde, geloof);
        return RamWerk{schade, MuurNaRammen(muur, schade)};
      },
      f.AttTech[Ram], f.AttTroepen[Ram], f.MuurLevel, f.AttGeloof);
  f.MuurSchade = ram.schade;
  f.MuurInGevecht = ram.muurInGevecht;
  // A battle wall of 10 gives 520, and a wall of 0 still gives 20.
  f.MuurBasis = i32::add(i32::mul(50, f.MuurInGevecht), 20);
  f.DefFactor =
      defFactor_(VerdedigingFactor, f.NachtFactor, f.MuurInGevecht, f.DefGeloof, f.LimietFactor);
}

void ClearRun::showClearsNeeded() {
  // The caller makes ClearGrootte nonzero first. With 5 clears counted and 0.4 of the army lost in
  // the last, this gives 0.4 + 5 - 1 = 4.4.
  f.AantalClears = real::store(
      Afronden(2, real::divide(f.VerliesGrootte, f.ClearGrootte) + f.AantalClears) - 1.0L);
  f.setText(clear3, formatReal(f.AantalClears));
}

// Call this last: it replaces the number showClearsNeeded put in Clear3, and the throw skips
// whatever follows.
void ClearRun::reportStop() {
  if (stop_ == StopKind::None) return;
  f.setText(clear3, stop_ == StopKind::Stall ? "\u221e" : "> " + formatInteger(MaxClears));
  throw HandlerError(rule_.message(stop_, lastClear_));
}

}  // namespace velmora
