// What a run of "Simuleren" that came to its end (or to a stop) leaves in the
// window, checked against the typed inputs alone: every row complete, losses
// never more than the stack held, the wall only falling, "Stack left" the
// wrapped 32-bit farm space of what is left, and the run ended by the rule
// that says it ends.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "fuzz/WindowRules.h"

namespace velmora::fuzz {

using Counts = std::array<std::int32_t, AantalEenheden + 1>;

// Counts as the readers take them: text that is no integer, or a negative
// number, counts 0.
inline Counts typedCounts(const Window& window, const char* prefix) {
  Counts counts{};
  for (int u = 1; u <= AantalEenheden; ++u) {
    const auto value = parseInteger(window.findControl(prefix + std::to_string(u))->text());
    counts[u] = std::max(value.value_or(0), 0);
  }
  return counts;
}

// The game's farm space: a 32-bit sum that wraps.
inline std::int32_t wrappedFarm(const Counts& counts) {
  std::uint32_t sum = 0;
  for (int u = 1; u <= AantalEenheden; ++u)
    sum += static_cast<std::uint32_t>(counts[u]) * static_cast<std::uint32_t>(BoerderijPlaats[u]);
  return static_cast<std::int32_t>(sum);
}

inline std::int32_t cellInteger(const StringGrid& grid, int col, int row) {
  const std::string_view text = grid.cell(col, row);
  const auto value = canonicalInteger(text);
  require(value.has_value(), "a count cell holds an integer", text);
  return *value;
}

inline std::int32_t editInteger(const Window& window, const std::string& name) {
  const std::string& text = window.findControl(name)->text();
  require(isIntegerText(text), "an output edit holds an integer", name + " " + text);
  return *parseInteger(text);
}

struct Inputs {
  Counts att, def;
  std::int32_t wall;
  bool tussen, random, farmLimit;
  std::string luckShown;  // the typed luck as a row shows it
};

inline Inputs typedInputs(const Window& window) {
  Inputs in{typedCounts(window, "Att"), typedCounts(window, "Def"), 0, false, false, false, {}};
  in.wall = std::clamp(parseInteger(window.findControl("Muur")->text()).value_or(0), 0, 20);
  in.tussen = window.findControl("CheckBox12")->checked();
  in.random = window.findControl("CheckBox7")->checked();
  in.farmLimit = window.findControl("CheckBox2")->checked();
  const auto luck = parseReal(PuntNaarKomma(window.findControl("Geluk1")->text()));
  if (!in.random && (!luck || std::fabs(*luck) <= 1e308)) {
    const long double typed = luck.value_or(0);
    in.luckShown = formatReal(static_cast<double>(std::clamp(typed, -25.0L, 25.0L)));
  }
  return in;
}

enum class Ending { Normal, Stall, Cap };

inline std::int64_t troops(const Counts& counts) {
  std::int64_t sum = 0;
  for (int u = 1; u <= AantalEenheden; ++u) sum += counts[u];
  return sum;
}

// The archer world's wall falls by the share of troops lost, a quotient of
// 32-bit troop sums; once a sum has wrapped, that share means nothing and the
// wall may even rise.
inline bool troopSumsWrap(const Inputs& in, const Counts& stack) {
  return troops(stack) > INT32_MAX || troops(in.att) - in.att[Scout] > INT32_MAX;
}

// Rows 1..n of the run's grid; returns whether the last clear changed nothing.
inline bool checkRows(const StringGrid& grid, const Inputs& in, bool archers, int n,
                      std::int32_t& lastStop) {
  Counts left = in.def;
  std::int32_t wall = in.wall;
  bool changed = true;
  // The farm-limit factor repeats from row to row: checked once per text.
  std::string limitChecked;
  for (int r = 1; r <= n; ++r) {
    require(cellInteger(grid, 0, r) == r, "a row is numbered by its clear");
    Counts before = in.tussen ? in.def : left;
    changed = false;
    for (int u = 1; u <= AantalEenheden; ++u) {
      const std::int32_t loss = cellInteger(grid, u, r);
      require(loss >= 0 && loss <= before[u], "a clear kills no more than the stack holds");
      changed |= loss != 0 && !in.tussen;
      if (!in.tussen) left[u] -= loss;
    }
    const std::int32_t newWall = cellInteger(grid, 13, r);
    require(newWall >= 0, "the wall never falls below 0");
    require(newWall <= wall || (archers && troopSumsWrap(in, before)), "the wall only falls");
    changed |= newWall != wall;
    wall = newWall;
    if (in.random) {
      require(isTenthsText(grid.cell(14, r)), "a drawn luck", grid.cell(14, r));
    } else {
      require(grid.cell(14, r) == in.luckShown, "the typed luck, clamped", grid.cell(14, r));
    }
    const std::int32_t stack = cellInteger(grid, 15, r);
    require(stack == wrappedFarm(in.tussen ? in.def : left),
            "stack left is the wrapped farm space");
    const std::string_view limit = grid.cell(16, r);
    if (limit != limitChecked) {
      require(limit.ends_with('%') && shownReal(limit.substr(0, limit.size() - 1)),
              "the farm-limit factor in percent", limit);
      require(in.farmLimit || limit == "100%", "no farm limit counts in full", limit);
      limitChecked = limit;
    }
    lastStop = in.tussen ? wall : stack;
    if (r < n) {
      require(lastStop != 0, "a run ends at the first clear whose stop value is 0");
      require(in.random || changed, "a clear that changed nothing ends the run");
    }
  }
  return !changed;
}

// The attacker's losses of the last clear and the farm space beside them.
inline void checkOutputs(const Window& window, const Inputs& in, bool archers) {
  require(editInteger(window, "Clear1") == wrappedFarm(in.att), "Clear1 is the army's farm space");
  require(editInteger(window, "Stack1") == wrappedFarm(in.def), "Stack1 is the stack's farm space");
  Counts losses{}, survivors{};
  for (int u = 1; u <= AantalEenheden; ++u) {
    losses[u] = editInteger(window, "Att" + std::to_string(u + AantalEenheden));
    require(losses[u] >= 0 && losses[u] <= in.att[u], "the army loses no more than it sent");
    survivors[u] = in.att[u] - losses[u];
  }
  const std::int32_t clear2 = editInteger(window, "Clear2");
  require(clear2 == wrappedFarm(archers ? survivors : losses), "Clear2 is a wrapped farm space");
}

// Only after a run whose last outcome is known and whose grid is its own.
inline void checkRun(const Ran& ran, const Errors& errors, const Window& window) {
  if (ran.handler != Handler::Simulation || ran.runs == 0) return;
  if (!errors.empty() && static_cast<int>(errors.size()) != ran.runs) return;
  const Inputs in = typedInputs(window);
  Ending ending = Ending::Normal;
  int stalled = 0;
  if (!errors.empty()) {
    const std::string& last = errors.back().text;
    if (isRealFault(last)) return;
    stalled = stalledClear(last, in.tussen);
    ending = stalled > 0 ? Ending::Stall : Ending::Cap;
  }
  const StringGrid& grid = *window.findControl("StringGrid1")->grid();
  const int n = grid.rowCount() - 2;
  require(n >= 1 && n <= ClearLimit, "a run shows between 1 and ClearLimit clears");
  for (int c = 0; c < grid.colCount(); ++c) require(grid.cell(c, n + 1).empty(), "last row empty");

  std::int32_t stop = 0;
  const bool unchanged = checkRows(grid, in, ran.archers, n, stop);
  const std::string& clear3 = window.findControl("Clear3")->text();
  switch (ending) {
    case Ending::Normal:
      require(stop == 0, "a run ends normally only when its stop value is 0");
      require(shownReal(clear3).has_value(), "Clear3 shows the clears needed", clear3);
      break;
    case Ending::Stall:
      require(!in.random && unchanged && stop != 0, "a stall is a clear that changed nothing");
      require(stalled == n, "the stall names its clear");
      require(clear3 == "\u221e", "Clear3 after a stall", clear3);
      break;
    case Ending::Cap:
      require(n == ClearLimit && stop != 0, "the cap is clear ClearLimit");
      require(in.random || !unchanged, "a stall at the cap is reported as a stall");
      require(clear3 == CapText, "Clear3 after the cap", clear3);
      break;
  }
  checkOutputs(window, in, ran.archers);
  if (in.random) {
    require(window.findControl("Geluk1")->text() == grid.cell(14, n),
            "Geluk1 shows the last clear's luck");
  }
}

}  // namespace velmora::fuzz
