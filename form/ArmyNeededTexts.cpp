#include "form/ArmyNeededTexts.h"

#include <cstddef>
#include <string_view>

#include "catalogue/Catalogue.h"
#include "numbers/NumberText.h"

namespace velmora {

std::string unitName(int eenheid) {
  std::string_view name = KolomKoppen[static_cast<std::size_t>(eenheid)];
  if (name.ends_with(':')) name.remove_suffix(1);
  return std::string(name);
}

std::vector<AttackerUnit> armyNeededUnits(const Window& window) {
  std::vector<AttackerUnit> units;
  for (int u = 1; u <= AantalEenheden; ++u) {
    const Control* edit = window.findControl("Att" + std::to_string(u));
    if (edit != nullptr && edit->visible()) units.push_back({u, unitName(u)});
  }
  return units;
}

std::string fixedLuckCaption(const Window& window) {
  const Control* luck = window.findControl("Geluk1");
  return "Vast geluk, zoals getypt: " + (luck != nullptr ? luck->text() : std::string());
}

std::string armyNeededAnswer(const ArmyNeededRequest& request, const ArmyNeededResult& result) {
  std::string how = request.clears == 1 ? "1 clear" : std::to_string(request.clears) + " clears";
  if (const auto& c = request.certainty) {
    how += " in minstens " + std::to_string(c->percent) + " % van " + std::to_string(c->runs) +
           " runs (seed " + std::to_string(c->seed) + ")";
  } else {
    how += " met geluk " + formatReal(request.luck.percent);
  }
  const std::string name = unitName(request.unit);
  if (!result.count) {
    return "Niet haalbaar: ook " + std::to_string(ArmyNeededLimit) + " " + name +
           " is niet genoeg voor " + how + ".";
  }
  return "Minstens " + std::to_string(*result.count) + " " + name + ": " + how;
}

Errors takeOverArmyNeeded(Window& window, int eenheid, std::int32_t count) {
  return window.typeText(window.control("Att", eenheid), std::to_string(count));
}

}  // namespace velmora
