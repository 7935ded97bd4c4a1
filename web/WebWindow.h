// The window model as the page sees it. The page builds its elements from
// form() and turns each user action into one call here; every call returns,
// as one JSON text, what changed, where the focus is, the error boxes the
// handlers raised and the edits' input hints. The page decides nothing.
//
//   page.js ──> typeText, check, click, press, tab, backtab ──> TForm1
//      ^                                                           │
//      └──── {changes, focus, errors, hints} <── takeChanges() <───┘
#pragma once

#include <string>

#include "form/Form1.h"

namespace velmora::web {

class WebWindow {
 public:
  WebWindow() = default;

  // Every control (name, kind, place, size, text, states, focus order and
  // what a screen reader says of it), the grids' sizes, the memo's lines,
  // the focus and the hints.
  std::string form();

  // The user events; `index` is a control's place in form order.
  std::string typeText(int index, const std::string& text);
  std::string check(int index, bool checked);
  std::string click(int index);  // Enter or Space on a focused button
  std::string press(int index);  // a mouse click
  std::string tab();
  std::string backtab();

  // Rows [from, from + count) of a grid, each an array of its cell texts.
  std::string gridRows(int index, int from, int count);

  // The inputs as "Scenario opslaan" writes them: {"text": …} or {"error": …}.
  std::string scenarioText();
  // The whole text checked first, then applied as "Scenario openen" does:
  // an update, or {"error": …} naming the faulty line with nothing changed.
  // `source` is the file's name, empty for a link.
  std::string openScenario(const std::string& text, const std::string& source);
  // What "Resultaten kopiëren" puts on the clipboard.
  std::string resultsText();

  // "Kansverdeling": `kansen` over the window's input as "Simuleren" reads
  // it, {"errors": […]} when reading or a run raised one, else the figures:
  // {"perClears": […], "meer", "percentielen": [k or null, …], "exact1"
  // (thousandths), "exact2" (millionths)}. The seed is a decimal text (up to
  // 2^64 - 1, more than a script number holds).
  std::string kansen(int runs, const std::string& seed, int max);

  // "Benodigd leger": the attacker units whose column is shown, as
  // [{"eenheid": u, "name": "Bijl"}, …].
  std::string units();
  // `nodig` for unit `eenheid` (1 to 12): with a fixed luck (Geluk1 as typed)
  // when `percent` is 0, else `runs` runs with `seed` of which at least
  // `percent` percent must end within `clears`. {"aantal": n or null}, or
  // {"errors": […]} as for kansen.
  std::string nodig(int eenheid, int clears, int percent, int runs, const std::string& seed);

 private:
  Control* controlAt(int index);
  std::string update(const Errors& errors);

  TForm1 form_;
};

}  // namespace velmora::web
