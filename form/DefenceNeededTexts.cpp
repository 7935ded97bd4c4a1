/*
 * Works out the stack that a number of villages gives, words it as an answer and types it into the
 * window. The answer and the take-over share villageStack, so the text shows the same counts that
 * are typed. The basis functions gather what the answer depends on, for comparison with a later
 * reading.
 */
#include "form/DefenceNeededTexts.h"

#include <cstddef>
#include <utility>

#include "form/AnalysisInput.h"
#include "form/ArmyNeededTexts.h"

namespace velmora {
std::array<std::int64_t, 4> villageStack(const Opbouw& opbouw, std::int32_t villages) {
  std::array<std::int64_t, 4> stack{};
  // Widening villages first makes the product 64 bits wide. Four villages of 1000, 1000, 0 and 500
  // give 4000, 4000, 0 and 2000.
  for (std::size_t i = 0; i < opbouw.size(); ++i) stack[i] = std::int64_t{villages} * opbouw[i];
  return stack;
}

std::string defenceNeededAnswer(const DefenceNeededRequest& request,
                                const DefenceNeededResult& result) {
  if (!result.villages) {
    return "Niet haalbaar: met geen aantal dorpen van deze opbouw staat de stack nog na " +
           clearsAndLuck(request.clears, request.certainty, request.luck) + ".";
  }
  const std::int32_t villages = *result.villages;
  // Zero villages would leave nothing to list after the colon, so this case has a sentence of its
  // own.
  if (villages == 0) return "0 dorpen: de stack houdt al stand zonder de opbouw.";
  std::string answer = std::to_string(villages) + (villages == 1 ? " dorp: " : " dorpen: ");
  const std::array<std::int64_t, 4> stack = villageStack(request.opbouw, villages);
  bool first = true;
  for (std::size_t i = 0; i < stack.size(); ++i) {
    if (stack[i] == 0) continue;
    // The flag is needed because the first unit may be skipped, so the index cannot tell whether a
    // comma is due.
    if (!first) answer += ", ";
    answer += std::to_string(stack[i]) + " " + std::string(OpbouwNamen[i]);
    first = false;
  }
  return answer;
}

std::string defenceNeededCondition(const DefenceNeededRequest& request) {
  return "De stack staat nog na " + clearsAndLuck(request.clears, request.certainty, request.luck) +
         ".";
}

Errors takeOverDefenceNeeded(Window& window, const Opbouw& opbouw, std::int32_t villages) {
  const std::array<std::int64_t, 4> stack = villageStack(opbouw, villages);
  Errors boxes;
  // Counts of 0 are typed as well, so that no earlier count stays behind in an edit.
  for (std::size_t i = 0; i < stack.size(); ++i) {
    Errors raised =
        window.typeText(window.control("Def", OpbouwEenheden[i]), std::to_string(stack[i]));
    boxes.insert(boxes.end(), raised.begin(), raised.end());
  }
  return boxes;
}

DefenceNeededBasis defenceNeededBasisOf(BattleInput input, const Opbouw& opbouw, TypedLuck luck) {
  for (int eenheid : OpbouwEenheden) input.def[static_cast<std::size_t>(eenheid)] = 0;
  return {std::move(input), opbouw, std::move(luck)};
}

std::optional<DefenceNeededBasis> defenceNeededBasis(TForm1& form, bool fixedLuck) {
  Opbouw opbouw{};
  try {
    opbouw = typedBuildUp(form);
  } catch (const HandlerError&) {
    return std::nullopt;
  }
  std::optional<BattleInput> input = analysisBasis(form);
  if (!input) return std::nullopt;
  // Without a fixed luck an empty TypedLuck goes in, so editing the luck in the window does not
  // make such an answer outdated.
  return defenceNeededBasisOf(std::move(*input), opbouw,
                              fixedLuck ? typedLuckOrError(form) : TypedLuck{});
}

}  // namespace velmora
