#include "form/ReadHints.h"

#include <charconv>
#include <variant>

#include "catalogue/Catalogue.h"
#include "form/ReadRules.h"
#include "numbers/CheckedArithmetic.h"

namespace velmora {
namespace {

using Regel = std::variant<GetalRegel, ReeelRegel, std::monostate>;

// A name that is prefix + 1..last.
bool numbered(std::string_view name, std::string_view prefix, int last) {
  if (name.substr(0, prefix.size()) != prefix) return false;
  const std::string_view digits = name.substr(prefix.size());
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return error == std::errc{} && end == digits.data() + digits.size() && digits.front() != '0' &&
         n >= 1 && n <= last;
}

// The rule each edit is read with; monostate for BoerPerc, whose share has a
// rule of its own.
std::optional<Regel> ruleOf(const Window& window, std::string_view name) {
  if (numbered(name, "Att", AantalEenheden) || numbered(name, "Def", AantalEenheden)) {
    return TroepenRegel;
  }
  if (numbered(name, "TechAtt", AantalTechEenheden) ||
      numbered(name, "TechDef", AantalTechEenheden)) {
    return TechRegel;
  }
  if (name == "Muur") return MuurRegel;
  if (name == "Boer") return BoerRegel;
  if (name == "Limiet") return LimietRegel;
  if (name == "Moraal") return MoraalRegel;
  if (name == "AantalDorp") return DorpenRegel;
  if (name == "Snelheid") return SnelheidRegel;
  if (name == "BoerPerc") return std::monostate{};
  if (name == "Geluk1") {
    const Control* random = window.findControl("CheckBox7");
    if (random != nullptr && random->checked()) return std::nullopt;
    return GelukRegel;
  }
  return std::nullopt;
}

std::optional<ReadHint> hintOf(const Gelezen<std::int32_t>& gelezen) {
  if (gelezen.zoalsGetypt) return std::nullopt;
  return ReadHint{formatInteger(gelezen.waarde), {}};
}

std::optional<ReadHint> hintOf(const Gelezen<double>& gelezen, double schaal = 1) {
  if (gelezen.zoalsGetypt) return std::nullopt;
  return ReadHint{formatReal(gelezen.waarde * schaal), {}};
}

}  // namespace

std::optional<ReadHint> readHint(const Window& window, std::string_view name) {
  const Control* edit = window.findControl(name);
  if (edit == nullptr || edit->kind() != ControlKind::Edit) return std::nullopt;
  const std::optional<Regel> regel = ruleOf(window, name);
  if (!regel) return std::nullopt;
  const std::string_view tekst = edit->text();
  try {
    if (const auto* getal = std::get_if<GetalRegel>(&*regel)) return hintOf(getal->lees(tekst));
    if (const auto* reeel = std::get_if<ReeelRegel>(&*regel)) return hintOf(reeel->lees(tekst));
    return hintOf(BoerderijAandeel(tekst), 100);
  } catch (const HandlerError& error) {
    return ReadHint{{}, error.what()};
  }
}

}  // namespace velmora
