/*
 * Prepares, checks, runs and words a search for the best mix of attacking units. The units on
 * offer, the budget and the step start from the attackers in the window; the offer then tests a
 * choice before a run, which also scores the army as typed. The answer's counts belong to the
 * request's units by position, so both lists must keep the same order until the counts are typed
 * back. A basis with the mixed units' counts set to zero lets a later reading of the window be
 * compared with the one the answer came from.
 */
#include "form/BestArmyTexts.h"

#include <cstddef>
#include <cstdlib>
#include <utility>

#include "catalogue/Catalogue.h"
#include "form/AnalysisInput.h"
#include "form/ArmyNeededTexts.h"
#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"

namespace velmora {

std::vector<BestArmyChoice> bestArmyChoices(TForm1& form) {
  TroepenArray att{};
  form.TroepenInLezen("Att", att);
  std::vector<BestArmyChoice> choices;
  for (const AttackerUnit& unit : armyNeededUnits(form)) {
    const bool ticked = att[static_cast<std::size_t>(unit.eenheid)] > 0 && unit.eenheid != Scout &&
                        unit.eenheid != Edelman;
    choices.push_back({unit.eenheid, unit.name, ticked});
  }
  return choices;
}

std::int32_t bestArmyDefaultFarm(TForm1& form, const std::vector<int>& units) {
  TroepenArray att{};
  form.TroepenInLezen("Att", att);
  std::int64_t farm = 0;
  for (int eenheid : units) {
    const auto u = static_cast<std::size_t>(eenheid);
    // The product is taken in 64 bits, and the loop is left as soon as the sum reaches the
    // maximum, so the narrowing cast at the end stays in range.
    farm += std::int64_t{att[u]} * BoerderijPlaats[u];
    // Past the largest budget it stays there: nothing more can be asked.
    if (farm >= MaxBestArmyFarm) return MaxBestArmyFarm;
  }
  // A window without attackers of these units gives a sum of 0, which becomes 1, the smallest
  // budget bestArmyOffer accepts.
  return farm < 1 ? 1 : static_cast<std::int32_t>(farm);
}

std::int32_t bestArmyDefaultStep(std::int32_t farm) {
  if (farm < 1) return 1;
  // |100 d - farm| measures how far d lies from farm / 100, in whole numbers.
  const auto distance = [farm](std::int64_t d) { return std::llabs(100 * d - farm); };
  std::int64_t best = 1;
  // Divisors come in pairs, d and farm / d, so trying d up to the square root finds them all. For
  // 150 the divisors 1 and 2 both lie at distance 50, and the tie goes to 2.
  for (std::int64_t d = 1; d * d <= farm; ++d) {
    if (farm % d != 0) continue;
    // The partner farm / d matters for budgets above 10000, where farm / 100 lies beyond the
    // square root and d alone would not reach it.
    for (const std::int64_t divisor : {d, farm / d}) {
      const auto nearer = distance(divisor) < distance(best);
      const auto asNearAndLarger = distance(divisor) == distance(best) && divisor > best;
      if (nearer || asNearAndLarger) best = divisor;
    }
  }
  return static_cast<std::int32_t>(best);
}

std::int32_t bestArmyStepAfter(std::int32_t oldFarm, std::int32_t newFarm, std::int32_t step) {
  // When the budget goes from 150 to 300, a step of 2 equals the old default and becomes 3, while
  // a step of 5 stays 5. A step that stays need not divide the new budget; bestArmyOffer then
  // refuses it.
  return step == bestArmyDefaultStep(oldFarm) ? bestArmyDefaultStep(newFarm) : step;
}

BestArmyOffer bestArmyOffer(std::int32_t farm, std::int32_t step, int units) {
  BestArmyOffer offer;
  if (units < BestArmyMinUnits) {
    offer.text = "Vink minstens " + std::to_string(BestArmyMinUnits) + " eenheden aan.";
    return offer;
  }
  if (units > BestArmyMaxUnits) {
    offer.text = "Vink hoogstens " + std::to_string(BestArmyMaxUnits) + " eenheden aan.";
    return offer;
  }
  if (farm < 1 || farm > MaxBestArmyFarm) {
    offer.text = "De boerderijplaats moet van 1 tot " + std::to_string(MaxBestArmyFarm) + " zijn.";
    return offer;
  }
  // A step of 0 is caught before the remainder is taken, and past this check the division is
  // whole: 150 with a step of 2 hands 75 to bestArmyCount.
  if (step < 1 || step > farm || farm % step != 0) {
    offer.text =
        "De stap " + std::to_string(step) + " is geen deler van " + std::to_string(farm) + ".";
    return offer;
  }
  offer.armies = bestArmyCount(farm / step, units);
  // Above the limit the count only means "more", so the text names the limit and not the count.
  if (offer.armies > MaxBestArmies) {
    offer.text = "Meer dan " + std::to_string(MaxBestArmies) +
                 " legers: kies een grotere stap of minder eenheden.";
    return offer;
  }
  offer.startable = true;
  offer.text = std::to_string(offer.armies) + (offer.armies == 1 ? " leger" : " legers") +
               " om te proberen.";
  return offer;
}

std::optional<BestArmyAnswer> bestArmyRun(const BattleInput& input, const BestArmyRequest& request,
                                          const RunControl& control) {
  std::optional<BestArmyResult> best = beste(input, request, control);
  if (!best) return std::nullopt;
  BestArmyAnswer answer{std::move(*best), {}, std::nullopt};
  // The typed army is one run more: it is not one of the candidates, and
  // what it raises does not take the answer away.
  try {
    answer.typed = bestArmyScore(input, request);
  } catch (const HandlerError& e) {
    answer.typedError = e.what();
  }
  return answer;
}

BestArmyTexts bestArmyTexts(const BestArmyRequest& request, const BestArmyAnswer& answer) {
  BestArmyTexts texts;
  const std::string within =
      " binnen " + std::to_string(request.max) + (request.max == 1 ? " clear" : " clears");
  if (const auto& army = answer.best.army) {
    for (std::size_t u = 0; u < request.units.size(); ++u) {
      if (u > 0) texts.answer += ", ";
      texts.answer += std::to_string(army->counts[u]) + " " + unitName(request.units[u]);
    }
    texts.clears = "Aantal clears nodig: " + formatReal(army->score.aantalClears);
  } else {
    texts.answer = "Niet haalbaar: geen leger van " + std::to_string(request.farm) +
                   " boerderijplaatsen verslaat de stack" + within + " met geluk " +
                   formatReal(request.luck.percent) + ".";
  }
  texts.typed = "Het leger zoals het getypt was: ";
  // The error is tested first because typed then holds no score, just the empty value bestArmyRun
  // started it with.
  if (answer.typedError) {
    texts.typed += "geeft de fout \u201E" + *answer.typedError + "\u201C";
  } else if (answer.typed.clears == 0) {
    texts.typed += "niet" + within;
  } else {
    texts.typed += formatReal(answer.typed.aantalClears);
  }
  return texts;
}

Errors takeOverBestArmy(Window& window, const std::vector<int>& units,
                        const std::vector<std::int32_t>& counts) {
  Errors boxes;
  // A box raised by one edit does not stop the others: typing goes on, and the boxes are gathered
  // in the order they came.
  for (std::size_t u = 0; u < units.size() && u < counts.size(); ++u) {
    Errors raised = window.typeText(window.control("Att", units[u]), std::to_string(counts[u]));
    boxes.insert(boxes.end(), raised.begin(), raised.end());
  }
  return boxes;
}

BestArmyBasis bestArmyBasisOf(BattleInput input, const std::vector<int>& units, TypedLuck luck) {
  // Without this, taking the answer over would change the basis and make the answer look outdated
  // at once.
  for (int eenheid : units) input.att[static_cast<std::size_t>(eenheid)] = 0;
  return {std::move(input), std::move(luck)};
}

std::optional<BestArmyBasis> bestArmyBasis(TForm1& form, const std::vector<int>& units) {
  std::optional<BattleInput> input = analysisBasis(form);
  if (!input) return std::nullopt;
  return bestArmyBasisOf(std::move(*input), units, typedLuckOrError(form));
}

}  // namespace velmora
