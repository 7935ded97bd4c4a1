/*
 * Turns unit numbers, requests and results of the search into the Dutch wording, and writes a
 * found count back to the window. The answer sentence is put together from the unit's name and the
 * clause about clears and luck, so both outcomes describe the search in the same words.
 */
#include "form/ArmyNeededTexts.h"

#include <cstddef>
#include <string_view>

#include "catalogue/Catalogue.h"
#include "numbers/NumberText.h"

namespace velmora {

std::string unitName(int eenheid) {
  // The unit number indexes the column headings directly and is not checked here, so callers must
  // pass 1 to 12.
  std::string_view name = KolomKoppen[static_cast<std::size_t>(eenheid)];
  // One closing colon goes and a full stop stays: "LCav.:" becomes "LCav.".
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

std::string clearsAndLuck(int clears, const std::optional<RunCertainty>& certainty,
                          const TypedLuck& luck) {
  std::string how = clears == 1 ? "1 clear" : std::to_string(clears) + " clears";
  // With a certainty the luck argument is ignored.
  if (certainty) {
    how += " in minstens " + std::to_string(certainty->percent) + " % van " +
           std::to_string(certainty->runs) + " runs (seed " + std::to_string(certainty->seed) + ")";
  } else {
    how += " met geluk " + formatReal(luck.percent);
  }
  return how;
}

std::string armyNeededAnswer(const ArmyNeededRequest& request, const ArmyNeededResult& result) {
  const std::string how = clearsAndLuck(request.clears, request.certainty, request.luck);
  const std::string name = unitName(request.unit);
  // This tests whether a count is present, not its value: a count of 0 still reads as "Minstens
  // 0".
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
