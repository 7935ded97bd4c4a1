/*
 * Words the Dutch sentences that the faces share and reads a seed from text. Both scenario boxes
 * are put together by faultText, which adds the message, a full stop and, after a blank line, the
 * place; hintText words what readHint finds. No function here changes any state, so they can be
 * called in any order.
 */
#include "form/FaceTexts.h"

#include <array>
#include <cstddef>

#include "form/ReadHints.h"

namespace velmora {
namespace {

// In the order of ControlKind.
constexpr std::array<KindNames, 6> Kinds{{
    {"label", "a label", "een label"},
    {"edit", "an edit", "een invoerveld"},
    {"checkbox", "a check box", "een vinkvakje"},
    {"button", "a button", "een knop"},
    {"grid", "a string grid", "een tabel"},
    {"memo", "a memo", "een tekstvak"},
}};

std::string betweenQuotes(std::string_view text) {
  std::string s = "\u201E";
  s += text;
  s += "\u201C";
  return s;
}

// The message follows head directly, so head has to end in its own space.
std::string faultText(std::string_view head, const ScenarioFault& fault, std::string_view where) {
  std::string text(head);
  text += fault.message;
  text += '.';
  if (!where.empty()) {
    text += "\n\n";
    text += where;
  }
  return text;
}

}  // namespace

const KindNames& kindNames(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return Kinds[0];
    case ControlKind::Edit:
      return Kinds[1];
    case ControlKind::CheckBox:
      return Kinds[2];
    case ControlKind::Button:
      return Kinds[3];
    case ControlKind::StringGrid:
      return Kinds[4];
    case ControlKind::Memo:
      return Kinds[5];
  }
  // Reached only by a value outside the enumeration; the label's names then serve, so that the
  // reference is still valid.
  return Kinds[0];
}

std::optional<std::string> hintText(const Window& window, const Control& edit) {
  const std::optional<ReadHint> hint = readHint(window, edit.name());
  if (!hint) return std::nullopt;
  if (!hint->error.empty()) {
    return "Niet te lezen: geeft de fout " + betweenQuotes(errorBoxText(hint->error));
  }
  return "Gelezen als " + hint->readAs;
}

std::string describedWithHint(std::string_view description, std::string_view hint) {
  if (hint.empty()) return std::string(description);
  // Either part alone stands without the ". " that joins the two.
  if (description.empty()) return std::string(hint);
  std::string text(description);
  text += ". ";
  text += hint;
  return text;
}

std::string scenarioOpenFaultText(const ScenarioFault& fault, std::string_view where) {
  std::string place(where);
  // A line of 0 or less counts as no line, and the place then stands alone.
  if (fault.line > 0) place += "\nRegel " + std::to_string(fault.line);
  return faultText("Het scenario kan niet worden geopend: ", fault, place);
}

std::string scenarioSaveFaultText(const ScenarioFault& fault, std::string_view where) {
  return faultText("Het scenario kan niet worden opgeslagen: ", fault, where);
}

std::string_view resultsAgeText(TForm1::ResultsAge age) {
  switch (age) {
    case TForm1::ResultsAge::None:
      return "Nog niet gesimuleerd.";
    case TForm1::ResultsAge::Older:
      return "Berekend voor een eerder venster. Simuleren rekent het opnieuw.";
    case TForm1::ResultsAge::Current:
      break;
  }
  return "";
}

std::optional<std::uint64_t> seedFromText(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, as unsigned arithmetic would wrap silently: after
    // 1844674407370955161 a 5 still fits, but for a 6 the limit is 1844674407370955160 and the
    // text is refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace velmora
