/*
 * Finds the rule an edit's text is parsed with from the edit's name, and answers two questions
 * from that one mapping. For a hint, ruleOf first drops Geluk1 while its luck is drawn; then the
 * rule reads the current text and hintOf turns a changed result into a message. For a keyboard no
 * text is read: the rule's lower bound decides, whatever the checkboxes say.
 */
#include "form/ReadHints.h"

#include <charconv>
#include <variant>

#include "catalogue/Catalogue.h"
#include "form/ReadRules.h"
#include "numbers/CheckedArithmetic.h"

namespace velmora {
namespace {

using Rule = std::variant<IntegerRule, RealRule, std::monostate>;

// A name that is prefix + 1..last.
bool numbered(std::string_view name, std::string_view prefix, int last) {
  // A name shorter than the prefix gives a shorter piece here, so it fails the comparison and the
  // next substr never starts past the end.
  if (name.substr(0, prefix.size()) != prefix) return false;
  const std::string_view digits = name.substr(prefix.size());
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // from_chars stops at the first non-digit, so "Att3x" fails on `end`. An empty rest is already
  // an error, which keeps front() off an empty view.
  return error == std::errc{} && end == digits.data() + digits.size() && digits.front() != '0' &&
         n >= 1 && n <= last;
}

// The rule each edit's typed text is read with; monostate for BoerPerc,
// whose share has a rule of its own.
std::optional<Rule> typedRule(std::string_view name) {
  // The upper bound shuts out the result fields, which TroepenUitlezen numbers from AantalEenheden
  // + 1.
  if (numbered(name, "Att", AantalEenheden) || numbered(name, "Def", AantalEenheden)) {
    return TroepenRule;
  }
  if (numbered(name, "TechAtt", AantalTechEenheden) ||
      numbered(name, "TechDef", AantalTechEenheden)) {
    return TechRule;
  }
  if (name == "Muur") return MuurRule;
  if (name == "Boer") return BoerRule;
  if (name == "Limiet") return LimietRule;
  if (name == "Moraal") return MoraalRule;
  if (name == "AantalDorp") return DorpenRule;
  if (name == "Snelheid") return SnelheidRule;
  if (name == "BoerPerc") return std::monostate{};
  if (name == "Geluk1") return GelukRule;
  return std::nullopt;
}

// As typedRule, but none for a luck that "Random geluk" draws.
std::optional<Rule> ruleOf(const Window& window, std::string_view name) {
  if (name == "Geluk1") {
    const Control* random = window.findControl("CheckBox7");
    if (random != nullptr && random->checked()) return std::nullopt;
  }
  return typedRule(name);
}

std::optional<ReadHint> hintOf(const ReadNumber<std::int32_t>& read) {
  if (read.asTyped) return std::nullopt;
  return ReadHint{formatInteger(read.value), {}};
}

std::optional<ReadHint> hintOf(const ReadNumber<double>& read, double scale = 1) {
  if (read.asTyped) return std::nullopt;
  return ReadHint{formatReal(read.value * scale), {}};
}

}  // namespace

std::string_view keyboardOf(std::string_view name) {
  if (numbered(name, "DefOp", 4)) return "text";  // read strictly, sign and all
  const std::optional<Rule> rule = typedRule(name);
  if (!rule) return "";
  if (const auto* integer = std::get_if<IntegerRule>(&*rule)) {
    // LimietRule has no lower bound, so Limiet gets "text"; TroepenRule starts at 0 and gets
    // "numeric".
    return integer->low >= 0 ? "numeric" : "text";
  }
  if (const auto* real = std::get_if<RealRule>(&*rule)) return real->low >= 0 ? "decimal" : "text";
  return "decimal";  // a percentage of the farm space
}

std::optional<ReadHint> readHint(const Window& window, std::string_view name) {
  const Control* edit = window.findControl(name);
  if (edit == nullptr || edit->kind() != ControlKind::Edit) return std::nullopt;
  const std::optional<Rule> rule = ruleOf(window, name);
  if (!rule) return std::nullopt;
  const std::string_view text = edit->text();
  try {
    if (const auto* integer = std::get_if<IntegerRule>(&*rule)) return hintOf(integer->read(text));
    if (const auto* real = std::get_if<RealRule>(&*rule)) return hintOf(real->read(text));
    // The share is scaled back to the percentage the player types: 0.5 is shown as 50.
    return hintOf(BoerderijAandeel(text), 100);
  } catch (const HandlerError& error) {
    // A reader's error would stop a handler; here it becomes the hint itself, with readAs left
    // empty.
    return ReadHint{{}, error.what()};
  }
}

}  // namespace velmora
