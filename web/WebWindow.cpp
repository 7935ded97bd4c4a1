/*
 * Turns the form and its analysis dialogs into JSON for a page: a call changes or reads form_ or a
 * dialog's model, and update() then reports what changed, the focus, the error boxes and the
 * hints. The analyses come in two shapes, run whole or cut into parts whose texts are merged here.
 * Dialog numbers pass through a request function first, which gives either a request or an error
 * object ready to send. Analysis code runs inside form_.dispatch, which hands raised errors back
 * as boxes. The models chances_, army_, defence_ and best_ remember a question between calls, so a
 * start has to come before its end.
 */
#include "web/WebWindow.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "analysis/Analysis.h"
#include "analysis/Tries.h"
#include "form/AccessibleNames.h"
#include "form/AnalysisInput.h"
#include "form/ArmyNeededModel.h"
#include "form/BestArmyModel.h"
#include "form/BestArmyTexts.h"
#include "form/ChancesModel.h"
#include "form/DefenceNeededModel.h"
#include "form/DefenceNeededTexts.h"
#include "form/FaceTexts.h"
#include "form/FormTable.h"
#include "form/ReadHints.h"
#include "form/ResultsText.h"
#include "form/Scenario.h"
#include "web/Json.h"
#include "web/PartTexts.h"

namespace velmora::web {
namespace {

// What may change while the window is open.
void writeState(Json& json, const Control& control) {
  // form() and update() both write these fields, so a page can read a control's state the same way
  // on the first load and after a change.
  json.field("left", control.left())
      .field("top", control.top())
      .field("text", control.text())
      .field("visible", control.visible())
      .field("enabled", control.enabled())
      .field("checked", control.checked());
  // A grid's size counts as state because rows can come and go while the window is open. The cells
  // themselves are not written here; gridRows hands them out.
  if (const StringGrid* grid = control.grid()) {
    json.field("rows", grid->rowCount()).field("cols", grid->colCount());
  }
}

// Writes the whole list afresh for form() and for update(). A control that no longer has a hint is
// simply missing from it, so a reader must replace its old list and not add to it.
void writeHints(Json& json, const Window& window) {
  json.key("hints").beginArray();
  for (std::size_t i = 0; i < window.controlCount(); ++i) {
    const Control& control = window.controlAt(i);
    if (control.kind() != ControlKind::Edit || !control.enabled()) continue;
    if (const std::optional<std::string> text = hintText(window, control)) {
      // The description is the control's own spoken description joined with the hint, so that a
      // reader of this entry need not combine the two.
      json.beginObject()
          .field("i", i)
          .field("text", *text)
          .field("description",
                 describedWithHint(accessibleText(window, control).description, *text))
          .endObject();
    }
  }
  json.endArray();
}

// The key is written even when there are no errors, as an empty array. A cancelled run is told by
// exactly that: errors present but empty, and no result beside it.
void writeErrors(Json& json, const Errors& errors) {
  json.key("errors").beginArray();
  for (const ErrorMessage& error : errors) {
    json.beginObject()
        .field("text", error.text)
        .field("stop", error.kind == ErrorKind::Information)
        .endObject();
  }
  json.endArray();
}

// The blocks a narrow page stacks: each line as the controls' places in form
// order, -1 for a slot left empty so that the slots after it keep their column.
void writeGroups(Json& json) {
  json.key("groups").beginArray();
  for (const FormGroup& group : formGroups()) {
    json.beginObject().field("name", group.name);
    json.key("columns").beginArray();
    for (std::string_view heading : group.columns) json.value(heading);
    json.endArray();
    json.key("lines").beginArray();
    for (const FormLine& line : group.lines) {
      // Empty slots at the end of a line are cut off, those in between stay. A line of five slots
      // with the first and third filled gives used = 3 and three values, the middle one -1, so the
      // third slot keeps its column.
      std::size_t used = line.size();
      while (used > 0 && line[used - 1].empty()) --used;
      json.beginArray();
      for (std::size_t slot = 0; slot < used; ++slot) json.value(formRowIndex(line[slot]));
      json.endArray();
    }
    json.endArray().endObject();
  }
  json.endArray();
}

// For a question or text that is refused: one message under "error". Boxes that a handler raised
// go under "errors" instead, as an array, so the two can be told apart by their key.
std::string errorObject(const std::string& message) {
  Json json;
  json.beginObject().field("error", message).endObject();
  return json.text();
}

// The value is passed apart from the field because the callers differ: the defence view gives the
// field's default, the view of Beste leger gives what its model holds now.
void writeField(Json& json, std::string_view key, const NumberField& field, int value) {
  json.key(key)
      .beginObject()
      .field("name", field.name)
      .field("label", withoutAccelerator(field.label))
      .field("accessibleName", field.accessibleName)
      .field("low", field.low)
      .field("high", field.high)
      .field("value", value)
      .endObject();
}

std::string_view stateName(RunState state) {
  switch (state) {
    case RunState::Running:
      return "running";
    case RunState::Done:
      return "done";
    case RunState::Cancelled:
      return "cancelled";
    case RunState::Failed:
      return "failed";
    case RunState::Idle:
      // Idle leaves the switch and shares the return below with any value that has no case. There
      // is no default label, so a compiler can still warn when RunState gains a state.
      break;
  }
  return "idle";
}

// What kansen's dialog shows of the result its model holds.
std::string chancesJson(const ChancesModel& model) {
  Json json;
  json.beginObject();
  // The model must already hold a result, since texts() is dereferenced here. kansenMerge sees to
  // that by calling finished on its model first.
  const ChancesTexts& texts = *model.texts();
  json.field("status", model.status());
  json.key("rows").beginArray();
  for (const auto& row : texts.rows) {
    json.beginArray();
    for (const std::string& cell : row) json.value(cell);
    json.endArray();
  }
  json.endArray();
  json.field("firstClears", texts.firstClears);
  json.key("shares").beginArray();
  for (const double share : texts.shares) json.value(share);
  json.endArray();
  json.field("percentiles", texts.percentiles).field("exact", texts.exact);
  json.endObject();
  return json.text();
}

// The end of a view of a dialog whose answer can be taken over: whether the
// window still gives the answer, its note, and "Overnemen" with its caption.
template <typename Model>
void writeAnswerAge(Json& json, const Model& model, TForm1& form) {
  json.field("stale", model.stale(form))
      .field("staleText", StaleText)
      .field("takeOver", model.canTakeOver(form))
      .field("takeOverCaption", withoutAccelerator(TakeOverCaption));
}

// How the page's run ended, told to the model when it was cancelled or
// failed. True when it gave a result while the model's run goes: the
// caller hands the model that result.
template <typename Model>
bool resultWhileRunning(Model& model, std::string_view outcome) {
  // The outcome is judged by exact word, and other words change nothing. A "done" that arrives
  // after the run was cancelled finds the model no longer Running, so its result is not taken
  // over.
  if (outcome == "cancelled") model.cancelled();
  if (outcome == "failed") model.failed();
  return outcome == "done" && model.state() == RunState::Running;
}

// A worker's run on the window, as a handler runs: `run` gets the control
// that reports `progress` and returns the result, none when cancelled. The
// answer is the boxes the run raised, or no boxes for a cancelled run, or
// what `write` writes of the result.
template <typename Run, typename Write>
std::string runAnswer(TForm1& form, WebWindow::Progress progress, Run run, Write write) {
  // Shared by nodig, verdediging and beste. The control lives on this stack frame and the
  // callables hold references to their caller's locals, so the run has to be over before this
  // returns.
  RunControl control;
  control.progress = std::move(progress);
  // Declared outside the dispatch so that it outlives the handler. Its type is whatever `run`
  // returns, which must be testable and dereferenceable like an optional; it stays empty when the
  // run raises an error before returning.
  std::invoke_result_t<Run, const RunControl&> result;
  const Errors errors = form.dispatch([&] { result = run(control); });
  Json json;
  json.beginObject();
  // Errors win over a result: once a box was raised, nothing of the result is written. A cancelled
  // run has neither, and so answers with an empty errors array.
  if (!errors.empty() || !result) {
    writeErrors(json, errors);
  } else {
    write(json, *result);
  }
  json.endObject();
  return json.text();
}

// Gives the part and merge functions the same answer on errors or cancelling as runAnswer gives
// for a whole run.
std::string errorsJson(const Errors& errors) {
  Json json;
  json.beginObject();
  writeErrors(json, errors);
  json.endObject();
  return json.text();
}

// One object, its fields written by `write`.
template <typename Write>
std::string objectText(Write write) {
  // `write` adds its fields to an object that is already open and must leave it open, closing what
  // it opened itself.
  Json json;
  json.beginObject();
  write(json);
  json.endObject();
  return json.text();
}

// The part's text travels as one JSON string; it is read again only when the merge or step
// function gets it back among the joined texts.
std::string partJson(const std::string& text) {
  Json json;
  json.beginObject().field("part", text).endObject();
  return json.text();
}

// A part's text that is not one the workers write: a fault of the page.
constexpr const char* BadPart = "Een deel van de runs kwam onleesbaar terug.";
// A try in parts asked with the luck as typed: a fault of the page too.
constexpr const char* CertaintyFault = "Procent, runs of seed buiten hun grenzen.";

}  // namespace

// Sends what update() leaves out, such as names, kinds, sizes and column widths, so a reader has
// to keep these from here. The place "i" of a control is the index that the other calls expect.
std::string WebWindow::form() {
  form_.takeChanges();  // the page starts from the current state
  Json json;
  json.beginObject().field("title", VensterTitel);
  json.field("width", VensterBreedte).field("height", VensterHoogte);
  json.key("controls").beginArray();
  for (std::size_t i = 0; i < form_.controlCount(); ++i) {
    const Control& control = form_.controlAt(i);
    const AccessibleText spoken = accessibleText(form_, control);
    json.beginObject()
        .field("i", i)
        .field("name", control.name())
        .field("kind", kindNames(control.kind()).id)
        .field("width", control.width())
        .field("height", control.height())
        .field("tab", control.tabOrder());
    if (control.kind() == ControlKind::Edit) json.field("inputMode", keyboardOf(control.name()));
    writeState(json, control);
    json.field("accessibleName", spoken.name)
        .field("accessibleDescription", spoken.description)
        .field("buddy", spoken.buddy);
    if (const StringGrid* grid = control.grid()) {
      json.key("colWidths").beginArray();
      for (int c = 0; c < grid->colCount(); ++c) json.value(grid->colWidth(c));
      json.endArray();
      json.key("rowHeights").beginArray();
      for (int r = 0; r < grid->rowCount(); ++r) json.value(grid->rowHeight(r));
      json.endArray();
      // Asks for the height of the row just past the last one: with 5 rows, numbered 0 to 4, it
      // asks for row 5. That gives a height for rows that a later change adds, which rowHeights
      // cannot list yet.
      json.field("defaultRowHeight", grid->rowHeight(grid->rowCount()));
    }
    // The lines are sent only here; update() carries a memo's text but no separate lines.
    if (control.kind() == ControlKind::Memo) {
      json.key("lines").beginArray();
      for (const std::string& line : control.lines()) json.value(line);
      json.endArray();
    }
    json.endObject();
  }
  json.endArray();
  writeGroups(json);
  const Control* focus = form_.focus();
  // -1 stands for no focus, which is why the index is made signed; 0 is the first control and a
  // real answer.
  json.field("focus", focus ? static_cast<int>(form_.indexOf(*focus)) : -1);
  writeHints(json, form_);
  json.field("resultsAge", resultsAgeText(form_.resultsAge()));
  json.endObject();
  return json.text();
}

// Gives null for an index outside the form. The callers below answer that with a plain update, so
// a stale or wrong index changes nothing on the form and still gets a well-formed reply.
Control* WebWindow::controlAt(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= form_.controlCount()) return nullptr;
  return &form_.controlAt(static_cast<std::size_t>(index));
}

// The common answer to an action. It takes the pending changes from the form, so it must run after
// the action, and its text must reach the reader: the changes it took are not kept here for a next
// call.
std::string WebWindow::update(const Errors& errors) {
  Json json;
  json.beginObject();
  json.key("changes").beginArray();
  for (const auto& [index, what] : form_.takeChanges()) {
    const Control& control = form_.controlAt(index);
    // `what` is a set of flags. "cells" is true when either the cells or the rows changed, and
    // says only that; the new contents have to be fetched with gridRows.
    json.beginObject().field("i", index).field("cells", (what & (ChangedCells | ChangedRows)) != 0);
    writeState(json, control);
    json.endObject();
  }
  json.endArray();
  const Control* focus = form_.focus();
  json.field("focus", focus ? static_cast<int>(form_.indexOf(*focus)) : -1);
  writeErrors(json, errors);
  writeHints(json, form_);
  json.field("resultsAge", resultsAgeText(form_.resultsAge()));
  json.endObject();
  return json.text();
}

// The form acts first, since the argument is worked out before update() begins, so the changes it
// causes are in this same answer. A control of another kind than an edit is left alone.
std::string WebWindow::typeText(int index, const std::string& text) {
  Control* control = controlAt(index);
  if (!control || control->kind() != ControlKind::Edit) return update({});
  return update(form_.typeText(*control, text));
}

std::string WebWindow::check(int index, bool checked) {
  Control* control = controlAt(index);
  if (!control || control->kind() != ControlKind::CheckBox) return update({});
  return update(form_.check(*control, checked));
}

std::string WebWindow::click(int index) {
  Control* control = controlAt(index);
  if (!control || control->kind() != ControlKind::Button) return update({});
  return update(form_.click(*control));
}

// Unlike click, this takes any kind of control and leaves it to the form what a press on it does.
std::string WebWindow::press(int index) {
  Control* control = controlAt(index);
  if (!control) return update({});
  return update(form_.press(*control));
}

std::string WebWindow::tab() {
  return update(form_.tab());
}

std::string WebWindow::backtab() {
  return update(form_.backtab());
}

std::string WebWindow::gridRows(int index, int from, int count) {
  Json json;
  json.beginArray();
  const Control* control = controlAt(index);
  const StringGrid* grid = control ? control->grid() : nullptr;
  if (grid) {
    // Clamps the asked range to the rows there are. In a grid of 10 rows, from 8 with count 5
    // gives end = 10 and so rows 8 and 9; from -2 with count 5 gives end = 3 and rows 0 to 2. A
    // negative count, or a control without a grid, gives an empty array.
    const int end = std::min(grid->rowCount(), from + std::max(count, 0));
    for (int row = std::max(from, 0); row < end; ++row) {
      json.beginArray();
      for (int col = 0; col < grid->colCount(); ++col) json.value(grid->cell(col, row));
      json.endArray();
    }
  }
  json.endArray();
  return json.text();
}

std::string WebWindow::scenarioText() {
  // The writer gives either a fault or the text; a fault becomes an error object, and only a
  // complete text goes out under "text".
  const auto written = writeScenario(form_);
  if (const auto* fault = std::get_if<ScenarioFault>(&written)) {
    return errorObject(scenarioSaveFaultText(*fault, ""));
  }
  Json json;
  json.beginObject().field("text", std::get<std::string>(written)).endObject();
  return json.text();
}

std::string WebWindow::openScenario(const std::string& text, const std::string& source) {
  // An empty source means that the text came from a link, which is how openLink calls this.
  // Otherwise the source is named in the messages as the file.
  const std::string where = source.empty() ? std::string(LinkSource) : "Bestand: " + source;
  // The size is judged before parsing, so that a text over the limit is refused without being read
  // through.
  if (const auto fault = sizeFault(text.size())) {
    return errorObject(scenarioOpenFaultText(*fault, where));
  }
  auto opened = applyText(text, where);
  // The string is already a finished error object from applyText, so it is returned as it is;
  // wrapping it in errorObject would put JSON inside a message.
  if (auto* error = std::get_if<std::string>(&opened)) return *error;
  return update(std::get<Errors>(opened));
}

std::optional<std::string> WebWindow::reopen(const std::string& scenario) {
  auto opened = applyText(scenario, LinkSource);
  if (auto* error = std::get_if<std::string>(&opened)) return *error;
  // The changes are dropped here and not sent. After a return of none the caller therefore needs
  // the full state from form(), since an update() would not list what the scenario changed.
  form_.takeChanges();
  return std::nullopt;
}

// The result has two meanings: a string is an error object for a text that did not parse, Errors
// are the boxes raised while applying one that did. Parsing comes first, so applyScenario is
// reached only with a whole scenario.
std::variant<Errors, std::string> WebWindow::applyText(const std::string& text,
                                                       std::string_view where) {
  const auto parsed = parseScenario(text, form_);
  if (const auto* fault = std::get_if<ScenarioFault>(&parsed)) {
    return errorObject(scenarioOpenFaultText(*fault, where));
  }
  return applyScenario(std::get<Scenario>(parsed), form_);
}

std::string WebWindow::openLink(const std::string& fragment) {
  auto decoded = decodeLink(fragment);
  if (const auto* fault = std::get_if<ScenarioFault>(&decoded)) {
    return errorObject(scenarioOpenFaultText(*fault, LinkSource));
  }
  // The decoded text takes the same path as a file's, so the size limit applies to the text after
  // decoding and not to the length of the fragment.
  return openScenario(std::get<std::string>(decoded), "");
}

std::string WebWindow::resultsText() {
  return ResultatenTekst(form_);
}

std::string WebWindow::startAnew() {
  form_.startAnew();
  return update({});
}

// The string it can return is a complete error object, which callers pass on untouched. kansenPart
// and kansenMerge both come through here, so the same numbers are refused in the same words at
// either end.
std::variant<ChancesRequest, std::string> WebWindow::chancesRequest(int runs,
                                                                    const std::string& seed,
                                                                    int max) {
  // The question's numbers as the dialog's fields would hold them: the
  // model's rules judge them.
  const auto asked = ChancesModel::request({std::to_string(runs), seed, std::to_string(max)});
  if (const auto* fault = std::get_if<FieldFault>(&asked)) return errorObject(fault->text);
  return std::get<ChancesRequest>(asked);
}

std::string WebWindow::kansenShares(int runs, int workers) {
  Json json;
  json.beginObject().key("parts").beginArray();
  // The limits come before the casts, because a negative number cast to unsigned would become
  // huge: -1 workers would ask for 4294967295 shares on a 32-bit unsigned. Negative runs count as
  // 0, and there is at least one worker.
  for (const ChancesShare& share : shareChances(static_cast<std::uint32_t>(std::max(runs, 0)),
                                                static_cast<unsigned>(std::max(workers, 1)))) {
    json.beginObject();
    const auto range = [&](const char* name, TaskRange r) {
      json.key(name)
          .beginArray()
          .value(static_cast<std::int64_t>(r.from))
          .value(static_cast<std::int64_t>(r.to))
          .endArray();
    };
    // The two ranges are what kansenPart takes as runRange and luckRange. One share carries both
    // because the question has sampled runs and an exact part over lucks, and each is divided.
    range("runs", share.runs);
    range("lucks", share.lucks);
    json.field("work", static_cast<std::int64_t>(share.work)).endObject();
  }
  json.endArray().endObject();
  return json.text();
}

// Divides the runs of a single try. The pairs fit the runRange of nodigTryPart and
// verdedigingTryPart; negative runs and workers below one are limited as in kansenShares.
std::string WebWindow::runShares(int runs, int workers) {
  Json json;
  json.beginObject().key("parts").beginArray();
  for (const TaskRange& r : shareTasks(static_cast<std::uint64_t>(std::max(runs, 0)),
                                       static_cast<unsigned>(std::max(workers, 1)))) {
    json.beginArray()
        .value(static_cast<std::int64_t>(r.from))
        .value(static_cast<std::int64_t>(r.to))
        .endArray();
  }
  json.endArray().endObject();
  return json.text();
}

std::string WebWindow::kansenPart(int runs, const std::string& seed, int max, TaskRange runRange,
                                  TaskRange luckRange, Progress progress) {
  // Holds the request or the error object. `request` below is a reference into it, so it has to
  // live until the part is done.
  const auto asked = chancesRequest(runs, seed, max);
  if (const auto* fault = std::get_if<std::string>(&asked)) return *fault;
  const ChancesRequest& request = std::get<ChancesRequest>(asked);
  RunControl control;
  control.progress = std::move(progress);
  std::optional<ChancesPart> part;
  const Errors errors = form_.dispatch([&] {
    // The namespace is spelled out because a plain kansenPart would find this member function
    // first. The same holds for nodig, verdediging and bestePart further down.
    part =
        velmora::kansenPart(ChancesModel::readWindow(form_), request, runRange, luckRange, control);
  });
  // An empty part without errors means that the run was cancelled; the answer is then an empty
  // errors array and no "part" key.
  if (!errors.empty() || !part) return errorsJson(errors);
  return partJson(chancesPartText(*part));
}

std::string WebWindow::kansenMerge(int runs, const std::string& seed, int max,
                                   std::string_view parts) {
  const auto asked = chancesRequest(runs, seed, max);
  if (const auto* fault = std::get_if<std::string>(&asked)) return *fault;
  const ChancesRequest& request = std::get<ChancesRequest>(asked);
  std::vector<ChancesPart> read;
  for (const std::string_view text : splitParts(parts)) {
    // The max must be the one that the parts were made with: a part's text holds counts for that
    // many clears and is refused for another number.
    std::optional<ChancesPart> part = chancesPartFromText(text, request.max);
    // One unreadable text refuses the whole merge. Leaving it out would give shares over fewer
    // runs than were asked for.
    if (!part) return errorObject(BadPart);
    read.push_back(std::move(*part));
  }
  std::optional<ChancesResult> result;
  // Merging runs in a dispatch too, so that an error raised while adding up comes back as a box,
  // as it would from a run in one piece.
  const Errors errors = form_.dispatch([&] { result = mergeChances(request, read); });
  if (!errors.empty() || !result) return errorsJson(errors);
  // The texts of the whole, as the worker's model would write them; the
  // page's model hears of the result when the page shows it.
  ChancesModel whole;
  whole.finished(*result);
  return chancesJson(whole);
}

std::string WebWindow::units(int keep) {
  // The order matters: the units are first read anew from the form, and only then is `keep` chosen
  // among them. The "eenheid" at the end is read back from the model, so it tells which unit is
  // really chosen.
  army_.refreshUnits(form_);
  army_.choose(keep);
  Json json;
  json.beginObject().field("vastGeluk", ArmyNeededModel::fixedLuckText(form_));
  json.key("units").beginArray();
  for (const AttackerUnit& unit : army_.units()) {
    json.beginObject().field("eenheid", unit.eenheid).field("name", unit.name).endObject();
  }
  json.endArray().field("eenheid", army_.unit()).endObject();
  return json.text();
}

// Percent 0 stands for the luck as typed, without certainty: it sets the flag in the fields to
// false. Percent 95 sets it to true and passes "95" along, so one int carries both the tick and
// the number.
std::variant<ArmyNeededRequest, FieldFault> WebWindow::nodigRequest(int unit, int clears,
                                                                    int percent, int runs,
                                                                    const std::string& seed) {
  return ArmyNeededModel::request(
      {unit,
       std::to_string(clears),
       {percent != 0, std::to_string(percent), std::to_string(runs), seed}});
}

std::string WebWindow::nodig(int unit, int clears, int percent, int runs, const std::string& seed,
                             Progress progress) {
  auto asked = nodigRequest(unit, clears, percent, runs, seed);
  if (const auto* fault = std::get_if<FieldFault>(&asked)) return errorObject(fault->text);
  ArmyNeededRequest request = std::get<ArmyNeededRequest>(asked);
  const auto run = [&](const RunControl& control) {
    const BattleInput input = ArmyNeededModel::readWindow(form_, request);
    // The model is told of the start inside the run, after the window was read, so a window that
    // raises an error while being read does not start it. finished, below, needs this start to
    // come first.
    army_.started(form_, request);
    return velmora::nodig(input, request, control);
  };
  return runAnswer(form_, std::move(progress), run,
                   [&](Json& json, const ArmyNeededResult& result) {
                     // The model gets the result before its answer is read, because the text
                     // written below is the model's own. A missing count is sent as null, which
                     // keeps it apart from a count of 0.
                     army_.finished(result);
                     if (result.count) {
                       json.field("count", *result.count);
                     } else {
                       json.key("count").null();
                     }
                     json.field("answer", army_.answer());
                   });
}

std::variant<ArmyNeededRequest, std::string> WebWindow::certainRequest(int unit, int clears,
                                                                       int percent, int runs,
                                                                       const std::string& seed) {
  // A try's runs are shared out only with certainty: percent 0 asks none.
  if (percent == 0) return errorObject(CertaintyFault);
  auto asked = nodigRequest(unit, clears, percent, runs, seed);
  if (const auto* fault = std::get_if<FieldFault>(&asked)) return errorObject(fault->text);
  return std::get<ArmyNeededRequest>(asked);
}

std::string WebWindow::nodigTryPart(int unit, int count, int clears, int percent, int runs,
                                    const std::string& seed, TaskRange runRange,
                                    Progress progress) {
  const auto checked = certainRequest(unit, clears, percent, runs, seed);
  if (const auto* fault = std::get_if<std::string>(&checked)) return *fault;
  const ArmyNeededRequest& request = std::get<ArmyNeededRequest>(checked);
  RunControl control;
  control.progress = std::move(progress);
  std::optional<TriesPart> part;
  const Errors errors = form_.dispatch([&] {
    // The input is a local copy, so the count on trial never shows on the form. Only the chosen
    // unit's count is replaced; the other counts stay as the form has them.
    BattleInput input = analyseInput(form_);
    input.att[unit] = count;
    part = tryRunsPart(input, request.clears, *request.certainty, runRange, control);
  });
  if (!errors.empty() || !part) return errorsJson(errors);
  return partJson(triesPartText(*part));
}

namespace {

// What Benodigde verdediging's answer is, as the worker tells the page.
void writeDefenceAnswer(Json& json, const DefenceNeededRequest& request,
                        const DefenceNeededResult& result) {
  if (result.villages) {
    json.field("villages", *result.villages);
  } else {
    json.key("villages").null();
  }
  json.key("stack").beginArray();
  // Without an answer the stack is still written, for 0 villages, so the array is there in both
  // cases. "villages" is what tells whether a count was found.
  for (const std::int64_t count : villageStack(request.opbouw, result.villages.value_or(0))) {
    json.value(count);
  }
  json.endArray();
  json.field("answer", defenceNeededAnswer(request, result))
      .field("condition", result.villages ? defenceNeededCondition(request) : std::string());
}

std::string verdedigingJson(const DefenceNeededRequest& request,
                            const DefenceNeededResult& result) {
  return objectText([&](Json& json) { writeDefenceAnswer(json, request, result); });
}

// The search one step on, as nodigStep and verdedigingStep answer it.
void writeStep(Json& json, const CountSearch& search) {
  // "try" is the count to test next. The four numbers under "search" are the search's full state:
  // nothing is kept here between steps, so they have to come back unchanged as `from` with the
  // results of that try.
  json.field("try", search.next());
  json.key("search")
      .beginArray()
      .value(static_cast<int>(search.phase))
      .value(search.lo)
      .value(search.hi)
      .value(static_cast<std::int64_t>(search.tries))
      .endArray();
  // As a search's own bar moves: every try its share of the tries a search
  // takes at most, about.
  const double span = 1000.0 / static_cast<double>(EstimatedTries);
  // Places the progress bar on a scale of 1000. If EstimatedTries were 20, span would be 50 and a
  // search with 3 tries behind it would start at 150. The limit keeps a search that needs more
  // tries than estimated from starting past the end.
  json.field("from", std::min(1000.0, span * static_cast<double>(search.tries)))
      .field("span", span);
}

// The parts' texts of a try, or none when one is not a part's.
std::optional<std::vector<TriesPart>> readTries(std::string_view parts) {
  std::vector<TriesPart> read;
  for (const std::string_view text : splitParts(parts)) {
    std::optional<TriesPart> part = triesPartFromText(text);
    // Gives up on the first bad text and does not skip it, since the remaining parts would count
    // too few runs for the try.
    if (!part) return std::nullopt;
    read.push_back(std::move(*part));
  }
  return read;
}

}  // namespace

// One turn of the search. The first call has no parts and only says which count to try; each later
// call feeds in the outcome of the count named before, and answers with the next try or with the
// final answer.
std::string WebWindow::nodigStep(int unit, int clears, int percent, int runs,
                                 const std::string& seed, const CountSearch& from,
                                 std::string_view parts) {
  const auto checked = certainRequest(unit, clears, percent, runs, seed);
  if (const auto* fault = std::get_if<std::string>(&checked)) return *fault;
  const ArmyNeededRequest& request = std::get<ArmyNeededRequest>(checked);
  CountSearch search = from;
  if (!parts.empty()) {  // no parts: the search's first step
    const std::optional<std::vector<TriesPart>> read = readTries(parts);
    if (!read) return errorObject(BadPart);
    const Errors errors = form_.dispatch([&] {
      // The parts are first merged into one outcome for the whole try, because the search must be
      // fed once per count and not once per part.
      search.feed(armyNeededDid(request, mergeTries(*request.certainty, *read)), armyNeededGrowth);
    });
    if (!errors.empty()) return errorsJson(errors);
  }
  Json json;
  json.beginObject();
  if (search.over()) {
    // The search is over, so answer() is final; it may hold no count, which then goes out as null.
    // army_ is not touched here; it hears of the answer through answeredNodig.
    const ArmyNeededResult result{search.answer()};
    if (result.count) {
      json.field("count", *result.count);
    } else {
      json.key("count").null();
    }
    json.field("answer", armyNeededAnswer(request, result));
  } else {
    writeStep(json, search);
  }
  json.endObject();
  return json.text();
}

// A request without certainty passes here, because verdediging can answer it in one run. The
// functions that divide a try test request.certainty themselves.
std::variant<DefenceNeededRequest, std::string> WebWindow::defenceRequest(int clears, int percent,
                                                                          int runs,
                                                                          const std::string& seed) {
  // The question's numbers as the dialog's fields would hold them: the
  // model's rules judge them.
  const auto asked = DefenceNeededModel::request(
      {std::to_string(clears),
       {percent != 0, std::to_string(percent), std::to_string(runs), seed}});
  if (const auto* fault = std::get_if<FieldFault>(&asked)) return errorObject(fault->text);
  return std::get<DefenceNeededRequest>(asked);
}

// Leaves defence_ alone: this answers the question only, while defenceStart and defenceEnd keep
// the dialog's model up to date.
std::string WebWindow::verdediging(int clears, int percent, int runs, const std::string& seed,
                                   Progress progress) {
  auto asked = defenceRequest(clears, percent, runs, seed);
  if (const auto* fault = std::get_if<std::string>(&asked)) return *fault;
  DefenceNeededRequest& request = std::get<DefenceNeededRequest>(asked);
  const auto run = [&](const RunControl& control) {
    const BattleInput input = DefenceNeededModel::readWindow(form_, request);
    return velmora::verdediging(input, request, control);
  };
  return runAnswer(form_, std::move(progress), run,
                   [&](Json& json, const DefenceNeededResult& result) {
                     writeDefenceAnswer(json, request, result);
                   });
}

std::string WebWindow::verdedigingTryPart(int villages, int clears, int percent, int runs,
                                          const std::string& seed, TaskRange runRange,
                                          Progress progress) {
  auto asked = defenceRequest(clears, percent, runs, seed);
  if (const auto* fault = std::get_if<std::string>(&asked)) return *fault;
  DefenceNeededRequest& request = std::get<DefenceNeededRequest>(asked);
  if (!request.certainty) return errorObject(CertaintyFault);
  RunControl control;
  control.progress = std::move(progress);
  std::optional<TriesPart> part;
  const Errors errors = form_.dispatch([&] {
    const BattleInput input = DefenceNeededModel::readWindow(form_, request);
    // Every count the search tries fits the defender's counts.
    const std::optional<BattleInput> trial = withVillages(input, request.opbouw, villages);
    // Leaves the handler with no part, which is answered below by the errors array.
    if (!trial) return;
    part = tryRunsPart(*trial, request.clears, *request.certainty, runRange, control);
  });
  if (!errors.empty() || !part) return errorsJson(errors);
  return partJson(triesPartText(*part));
}

std::string WebWindow::verdedigingStep(int clears, int percent, int runs, const std::string& seed,
                                       const CountSearch& from, std::string_view parts) {
  auto asked = defenceRequest(clears, percent, runs, seed);
  if (const auto* fault = std::get_if<std::string>(&asked)) return *fault;
  DefenceNeededRequest& request = std::get<DefenceNeededRequest>(asked);
  if (!request.certainty) return errorObject(CertaintyFault);
  CountSearch search = from;
  const std::optional<std::vector<TriesPart>> read = readTries(parts);
  // No parts at all marks the first step and is no fault, so whatever readTries made of the empty
  // text is ignored. Past this line `read` holds a value whenever there are parts, which the
  // dereference below relies on.
  if (!parts.empty() && !read) return errorObject(BadPart);
  const Errors errors = form_.dispatch([&] {
    // The window is read on the first step as well, before the test for parts, so a form that
    // cannot be read is reported before any try is shared out.
    const BattleInput input = DefenceNeededModel::readWindow(form_, request);
    if (parts.empty()) return;  // the search's first step
    // The growth depends on the window's input and on the bound reached, so the search gets a
    // function to ask it with. nodigStep can pass its growth ready-made.
    search.feed(defenceNeededDid(request, mergeTries(*request.certainty, *read)),
                [&](std::int32_t hi) { return defenceNeededGrowth(input, request.opbouw, hi); });
  });
  if (!errors.empty()) return errorsJson(errors);
  if (search.over()) return verdedigingJson(request, DefenceNeededResult{search.answer()});
  Json json;
  json.beginObject();
  writeStep(json, search);
  json.endObject();
  return json.text();
}

std::variant<BestArmyRequest, std::string> WebWindow::bestRequest(
    int farm, int step, int max, const std::vector<int>& eenheden) {
  BestArmyRequest request;
  const int units = static_cast<int>(eenheden.size());
  const BestArmyOffer offer = bestArmyOffer(farm, step, units);
  bool known = max >= 1 && max <= MaxAnalysisClears;
  // Each unit must lie in 1 to AantalEenheden and must not occur again later in the list. For 3,
  // 6, 3 the first 3 is found again at the third place, so `known` becomes false and stays so.
  for (std::size_t i = 0; i < eenheden.size(); ++i) {
    known = known && eenheden[i] >= 1 && eenheden[i] <= AantalEenheden &&
            std::find(eenheden.begin() + static_cast<std::ptrdiff_t>(i) + 1, eenheden.end(),
                      eenheden[i]) == eenheden.end();
  }
  // The offer's own message comes first, so a question with several things wrong gets the text
  // that the dialog shows for it; the general message is for numbers that the offer does not
  // judge.
  if (!offer.startable) return errorObject(offer.text);
  if (!known) return errorObject("Clears of eenheden buiten hun grenzen.");
  request.farm = farm;
  request.step = step;
  request.max = max;
  request.units = eenheden;
  return request;
}

namespace {

// What Beste leger's answer is, as the worker tells the page.
void writeBestAnswer(Json& json, const BestArmyRequest& request, const BestArmyAnswer& result) {
  // Without a best army only "counts" is written, as null, and "index" and "score" are left out.
  // The texts follow in both cases, so they explain an absent army too.
  if (const auto& army = result.best.army) {
    json.key("counts").beginArray();
    for (const std::int32_t count : army->counts) json.value(count);
    json.endArray();
    json.field("index", static_cast<std::int64_t>(army->index));
    json.key("score")
        .beginObject()
        .field("clears", army->score.clears)
        .field("verlies", army->score.verlies)
        .field("plaats", army->score.plaats)
        .endObject();
  } else {
    json.key("counts").null();
  }
  const BestArmyTexts texts = bestArmyTexts(request, result);
  json.field("answer", texts.answer).field("clears", texts.clears).field("typed", texts.typed);
}

std::string besteJson(const BestArmyRequest& request, const BestArmyAnswer& result) {
  return objectText([&](Json& json) { writeBestAnswer(json, request, result); });
}

}  // namespace

std::string WebWindow::beste(int farm, int step, int max, const std::vector<int>& eenheden,
                             Progress progress) {
  auto asked = bestRequest(farm, step, max, eenheden);
  if (const auto* fault = std::get_if<std::string>(&asked)) return *fault;
  BestArmyRequest& request = std::get<BestArmyRequest>(asked);
  const auto run = [&](const RunControl& control) {
    const BattleInput input = BestArmyModel::readWindow(form_, request);
    return bestArmyRun(input, request, control);
  };
  return runAnswer(form_, std::move(progress), run, [&](Json& json, const BestArmyAnswer& result) {
    writeBestAnswer(json, request, result);
  });
}

std::string WebWindow::besteShares(int farm, int step, int max, const std::vector<int>& eenheden,
                                   int workers) {
  auto asked = bestRequest(farm, step, max, eenheden);
  // A refused question counts as 0 candidates and its message is not sent from here. bestePart
  // judges the same numbers again and returns the message then.
  const std::uint64_t count = std::holds_alternative<BestArmyRequest>(asked)
                                  ? bestArmyCandidates(std::get<BestArmyRequest>(asked))
                                  : 0;
  Json json;
  json.beginObject().key("parts").beginArray();
  // A question the model refuses goes whole to one worker, which says why.
  for (const TaskRange& r :
       shareTasks(count, count > 0 ? static_cast<unsigned>(std::max(workers, 1)) : 1)) {
    json.beginArray()
        .value(static_cast<std::int64_t>(r.from))
        .value(static_cast<std::int64_t>(r.to))
        .endArray();
  }
  json.endArray().endObject();
  return json.text();
}

std::string WebWindow::bestePart(int farm, int step, int max, const std::vector<int>& eenheden,
                                 TaskRange candidates, Progress progress) {
  auto asked = bestRequest(farm, step, max, eenheden);
  if (const auto* fault = std::get_if<std::string>(&asked)) return *fault;
  BestArmyRequest& request = std::get<BestArmyRequest>(asked);
  RunControl control;
  control.progress = std::move(progress);
  std::optional<BestArmyPart> part;
  // The window is read again for each part, so the parts of one question fit together only when
  // they are run on the same form contents.
  const Errors errors = form_.dispatch([&] {
    const BattleInput input = BestArmyModel::readWindow(form_, request);
    part = velmora::bestePart(input, request, candidates, control);
  });
  if (!errors.empty() || !part) return errorsJson(errors);
  return partJson(bestPartText(*part));
}

std::string WebWindow::besteMerge(int farm, int step, int max, const std::vector<int>& eenheden,
                                  std::string_view parts) {
  auto asked = bestRequest(farm, step, max, eenheden);
  if (const auto* fault = std::get_if<std::string>(&asked)) return *fault;
  BestArmyRequest& request = std::get<BestArmyRequest>(asked);
  std::vector<BestArmyPart> read;
  for (const std::string_view text : splitParts(parts)) {
    std::optional<BestArmyPart> part = bestPartFromText(text);
    if (!part) return errorObject(BadPart);
    read.push_back(std::move(*part));
  }
  std::optional<BestArmyAnswer> result;
  const Errors errors = form_.dispatch([&] {
    const BattleInput input = BestArmyModel::readWindow(form_, request);
    // The merged best army is stored before the typed army is run, so it is still there when that
    // run fails.
    result = BestArmyAnswer{mergeBest(request, read), {}, std::nullopt};
    // The typed army is one run more, as bestArmyRun runs it.
    try {
      result->typed = bestArmyScore(input, request);
    } catch (const HandlerError& e) {
      result->typedError = e.what();
    }
  });
  if (!errors.empty() || !result) return errorsJson(errors);
  return besteJson(request, *result);
}

// Ties the model to the form as it is now, which is what kansenStale compares with later. Call it
// when the run starts, not when its answer arrives.
void WebWindow::markKansen() {
  chances_.started(form_);
}

// No result is passed, because kansenMerge builds its texts with a model of its own and chances_
// never sees the numbers.
void WebWindow::answeredKansen() {
  chances_.finishedElsewhere();
}

bool WebWindow::kansenStale() {
  return chances_.stale(form_);
}

void WebWindow::markNodig(int unit, int clears, int percent, int runs, const std::string& seed) {
  auto asked = nodigRequest(unit, clears, percent, runs, seed);
  if (const auto* request = std::get_if<ArmyNeededRequest>(&asked)) {
    army_.started(form_, *request);
  } else {
    // A question that is refused still has to change the model; otherwise it would keep the state
    // of the question before it.
    army_.failed();
  }
}

void WebWindow::answeredNodig(int count, const std::string& answer) {
  // A negative count means that no count was found. 0 is passed on as a real count, so the test is
  // for at least 0 and not for more than 0.
  army_.finishedElsewhere(count >= 0 ? std::optional<std::int32_t>(count) : std::nullopt, answer);
}

bool WebWindow::nodigStale() {
  return army_.stale(form_);
}

bool WebWindow::nodigCanTakeOver() {
  return army_.canTakeOver(form_);
}

std::string WebWindow::takeOverNodig() {
  // The take-over changes the form before update() collects the changes, so one answer holds both
  // the new values and any boxes raised.
  return update(army_.takeOver(form_));
}

// Holds the rules for kansen and leger only. The dialogs for defence and Beste leger get their
// fields with each view, from writeDefenceView and writeBestView.
std::string WebWindow::dialogRules() {
  const auto rules = [](Json& json, std::string_view key, std::string_view title,
                        std::initializer_list<std::pair<std::string_view, NumberField>> fields) {
    json.key(key).beginObject().field("title", title);
    json.key("fields").beginObject();
    for (const auto& [name, field] : fields) {
      json.key(name)
          .beginObject()
          .field("low", field.low)
          .field("high", field.high)
          .field("value", field.value)
          .endObject();
    }
    json.endObject().endObject();
  };
  Json json;
  json.beginObject();
  rules(json, "kansen", ChancesModel::Title,
        {{"runs", ChancesModel::RunsField}, {"max", ChancesModel::MaxField}});
  rules(json, "leger", ArmyNeededModel::Title,
        {{"clears", ArmyNeededModel::ClearsField}, {"percent", PercentField}, {"runs", RunsField}});
  json.key("runStates")
      .beginObject()
      .field("running", runStateText(RunState::Running))
      .field("cancelled", runStateText(RunState::Cancelled))
      .field("failed", runStateText(RunState::Failed))
      .endObject();
  json.field("stale", StaleText).field("takeOver", withoutAccelerator(TakeOverCaption));
  json.endObject();
  return json.text();
}

// Adds one "view" key to an object that the caller has opened. That lets defenceStart put a fault
// or a question beside it, while defenceDialog sends the view alone.
void WebWindow::writeDefenceView(Json& json) {
  json.key("view").beginObject().field("title", DefenceNeededModel::Title);
  writeField(json, "clears", DefenceNeededModel::ClearsField,
             DefenceNeededModel::ClearsField.value);
  json.field("vastGeluk", fixedLuckCaption(form_))
      .field("zekerheid", withoutAccelerator(CertainCaption));
  writeField(json, "percent", PercentField, PercentField.value);
  writeField(json, "runs", RunsField, RunsField.value);
  json.field("seedLabel", withoutAccelerator(SeedLabel))
      .field("state", stateName(defence_.state()))
      .field("answer", defence_.answer())
      .field("condition", defence_.condition());
  writeAnswerAge(json, defence_, form_);
  json.endObject();
}

std::string WebWindow::defenceDialog() {
  return objectText([this](Json& json) { writeDefenceView(json); });
}

// The numbers arrive as the texts typed, so that the model can refuse what is not a number. The
// answer holds either "fault", with the field concerned, or "question", and the view in both
// cases.
std::string WebWindow::defenceStart(const std::string& clears, bool certain,
                                    const std::string& percent, const std::string& runs,
                                    const std::string& seed) {
  Json json;
  json.beginObject();
  const auto asked = DefenceNeededModel::request({clears, {certain, percent, runs, seed}});
  if (const auto* fault = std::get_if<FieldFault>(&asked)) {
    json.key("fault").beginObject().field("field", fault->field).field("text", fault->text);
    json.endObject();
  } else {
    const auto& request = std::get<DefenceNeededRequest>(asked);
    // Started before the view is written, so the view in this same answer already shows the new
    // run's state.
    defence_.started(form_, request);
    // Without certainty the question goes out with percent 0 and seed "0"; defenceRequest reads
    // percent 0 as no certainty. With certainty the seed is sent as it was typed, not as a number.
    const RunCertainty certainty = request.certainty.value_or(RunCertainty{0, 1, 0});
    json.key("question")
        .beginObject()
        .field("clears", request.clears)
        .field("percent", request.certainty ? certainty.percent : 0)
        .field("runs", static_cast<std::int64_t>(certainty.runs))
        .field("seed", request.certainty ? seed : std::string("0"))
        .endObject();
  }
  writeDefenceView(json);
  json.endObject();
  return json.text();
}

std::string WebWindow::defenceEnd(const std::string& outcome, int villages) {
  if (resultWhileRunning(defence_, outcome)) {
    DefenceNeededResult result;
    // A negative number leaves villages empty, meaning that no count was found; 0 is a real
    // answer.
    if (villages >= 0) result.villages = villages;
    defence_.finished(result);
  }
  return defenceDialog();
}

std::string WebWindow::defenceTakeOver() {
  return update(defence_.takeOver(form_));
}

BestArmyModel& WebWindow::bestModel() {
  // Made on first use, from the form as it is then, and kept afterwards so that ticks and typed
  // fields survive between calls. Later changes of the units come in through refreshUnits.
  if (!best_) best_.emplace(form_);
  return *best_;
}

void WebWindow::writeBestView(Json& json) {
  BestArmyModel& model = bestModel();
  // The columns the window shows, as they are now; a run keeps its own.
  if (!model.running()) model.refreshUnits(form_);
  json.key("view")
      .beginObject()
      .field("title", BestArmyModel::Title)
      .field("unitsCaption", BestArmyModel::UnitsCaption);
  json.key("units").beginArray();
  for (const BestArmyChoice& unit : model.units()) {
    json.beginObject()
        .field("eenheid", unit.eenheid)
        .field("name", unit.name)
        .field("ticked", unit.ticked)
        .endObject();
  }
  json.endArray();
  writeField(json, "farm", BestArmyModel::FarmField, model.farm());
  writeField(json, "step", BestArmyModel::StepField, model.step());
  writeField(json, "max", BestArmyModel::MaxField, model.max());
  const BestArmyOffer offer = model.offer();
  const BestArmyTexts texts = model.texts();
  json.field("vastGeluk", fixedLuckCaption(form_))
      .field("offer", offer.text)
      .field("startable", offer.startable)
      .field("state", stateName(model.state()))
      .field("answer", texts.answer)
      .field("clears", texts.clears)
      .field("typed", texts.typed);
  writeAnswerAge(json, model, form_);
  json.endObject();
}

std::string WebWindow::bestDialog() {
  return objectText([this](Json& json) { writeBestView(json); });
}

std::string WebWindow::bestType(const std::string& field, const std::string& text) {
  Json json;
  json.beginObject();
  BestArmyModel& model = bestModel();
  std::optional<FieldFault> fault;
  // Typing during a run is ignored, so the fields keep matching the question being answered. The
  // fault is then empty, and the view below gives back the values that the model holds.
  if (!model.running()) fault = model.type(field, text);
  json.field("fault", fault ? fault->text : std::string());
  writeBestView(json);
  json.endObject();
  return json.text();
}

std::string WebWindow::bestTick(int eenheid, bool ticked) {
  // Ticks are ignored during a run for the same reason; the returned view shows the ticks as they
  // still are.
  if (!bestModel().running()) bestModel().tick(eenheid, ticked);
  return bestDialog();
}

std::string WebWindow::bestStart() {
  Json json;
  json.beginObject();
  BestArmyModel& model = bestModel();
  // Refreshed before the request is made, so that the units asked about are columns the window has
  // now.
  if (!model.running()) model.refreshUnits(form_);
  // While a run goes, or when the model gives no request, nothing starts and "question" is left
  // out. Its presence is therefore the sign that a run has to be begun.
  if (const std::optional<BestArmyRequest> request =
          model.running() ? std::nullopt : model.request()) {
    model.started(form_, *request);
    json.key("question")
        .beginObject()
        .field("farm", request->farm)
        .field("step", request->step)
        .field("max", request->max);
    json.key("eenheden").beginArray();
    for (const int unit : request->units) json.value(unit);
    json.endArray().endObject();
  }
  writeBestView(json);
  json.endObject();
  return json.text();
}

std::string WebWindow::bestEnd(const std::string& outcome, const std::string& counts,
                               const std::string& answer, const std::string& clears,
                               const std::string& typed) {
  BestArmyModel& model = bestModel();
  if (resultWhileRunning(model, outcome)) {
    std::optional<std::vector<std::int32_t>> army;
    // Empty counts mean that no army was found, which is not the same as an army of zeros: the
    // model then gets none and not an empty list.
    if (!counts.empty()) {
      army.emplace();
      std::string_view rest = counts;
      while (true) {
        // Takes one word at a time. For "120,0,45" the words are 120, 0 and 45; after the last one
        // no comma is found, substr has taken the whole rest, and the loop ends once that number
        // is stored. Zeros are stored too, since a count is known by its place.
        const std::size_t comma = rest.find(',');
        std::int32_t count = 0;
        const std::string_view word = rest.substr(0, comma);
        std::from_chars(word.data(), word.data() + word.size(), count);
        army->push_back(count);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
      }
    }
    model.finishedElsewhere(BestArmyTexts{answer, clears, typed}, std::move(army));
  }
  return bestDialog();
}

std::string WebWindow::bestTakeOver() {
  return update(bestModel().takeOver(form_));
}

void WebWindow::warmUp() {
  // A window of its own, so that the press leaves the caller's window and its pending changes
  // alone. The answer is thrown away; running the code is the purpose.
  WebWindow scratch;
  const Control& button = scratch.form_.control("Button2");
  scratch.press(static_cast<int>(scratch.form_.indexOf(button)));
}

void WebWindow::warmUpAnalysis() {
  warmUp();
  // 2000 runs and 20 of the exact part's first lucks, some 12000 clears,
  // and 500 armies of "Beste leger": a few milliseconds once optimised.
  WebWindow scratch;
  // A second window, since the one in warmUp is gone by now. The numbers must pass chancesRequest
  // and bestRequest, or the calls would return an error object before doing any of the work. A
  // range stops before its second number: {0, 500} is 500 armies.
  scratch.kansenPart(2000, "1", 100, {0, 2000}, {0, 20}, {});
  scratch.bestePart(20400, 100, 100, {3, 6, 9}, {0, 500}, {});
}

}  // namespace velmora::web
