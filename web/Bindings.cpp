// The window model for the page's script, as plain C functions (called
// through Emscripten's cwrap: no code is generated at run time, so the page's
// content security policy needs no 'unsafe-eval'). The page holds one window;
// each answer is a JSON text (web/WebWindow.h) that stays valid until the
// next call.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "form/FaceTexts.h"
#include "web/WebWindow.h"

namespace {

// The share done of the worker's run, in thousandths, to the worker's script
// (Module.onProgress), only when it has moved on since the last.
EM_JS(void, velmora_post_progress, (int promille), {
  if (Module["onProgress"]) Module["onProgress"](promille);
});

velmora::web::WebWindow::Progress progressToScript() {
  return [shown = -1](double share) mutable {
    const int promille = static_cast<int>(share * 1000);
    if (promille == shown) return;
    shown = promille;
    velmora_post_progress(promille);
  };
}

// A range of tasks as the page gives it, in doubles (a JavaScript number);
// anything below 0 is 0.
velmora::TaskRange taskRange(double from, double to) {
  const auto task = [](double v) -> std::uint64_t {
    return v > 0 ? static_cast<std::uint64_t>(std::min(v, 1e15)) : 0;
  };
  return {task(from), task(to)};
}

std::vector<int> unitList(std::string_view text) {
  std::vector<int> units;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view word = text.substr(0, comma);
    int unit = 0;
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), unit);
    if (fault != std::errc() || end != word.data() + word.size()) return {};
    units.push_back(unit);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return units;
}

velmora::web::WebWindow& window() {
  static velmora::web::WebWindow one;
  return one;
}

const char* answer(std::string text) {
  static std::string last;
  last = std::move(text);
  return last.c_str();
}

// A search as the page gives it back, in its four numbers.
velmora::CountSearch searchOf(int phase, int lo, int hi, double tries) {
  velmora::CountSearch search;
  if (phase < 0 || phase > static_cast<int>(velmora::CountSearch::Phase::NotFound)) phase = 0;
  search.phase = static_cast<velmora::CountSearch::Phase>(phase);
  search.lo = lo;
  search.hi = hi;
  search.tries = static_cast<std::uint64_t>(std::clamp(tries, 0.0, 1e15));
  return search;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* velmora_form() {
  return answer(window().form());
}
EMSCRIPTEN_KEEPALIVE const char* velmora_type_text(int index, const char* text) {
  return answer(window().typeText(index, text));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_check(int index, int checked) {
  return answer(window().check(index, checked != 0));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_click(int index) {
  return answer(window().click(index));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_press(int index) {
  return answer(window().press(index));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_tab() {
  return answer(window().tab());
}
EMSCRIPTEN_KEEPALIVE const char* velmora_backtab() {
  return answer(window().backtab());
}
EMSCRIPTEN_KEEPALIVE const char* velmora_grid_rows(int index, int from, int count) {
  return answer(window().gridRows(index, from, count));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_scenario_text() {
  return answer(window().scenarioText());
}
// A scenario's bytes cross as they are, with their length: a NUL in a file
// or a link is a byte like any other, and the reader judges it.
EMSCRIPTEN_KEEPALIVE const char* velmora_open_scenario(const char* bytes, int length,
                                                       const char* source) {
  return answer(
      window().openScenario(std::string(bytes, static_cast<std::size_t>(length)), source));
}
// The most bytes a scenario may have; the page reads a file no further than
// one byte beyond, which is refused.
EMSCRIPTEN_KEEPALIVE double velmora_max_scenario_bytes() {
  return static_cast<double>(velmora::MaxScenarioBytes);
}
EMSCRIPTEN_KEEPALIVE const char* velmora_open_link(const char* bytes, int length) {
  return answer(window().openLink(std::string(bytes, static_cast<std::size_t>(length))));
}
// The box for a seed typed in an analysis dialog: empty when it is a seed.
EMSCRIPTEN_KEEPALIVE const char* velmora_seed_fault(const char* seed) {
  return answer(velmora::seedFromText(seed) ? std::string() : std::string(velmora::SeedText));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_results_text() {
  return answer(window().resultsText());
}
EMSCRIPTEN_KEEPALIVE const char* velmora_start_anew() {
  return answer(window().startAnew());
}

// kansen in parts: how the page's workers share a run, one part in a worker,
// and the parts' texts (joined by NUL, crossing as bytes with their length)
// added up on the page. A call for the analysis worker opens a window of
// its own on the page's scenario, so the page's window is never touched
// from the worker.
EMSCRIPTEN_KEEPALIVE const char* velmora_kansen_shares(int runs, int workers) {
  return answer(velmora::web::WebWindow::kansenShares(runs, workers));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_run_shares(int runs, int workers) {
  return answer(velmora::web::WebWindow::runShares(runs, workers));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_kansen_part(const char* scenario, int runs,
                                                     const char* seed, int max, double runFrom,
                                                     double runTo, double luckFrom, double luckTo) {
  velmora::web::WebWindow fresh;
  if (auto error = fresh.reopen(scenario)) return answer(*error);
  return answer(fresh.kansenPart(runs, seed, max, taskRange(runFrom, runTo),
                                 taskRange(luckFrom, luckTo), progressToScript()));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_kansen_merge(int runs, const char* seed, int max,
                                                      const char* parts, int length) {
  return answer(window().kansenMerge(runs, seed, max,
                                     std::string_view(parts, static_cast<std::size_t>(length))));
}

// The units offered, keeping `keep` chosen while it is offered.
EMSCRIPTEN_KEEPALIVE const char* velmora_units(int keep) {
  return answer(window().units(keep));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_dialog_rules() {
  return answer(velmora::web::WebWindow::dialogRules());
}
EMSCRIPTEN_KEEPALIVE const char* velmora_nodig(const char* scenario, int eenheid, int clears,
                                               int percent, int runs, const char* seed) {
  velmora::web::WebWindow fresh;
  if (auto error = fresh.reopen(scenario)) return answer(*error);
  return answer(fresh.nodig(eenheid, clears, percent, runs, seed, progressToScript()));
}

// nodig with certainty, its tries shared by the page's workers: one part of
// a try in a worker, and the search one step on, on the page.
EMSCRIPTEN_KEEPALIVE const char* velmora_nodig_try(const char* scenario, int eenheid, int count,
                                                   int clears, int percent, int runs,
                                                   const char* seed, double runFrom, double runTo) {
  velmora::web::WebWindow fresh;
  if (auto error = fresh.reopen(scenario)) return answer(*error);
  return answer(fresh.nodigTryPart(eenheid, count, clears, percent, runs, seed,
                                   taskRange(runFrom, runTo), progressToScript()));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_nodig_step(int eenheid, int clears, int percent, int runs,
                                                    const char* seed, int phase, int lo, int hi,
                                                    double tries, const char* parts, int length) {
  return answer(window().nodigStep(eenheid, clears, percent, runs, seed,
                                   searchOf(phase, lo, hi, tries),
                                   std::string_view(parts, static_cast<std::size_t>(length))));
}

EMSCRIPTEN_KEEPALIVE const char* velmora_verdediging(const char* scenario, int clears, int percent,
                                                     int runs, const char* seed) {
  velmora::web::WebWindow fresh;
  if (auto error = fresh.reopen(scenario)) return answer(*error);
  return answer(fresh.verdediging(clears, percent, runs, seed, progressToScript()));
}
// The units to mix cross as their numbers in order, separated by commas
// ("3,6,9"); a text that is not such a list mixes no unit, which is refused.
EMSCRIPTEN_KEEPALIVE const char* velmora_beste(const char* scenario, int farm, int step, int max,
                                               const char* eenheden) {
  velmora::web::WebWindow fresh;
  if (auto error = fresh.reopen(scenario)) return answer(*error);
  return answer(fresh.beste(farm, step, max, unitList(eenheden), progressToScript()));
}

// verdediging with certainty and beste in parts, as nodig's and kansen's;
// the steps and the merge open a window of their own on the page's
// scenario too, for the build-up, the stack and the army as typed.
EMSCRIPTEN_KEEPALIVE const char* velmora_verdediging_try(const char* scenario, int villages,
                                                         int clears, int percent, int runs,
                                                         const char* seed, double runFrom,
                                                         double runTo) {
  velmora::web::WebWindow fresh;
  if (auto error = fresh.reopen(scenario)) return answer(*error);
  return answer(fresh.verdedigingTryPart(villages, clears, percent, runs, seed,
                                         taskRange(runFrom, runTo), progressToScript()));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_verdediging_step(const char* scenario, int clears,
                                                          int percent, int runs, const char* seed,
                                                          int phase, int lo, int hi, double tries,
                                                          const char* parts, int length) {
  velmora::web::WebWindow fresh;
  if (auto error = fresh.reopen(scenario)) return answer(*error);
  return answer(fresh.verdedigingStep(clears, percent, runs, seed, searchOf(phase, lo, hi, tries),
                                      std::string_view(parts, static_cast<std::size_t>(length))));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_beste_shares(int farm, int step, int max,
                                                      const char* eenheden, int workers) {
  return answer(window().besteShares(farm, step, max, unitList(eenheden), workers));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_beste_part(const char* scenario, int farm, int step,
                                                    int max, const char* eenheden, double from,
                                                    double to) {
  velmora::web::WebWindow fresh;
  if (auto error = fresh.reopen(scenario)) return answer(*error);
  return answer(fresh.bestePart(farm, step, max, unitList(eenheden), taskRange(from, to),
                                progressToScript()));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_beste_merge(const char* scenario, int farm, int step,
                                                     int max, const char* eenheden,
                                                     const char* parts, int length) {
  velmora::web::WebWindow fresh;
  if (auto error = fresh.reopen(scenario)) return answer(*error);
  return answer(fresh.besteMerge(farm, step, max, unitList(eenheden),
                                 std::string_view(parts, static_cast<std::size_t>(length))));
}

// For the page: its own "Kansverdeling" and "Benodigd leger", whose runs go
// in the worker, judged on the page's window (a run starts, its answer is
// shown, is it stale, can it be taken over), and the engine's code compiled
// before the first press.
EMSCRIPTEN_KEEPALIVE void velmora_mark_kansen() {
  window().markKansen();
}
EMSCRIPTEN_KEEPALIVE void velmora_answered_kansen() {
  window().answeredKansen();
}
EMSCRIPTEN_KEEPALIVE int velmora_kansen_stale() {
  return window().kansenStale() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void velmora_mark_nodig(int eenheid, int clears, int percent, int runs,
                                             const char* seed) {
  window().markNodig(eenheid, clears, percent, runs, seed);
}
// `count` is -1 when no count does it.
EMSCRIPTEN_KEEPALIVE void velmora_answered_nodig(int count, const char* line) {
  window().answeredNodig(count, line);
}
EMSCRIPTEN_KEEPALIVE int velmora_nodig_stale() {
  return window().nodigStale() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int velmora_nodig_can_take_over() {
  return window().nodigCanTakeOver() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* velmora_take_over_nodig() {
  return answer(window().takeOverNodig());
}

// For the page: "Benodigde verdediging" and "Beste leger" on the page's
// window, each answer drawn from the dialog's model.
EMSCRIPTEN_KEEPALIVE const char* velmora_defence_dialog() {
  return answer(window().defenceDialog());
}
EMSCRIPTEN_KEEPALIVE const char* velmora_defence_start(const char* clears, int certain,
                                                       const char* percent, const char* runs,
                                                       const char* seed) {
  return answer(window().defenceStart(clears, certain != 0, percent, runs, seed));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_defence_end(const char* outcome, int villages) {
  return answer(window().defenceEnd(outcome, villages));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_defence_take_over() {
  return answer(window().defenceTakeOver());
}
EMSCRIPTEN_KEEPALIVE const char* velmora_best_dialog() {
  return answer(window().bestDialog());
}
EMSCRIPTEN_KEEPALIVE const char* velmora_best_type(const char* field, const char* text) {
  return answer(window().bestType(field, text));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_best_tick(int eenheid, int ticked) {
  return answer(window().bestTick(eenheid, ticked != 0));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_best_start() {
  return answer(window().bestStart());
}
EMSCRIPTEN_KEEPALIVE const char* velmora_best_end(const char* outcome, const char* counts,
                                                  const char* answerLine, const char* clears,
                                                  const char* typed) {
  return answer(window().bestEnd(outcome, counts, answerLine, clears, typed));
}
EMSCRIPTEN_KEEPALIVE const char* velmora_best_take_over() {
  return answer(window().bestTakeOver());
}

EMSCRIPTEN_KEEPALIVE void velmora_warm_up() {
  velmora::web::WebWindow::warmUp();
}

EMSCRIPTEN_KEEPALIVE void velmora_analysis_warm_up() {
  velmora::web::WebWindow::warmUpAnalysis();
}

}  // extern "C"
