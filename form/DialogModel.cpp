/*
 * Turns what is typed in the analysis dialogs into numbers, or into the Dutch sentence that says
 * why a field holds none. readLuck passes each text through numberFromText or seedFromText and
 * stops at the first field that fails, so one fault is reported at a time. Nothing here keeps
 * state between calls.
 */
#include "form/DialogModel.h"

#include "form/FaceTexts.h"

namespace velmora {

std::string_view runStateText(RunState state) {
  switch (state) {
    case RunState::Running:
      return "Bezig\u2026";
    case RunState::Cancelled:
      return "Geannuleerd.";
    case RunState::Failed:
      return "Gestopt met een fout.";
    case RunState::Idle:
    case RunState::Done:
      break;
  }
  return "";
}

std::string withoutAccelerator(std::string_view label) {
  std::string caption;
  for (const char c : label) {
    if (c != '&') caption += c;
  }
  return caption;
}

std::string plainCaption(std::string_view label) {
  std::string caption = withoutAccelerator(label);
  // At most one colon goes, and an empty caption is left alone: "&Runs:" becomes "Runs".
  if (!caption.empty() && caption.back() == ':') caption.pop_back();
  return caption;
}

std::string numberFault(const NumberField& field) {
  return plainCaption(field.label) + " is een getal van " + std::to_string(field.low) + " tot " +
         std::to_string(field.high) + ".";
}

std::optional<int> numberFromText(const NumberField& field, std::string_view text) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Tested at each digit, so value is at most high, an int, before the next multiplication and
    // cannot overflow on a long text.
    if (value > field.high) return std::nullopt;
  }
  if (value < field.low) return std::nullopt;
  return static_cast<int>(value);
}

std::variant<std::optional<RunCertainty>, FieldFault> readLuck(const LuckTexts& luck) {
  // An empty optional is an answer, a fixed luck, and not a fault; the three texts are then not
  // looked at.
  if (!luck.certain) return std::optional<RunCertainty>{};
  const std::optional<int> percent = numberFromText(PercentField, luck.percent);
  if (!percent) return FieldFault{PercentField.name, numberFault(PercentField)};
  const std::optional<int> runs = numberFromText(RunsField, luck.runs);
  if (!runs) return FieldFault{RunsField.name, numberFault(RunsField)};
  const std::optional<std::uint64_t> seed = seedFromText(luck.seed);
  if (!seed) return FieldFault{SeedField, std::string(SeedText)};
  return std::optional<RunCertainty>{
      RunCertainty{*percent, static_cast<std::uint32_t>(*runs), *seed}};
}

}  // namespace velmora
