// What the models of the analysis dialogs share: the state of a run and
// what the dialog says of it, a number field with its caption, bounds,
// default and the text of a number outside them, and the luck fields of a
// search (a fixed luck, or a certainty with its percent, runs and seed). A
// face lays the fields out, hands what is typed to the model and draws what
// the model says.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "analysis/Analysis.h"

namespace velmora {

enum class RunState { Idle, Running, Done, Cancelled, Failed };

// What the answer line says while a run goes and after one gave no answer;
// empty before the first run and once an answer is there.
std::string_view runStateText(RunState state);

// The note beside an answer that the window no longer gives.
inline constexpr std::string_view StaleText =
    "Berekend voor een eerder venster. Start rekent het opnieuw.";
inline constexpr std::string_view TakeOverCaption = "&Overnemen in het venster";

// A whole-number field from `low` to `high` that starts at `value`. `name`
// finds it on every face; `label` is its caption, with the key of its
// accelerator after '&'.
struct NumberField {
  std::string_view name;
  std::string_view label;
  std::string_view accessibleName;
  int low = 0;
  int high = 0;
  int value = 0;
};

// A caption without its accelerator's '&' and the colon after it: "Clears".
std::string plainCaption(std::string_view label);
// A caption without its accelerator's '&' alone: "Clears:".
std::string withoutAccelerator(std::string_view label);

// What a field says of a text that is not a number within its bounds:
// "Clears is een getal van 1 tot 100000."
std::string numberFault(const NumberField& field);

// The number `text` holds for `field`: decimal digits only, within the
// bounds; none for any other text.
std::optional<int> numberFromText(const NumberField& field, std::string_view text);

// The field that holds no value, and what the dialog says of it.
struct FieldFault {
  std::string_view field;
  std::string text;
};

// The luck of a search's runs: "Vast geluk" (Geluk1 as typed, the default)
// or "Zekerheid" with its percent, runs and seed, which count only then.
inline constexpr std::string_view CertainCaption = "&Zekerheid";
inline constexpr NumberField PercentField{
    "percent", "&Procent van de runs:", "Zekerheid in procent", 1, 100, 90};
inline constexpr NumberField RunsField{
    "runs", "&Runs:", "Runs", 1, static_cast<int>(MaxAnalysisRuns), 1000};
inline constexpr std::string_view SeedField = "seed";
inline constexpr std::string_view SeedLabel = "S&eed:";
inline constexpr std::string_view SeedAccessibleName = "Seed";

struct LuckTexts {
  bool certain = false;
  std::string percent;
  std::string runs;
  std::string seed;
};

// The certainty the luck fields ask for, none for a fixed luck; or the
// fault of the first field that holds no value: percent, runs, seed.
std::variant<std::optional<RunCertainty>, FieldFault> readLuck(const LuckTexts& luck);

// The clears of a search and the luck of its runs, as its fields ask, into
// `request`; or the fault of the first field that holds no value: the
// clears, then the luck's.
template <typename Request>
std::optional<FieldFault> readSearch(const NumberField& clearsField, std::string_view clears,
                                     const LuckTexts& luck, Request& request) {
  const std::optional<int> count = numberFromText(clearsField, clears);
  if (!count) return FieldFault{clearsField.name, numberFault(clearsField)};
  request.clears = *count;
  auto read = readLuck(luck);
  if (auto* fault = std::get_if<FieldFault>(&read)) return std::move(*fault);
  request.certainty = std::get<std::optional<RunCertainty>>(read);
  return std::nullopt;
}

}  // namespace velmora
