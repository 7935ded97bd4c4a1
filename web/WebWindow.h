// The window model as the page sees it. The page builds its elements from
// form() and turns each user action into one call here; every call returns,
// as one JSON text, what changed, where the focus is, the error boxes the
// handlers raised, the edits' input hints and whether the results are those
// of the inputs ("resultsAge": what to say when not, else empty). The page
// decides nothing.
//
//   page.js ──> typeText, check, click, press, tab, backtab ──> TForm1
//      ^                                                           │
//      └──── {changes, focus, errors, hints} <── takeChanges() <───┘
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/Analysis.h"
#include "form/AnalysisInput.h"
#include "form/ArmyNeededModel.h"
#include "form/BestArmyModel.h"
#include "form/ChancesModel.h"
#include "form/DefenceNeededModel.h"
#include "form/Form1.h"

namespace velmora::web {

class Json;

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
  // The page's own scenario (as scenarioText wrote it) opened in a window of
  // its own, as the analysis worker does: nothing, or {"error": …}.
  std::optional<std::string> reopen(const std::string& scenario);
  // A scenario from a link's fragment, percent-encoded, opened as
  // openScenario does; a fragment that does not decode is an error too.
  std::string openLink(const std::string& fragment);
  // What "Resultaten kopiëren" puts on the clipboard.
  std::string resultsText();
  // "Nieuw": the window as it opens, every control and the focus, no results
  // yet; an update.
  std::string startAnew();

  // "Kansverdeling" (`kansen` over the window's input as "Simuleren" reads
  // it) in parts, for the page's workers (analysis/Analysis.h): how
  // `workers` workers share `runs` runs, as {"parts": [{"runs": [from, to],
  // "lucks": [from, to], "work": w}, …]}; one part on this window's input,
  // {"part": its text (web/PartTexts.h)}; and the parts' texts, joined by
  // NUL, added up into what the dialog shows of the result
  // (form/ChancesModel.h): {"status", "rows": [[cell, …], …], "firstClears",
  // "shares": […], "percentiles", "exact"}. Either answers {"errors": […]}
  // when reading or a run raised one, {"error": …} for fields the model
  // refuses. The seed is a decimal text (up to 2^64 - 1, more than a script
  // number holds). `progress` hears the share done, 0 to 1, now and then.
  using Progress = std::function<void(double)>;
  static std::string kansenShares(int runs, int workers);
  // How `workers` workers share `runs` runs of a try: {"parts": [[from,
  // to], …]}.
  static std::string runShares(int runs, int workers);
  std::string kansenPart(int runs, const std::string& seed, int max, TaskRange runRange,
                         TaskRange luckRange, Progress progress = {});
  std::string kansenMerge(int runs, const std::string& seed, int max, std::string_view parts);

  // The page's own "Kansverdeling", whose runs go elsewhere: a run starts
  // on the window as it is now, its result is shown, and whether the window
  // reads otherwise now (form/ChancesModel.h judges).
  void markKansen();
  void answeredKansen();
  bool kansenStale();

  // "Benodigd leger": the caption of its fixed luck, the attacker units
  // whose column is shown and the one chosen (`keep` while it is offered),
  // as {"vastGeluk": …, "units": [{"eenheid": u, "name": "Bijl"}, …],
  // "eenheid": u}.
  std::string units(int keep = 0);
  // `nodig` for unit `unit` (1 to 12): with a fixed luck (Geluk1 as typed)
  // when `percent` is 0, else `runs` runs with `seed` of which at least
  // `percent` percent must end within `clears`. {"count": n or null,
  // "answer": the sentence the dialog shows}, {"error": …} for fields the
  // model refuses, or {"errors": […]} as for Kansverdeling.
  std::string nodig(int unit, int clears, int percent, int runs, const std::string& seed,
                    Progress progress = {});

  // nodig with certainty in tries whose runs the page's workers share: one
  // part of the try of `count` of unit `unit`, the runs `runRange`, as
  // {"part": its text} or what nodig answers when reading raised; and the
  // search one step on from `search` (its phase, lo, hi and tries as
  // CountSearch holds them) with the parts of its try, joined by NUL (none
  // at the first step, from a fresh search): {"try": the count to try
  // next, "search": [phase, lo, hi, tries], "from": the share done in
  // thousandths, "span": the thousandths of one try} or what nodig answers.
  std::string nodigTryPart(int unit, int count, int clears, int percent, int runs,
                           const std::string& seed, TaskRange runRange, Progress progress = {});
  std::string nodigStep(int unit, int clears, int percent, int runs, const std::string& seed,
                        const CountSearch& search, std::string_view parts);

  // The page's own "Benodigd leger", whose runs go elsewhere: a run of
  // these fields starts on the window as it is now, its answer (the count,
  // -1 for none, and its line) is shown, whether the window reads otherwise
  // now and whether the answer can be taken over (form/ArmyNeededModel.h
  // judges).
  void markNodig(int unit, int clears, int percent, int runs, const std::string& seed);
  void answeredNodig(int count, const std::string& answer);
  bool nodigStale();
  bool nodigCanTakeOver();
  // "Overnemen in het venster": the answer's count typed into its unit's
  // attacker edit as the user would; an update.
  std::string takeOverNodig();

  // The titles of "Kansverdeling" and "Benodigd leger" with the bounds and
  // first values of their number fields, by the page's names; what their
  // lines say of a run that goes, was cancelled or failed; the stale note
  // and Overnemen's caption: {"kansen": {"title", "fields": {"runs":
  // {"low", "high", "value"}, "max": …}}, "leger": {"title", "fields":
  // {"clears": …, "percent": …, "runs": …}}, "runStates": {"running",
  // "cancelled", "failed"}, "stale", "takeOver"}.
  static std::string dialogRules();

  // "Benodigde verdediging": `verdediging` with a fixed luck (Geluk1 as
  // typed) when `percent` is 0, else `runs` runs with `seed` of which at
  // least `percent` percent must leave the stack standing after `clears`.
  // {"villages": n or null, "stack": [Speer, Zwaard, Boog, Zware] of the
  // answer, "answer", "condition": the lines the dialog shows}, or
  // {"errors": […]} as for Kansverdeling.
  std::string verdediging(int clears, int percent, int runs, const std::string& seed,
                          Progress progress = {});

  // "Beste leger": `beste` for the budget `farm` in steps of `step`, at most
  // `max` clears a run, mixing `eenheden` (2 to 4 distinct units, 1 to 12)
  // in their order, then the army as typed. {"counts": [n, …] per unit or
  // null, "index": the candidate, "score": {"clears", "verlies", "plaats"},
  // "answer", "clears", "typed": the lines the dialog shows}, or
  // {"errors": […]} as for Kansverdeling.
  std::string beste(int farm, int step, int max, const std::vector<int>& eenheden,
                    Progress progress = {});

  // verdediging with certainty and beste in parts for the page's workers,
  // as nodig's and kansen's: one part of the try of `villages` villages,
  // and the search one step on (on a window opened on the page's scenario,
  // whose build-up and stack it reads); how `workers` workers share beste's
  // candidates ({"parts": [[from, to], …]}), the candidates `candidates` in
  // a worker, and the parts added up (on a window opened on the scenario,
  // which also runs the army as typed) into what beste answers.
  std::string verdedigingTryPart(int villages, int clears, int percent, int runs,
                                 const std::string& seed, TaskRange runRange,
                                 Progress progress = {});
  std::string verdedigingStep(int clears, int percent, int runs, const std::string& seed,
                              const CountSearch& search, std::string_view parts);
  std::string besteShares(int farm, int step, int max, const std::vector<int>& eenheden,
                          int workers);
  std::string bestePart(int farm, int step, int max, const std::vector<int>& eenheden,
                        TaskRange candidates, Progress progress = {});
  std::string besteMerge(int farm, int step, int max, const std::vector<int>& eenheden,
                         std::string_view parts);

  // The page's "Benodigde verdediging", drawn from its model. Each answers
  // {"view": …}: the fields' captions, bounds and defaults, the luck as
  // typed, the run's state ("idle", "running", "done", "cancelled",
  // "failed"), the answer and condition lines, whether the answer is stale
  // and whether it can be taken over, with the texts of both.
  std::string defenceDialog();
  // Start with the fields as typed: {"fault": {"field", "text"}} for the
  // first field that holds no value, else the run goes and {"question":
  // {"clears", "percent" (0 for the luck as typed), "runs", "seed"}} says
  // what the worker is to run.
  std::string defenceStart(const std::string& clears, bool certain, const std::string& percent,
                           const std::string& runs, const std::string& seed);
  // The run's end: "done" with the worker's villages (-1 for none),
  // "cancelled" or "failed".
  std::string defenceEnd(const std::string& outcome, int villages);
  // "Overnemen in het venster": an update.
  std::string defenceTakeOver();

  // The page's "Beste leger", drawn from its model, as for "Benodigde
  // verdediging": {"view": …} with the units offered and their ticks, the
  // budget, step and most clears as they stand, the armies they try or why
  // Start is off, the run's state and the answer's three lines.
  std::string bestDialog();
  // A field ("boerderij", "stap", "maxClears") as typed: {"fault": the text
  // of one that holds no value (the field stays as it was) or empty}.
  std::string bestType(const std::string& field, const std::string& text);
  std::string bestTick(int eenheid, bool ticked);
  // Start: {"question": {"farm", "step", "max", "eenheden"}} when the
  // fields can start, and the run goes.
  std::string bestStart();
  // The run's end: "done" with the worker's counts ("19300,0,220", empty for
  // none) and its three lines, "cancelled" or "failed".
  std::string bestEnd(const std::string& outcome, const std::string& counts,
                      const std::string& answer, const std::string& clears,
                      const std::string& typed);
  std::string bestTakeOver();

  // "Simuleren" once on a window of its own, thrown away: the browser
  // compiles the engine's code at its first call, and the user's first
  // press need not wait for that.
  static void warmUp();
  // That, then a short "Kansverdeling" and "Beste leger" on a window of its
  // own, thrown away:
  // the browser optimises a function only once it has run for a while, and
  // an analysis worker's first run need not wait for that either.
  static void warmUpAnalysis();

 private:
  Control* controlAt(int index);
  // The scenario checked and applied: the error boxes its handlers raised,
  // or the error object naming its fault, from `where`.
  std::variant<Errors, std::string> applyText(const std::string& text, std::string_view where);
  std::string update(const Errors& errors);
  static std::variant<ArmyNeededRequest, FieldFault> nodigRequest(int unit, int clears, int percent,
                                                                  int runs,
                                                                  const std::string& seed);
  static std::variant<ChancesRequest, std::string> chancesRequest(int runs, const std::string& seed,
                                                                  int max);
  static std::variant<ArmyNeededRequest, std::string> certainRequest(int unit, int clears,
                                                                     int percent, int runs,
                                                                     const std::string& seed);
  std::variant<DefenceNeededRequest, std::string> defenceRequest(int clears, int percent, int runs,
                                                                 const std::string& seed);
  std::variant<BestArmyRequest, std::string> bestRequest(int farm, int step, int max,
                                                         const std::vector<int>& eenheden);
  void writeDefenceView(Json& json);
  void writeBestView(Json& json);
  BestArmyModel& bestModel();

  TForm1 form_;
  ChancesModel chances_;
  ArmyNeededModel army_;
  DefenceNeededModel defence_;
  std::optional<BestArmyModel> best_;  // made at its first use, from the window as it is then
};

}  // namespace velmora::web
