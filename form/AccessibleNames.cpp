#include "form/AccessibleNames.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "window/FormTable.h"

namespace velmora {
namespace {

// How a group of controls is spoken. `{caption}` is the caption of the label
// that names the control (with its colon dropped), `{side}` the side caption
// of the block the control stands in, in lower case. `captionFrom` names the
// control whose caption is borrowed, with the same number: the smithy edits
// stand beside their troop edit and have no label of their own, the help
// text is called after its switch.
struct Rule {
  std::string_view prefix;  // a whole name when last is 0
  int first, last;
  std::string_view pattern;
  std::string_view description;
  std::string_view captionFrom = {};
};

constexpr std::string_view TechBeschrijving = "Smederij level van 1 tot 3";

// clang-format off
constexpr std::array<Rule, 33> Rules{{
    {"Att", 1, 12, "{caption}, {side}", ""},
    {"Att", 13, 24, "{caption}, verlies {side}", "Verliezen van de aanvaller in de laatste clear"},
    {"Def", 1, 12, "{caption}, {side}", ""},
    {"TechAtt", 1, 10, "Smederij {caption}, {side}", TechBeschrijving, "Att"},
    {"TechDef", 1, 10, "Smederij {caption}, {side}", TechBeschrijving, "Def"},
    {"DefOp", 1, 4, "{caption}, defence opbouw", "Aantal per defence dorp"},
    {"Clear1", 0, 0, "{caption}, leger", "Boerderijplaats van het aanvallende leger"},
    {"Clear2", 0, 0, "{caption}, verlies {side}",
     "Boerderijplaats van de verliezen van de aanvaller in de laatste clear; "
     "in een wereld met boog van de overlevende troepen"},
    {"Stack1", 0, 0, "{caption}, stack", "Boerderijplaats van de stack van de verdediger"},
    {"Clear3", 0, 0, "{caption}",
     "Hoeveel clears nodig zijn om de stack van de verdediger te verslaan; "
     "met Tussen stacks tot de muur op 0 staat"},
    {"Boer", 0, 0, "{caption} level", "Level van de boerderij"},
    {"Limiet", 0, 0, "{caption}", "Boerderijlimiet per level van de boerderij"},
    {"BoerPerc", 0, 0, "{caption}",
     "Welk deel van de boerderijplaats van de stack de boerderijlimiet dekt; "
     "100 vult de stack tot de limiet"},
    {"Muur", 0, 0, "{caption}", "Level van de muur"},
    {"Geluk1", 0, 0, "{caption}",
     "Geluk in procent; met Random geluk het getrokken geluk van de laatste clear"},
    {"Moraal", 0, 0, "{caption}", "Moraal in procent"},
    {"Snelheid", 0, 0, "{caption}", "Snelheid van de wereld, voor de bouwtijden"},
    {"AantalDorp", 0, 0, "{caption}", "Over hoeveel defence dorpen de defence opbouw telt"},
    {"CheckBox2", 0, 0, "{caption}",
     "Wereld met boerderijlimiet: toont boerderij, limiet per level, "
     "boerderij percentage en tussen stacks"},
    {"CheckBox4", 0, 0, "{caption}", "Wereld met boogschutters: toont Boog en BeBoog"},
    {"CheckBox5", 0, 0, "{caption}", "Toont de smederij levels naast de troepen"},
    {"CheckBox6", 0, 0, "{caption}", "Wereld met ridder: toont de Ridder"},
    {"CheckBox11", 0, 0, "{caption}", "Wereld met kerken: toont Gelovig voor beide kanten"},
    {"CheckBox9", 0, 0, "{caption}, {side}", ""},
    {"CheckBox10", 0, 0, "{caption}, {side}", ""},
    {"CheckBox12", 0, 0, "{caption}",
     "Houdt de stack gelijk en verlaagt alleen de muur; de verliezen zijn wat je moet bijstacken"},
    {"CheckBox8", 0, 0, "{caption} tonen", "Toont de uitleg naast de simulator"},
    {"Memo1", 0, 0, "{caption}", "", "CheckBox8"},
    {"Button1", 0, 0, "{caption}", "Simuleert clear na clear, in een wereld met boog"},
    {"Button2", 0, 0, "{caption}", "Simuleert clear na clear tot de stack verslagen is"},
    {"Button3", 0, 0, "{caption}",
     "Vult de troepen van de verdediger in: de defence opbouw maal het aantal dorpen"},
    {"StringGrid1", 0, 0, "{caption}",
     "Per clear de verliezen van de verdediger, de muur, het geluk, "
     "de stack die over is en de boerderijlimiet"},
    {"StringGrid2", 0, 0, "{caption}",
     "Bouwtijd in dagen van kazerne, stal en werkplaats, voor het leger en voor de stack"},
}};
// clang-format on

struct Composed {
  std::string_view prefix;
  int number = 0;
};

// "TechAtt10" is "TechAtt" and 10; a name without digits at its end has number 0.
Composed split(std::string_view name) {
  std::size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  Composed composed{name.substr(0, digits), 0};
  const std::string_view tail = name.substr(digits);
  std::from_chars(tail.data(), tail.data() + tail.size(), composed.number);
  return composed;
}

const Rule* ruleFor(std::string_view name) {
  const Composed composed = split(name);
  for (const Rule& rule : Rules) {
    if (rule.last == 0 ? rule.prefix == name
                       : rule.prefix == composed.prefix && composed.number >= rule.first &&
                             composed.number <= rule.last) {
      return &rule;
    }
  }
  return nullptr;
}

const ControlRow* designRow(std::string_view name) {
  for (const ControlRow& row : formControls()) {
    if (!name.empty() && row.name == name) return &row;
  }
  return nullptr;
}

bool shownAtStart(const ControlRow& row) {
  return (row.state & StateVisible) != 0;
}

// How far a label sits from a control: beside it on the same row, or above
// it in the same column; -1 when it is neither.
int captionDistance(const ControlRow& label, const ControlRow& control) {
  const int right = label.left + label.width;
  if (std::abs(label.top - control.top) <= 5 && right <= control.left + 2 &&
      control.left - right < 80) {
    return control.left - right;
  }
  if (std::abs(label.left - control.left) <= 3 && label.top < control.top &&
      control.top - label.top <= 60) {
    return control.top - label.top;
  }
  return -1;
}

// The label that captions a control as the designer laid them out. Hidden
// columns share their places with shown ones: a caption shows and hides with
// its control, so one that starts as its control does wins.
const ControlRow* captionRow(const ControlRow& control) {
  const ControlRow* best = nullptr;
  int bestDistance = 0;
  bool bestSameVisibility = false;
  for (const ControlRow& label : formControls()) {
    if (label.kind != ControlKind::Label || label.name.empty()) continue;
    const int distance = captionDistance(label, control);
    if (distance < 0) continue;
    const bool sameVisibility = shownAtStart(label) == shownAtStart(control);
    if (best == nullptr || (sameVisibility && !bestSameVisibility) ||
        (sameVisibility == bestSameVisibility && distance < bestDistance)) {
      best = &label;
      bestDistance = distance;
      bestSameVisibility = sameVisibility;
    }
  }
  return best;
}

// A caption names the control it stands beside, or the one right below it:
// "Speer:" is the buddy of Att1, not of the loss edit under Att1.
bool standsBeside(const ControlRow& label, const ControlRow& control) {
  if (label.top >= control.top - 5) return true;  // same row
  for (const ControlRow& other : formControls()) {
    if (other.kind == ControlKind::Label || &other == &control) continue;
    if (std::abs(other.left - control.left) <= 3 && other.top > label.top &&
        other.top < control.top) {
      return false;
    }
  }
  return true;
}

// The block a control stands in, from the unnamed side captions: the one on
// its row, or else the nearest above it.
std::string sideOf(const ControlRow& control) {
  const ControlRow* side = nullptr;
  for (const ControlRow& label : formControls()) {
    if (label.kind != ControlKind::Label || !label.name.empty()) continue;
    const bool sameRow =
        label.top < control.top + control.height && control.top < label.top + label.height;
    if (sameRow || label.top <= control.top) {
      if (side == nullptr || label.top > side->top) side = &label;
    }
  }
  return side == nullptr ? std::string{} : std::string{side->text};
}

// "Speer:" reads "Speer", "Aanvaller:" as a side "aanvaller", "Tussen stacks " "Tussen stacks".
std::string spoken(std::string_view caption) {
  while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) {
    caption.remove_suffix(1);
  }
  return std::string{caption};
}

std::string lowerFirst(std::string text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] + 32);
  return text;
}

void replace(std::string& text, std::string_view field, const std::string& value) {
  const std::size_t at = text.find(field);
  if (at != std::string::npos) text.replace(at, field.size(), value);
}

bool hasOwnCaption(ControlKind kind) {
  return kind == ControlKind::CheckBox || kind == ControlKind::Button;
}

// The caption a control is called by: its own for check boxes and buttons,
// else that of its caption label, or of the control the rule borrows it from.
std::string textOf(const Window& window, std::string_view name) {
  const Control* control = window.findControl(name);
  return control == nullptr ? std::string{} : spoken(control->text());
}

std::string captionOf(const Window& window, const ControlRow& row, const Rule* rule) {
  if (rule != nullptr && !rule->captionFrom.empty()) {
    const int number = rule->last == 0 ? 0 : split(row.name).number;
    const std::string from =
        std::string{rule->captionFrom} + (number > 0 ? std::to_string(number) : "");
    const ControlRow* source = designRow(from);
    return source == nullptr ? std::string{} : captionOf(window, *source, ruleFor(from));
  }
  if (hasOwnCaption(row.kind)) return textOf(window, row.name);
  const ControlRow* label = captionRow(row);
  return label == nullptr ? std::string{} : textOf(window, label->name);
}

}  // namespace

bool isReadable(const Control& control) {
  return control.kind() != ControlKind::Label;
}

AccessibleText accessibleText(const Window& window, const Control& control) {
  AccessibleText text;
  if (!isReadable(control)) return text;
  const ControlRow* row = designRow(control.name());
  if (row == nullptr) return text;
  const Rule* rule = ruleFor(row->name);
  text.name = rule != nullptr ? std::string{rule->pattern} : "{caption}";
  replace(text.name, "{caption}", captionOf(window, *row, rule));
  replace(text.name, "{side}", lowerFirst(spoken(sideOf(*row))));
  if (rule != nullptr) text.description = rule->description;
  if (!hasOwnCaption(row->kind)) {
    const ControlRow* label = captionRow(*row);
    if (label != nullptr && standsBeside(*label, *row)) text.buddy = label->name;
  }
  return text;
}

}  // namespace velmora
