/*
 * Holds the choices for a search over army mixes and the outcome of its last run. The ticks,
 * budget, step and maximum make a request, which started() stores beside a basis of the window.
 * From then on staleness and taking over go by that stored request, so ticks changed later do not
 * affect an answer already given.
 */
#include "form/BestArmyModel.h"

#include <algorithm>
#include <utility>

#include "form/AnalysisInput.h"

namespace velmora {

BestArmyModel::BestArmyModel(TForm1& form) : units_(bestArmyChoices(form)) {
  // The order counts: the budget is worked out from the ticks in units_, and the step from that
  // budget.
  farm_ = bestArmyDefaultFarm(form, tickedUnits());
  step_ = bestArmyDefaultStep(farm_);
}

bool BestArmyModel::refreshUnits(TForm1& form) {
  std::vector<BestArmyChoice> choices = bestArmyChoices(form);
  const bool same = std::equal(
      choices.begin(), choices.end(), units_.begin(), units_.end(),
      [](const BestArmyChoice& a, const BestArmyChoice& b) { return a.eenheid == b.eenheid; });
  // Returning here keeps the present list with the player's ticks; the fresh one carries starting
  // ticks.
  if (same) return false;
  for (BestArmyChoice& choice : choices) {
    const auto was = std::find_if(units_.begin(), units_.end(), [&](const BestArmyChoice& u) {
      return u.eenheid == choice.eenheid;
    });
    // Ticks are carried over from the previous list only, so a unit that was hidden for one
    // refresh returns with its starting tick.
    if (was != units_.end()) choice.ticked = was->ticked;
  }
  units_ = std::move(choices);
  return true;
}

std::vector<int> BestArmyModel::tickedUnits() const {
  std::vector<int> ticked;
  for (const BestArmyChoice& u : units_) {
    if (u.ticked) ticked.push_back(u.eenheid);
  }
  return ticked;
}

void BestArmyModel::tick(int eenheid, bool ticked) {
  for (BestArmyChoice& u : units_) {
    if (u.eenheid == eenheid) u.ticked = ticked;
  }
}

void BestArmyModel::setFarm(std::int32_t farm) {
  // The step is worked out while farm_ still holds the old budget, which the call needs beside the
  // new one; farm_ is therefore overwritten last.
  step_ = bestArmyStepAfter(farm_, farm, step_);
  farm_ = farm;
}

std::optional<FieldFault> BestArmyModel::type(std::string_view field, std::string_view text) {
  for (const NumberField* number : {&FarmField, &StepField, &MaxField}) {
    if (number->name != field) continue;
    const std::optional<int> value = numberFromText(*number, text);
    if (!value) return FieldFault{number->name, numberFault(*number)};
    // Typing a budget goes through setFarm(), so it can move the step as well.
    if (number == &FarmField) setFarm(*value);
    if (number == &StepField) setStep(*value);
    if (number == &MaxField) setMax(*value);
  }
  // A field name that matches none of the three also ends here, with nothing changed and no fault.
  return std::nullopt;
}

BestArmyOffer BestArmyModel::offer() const {
  return bestArmyOffer(farm_, step_, static_cast<int>(tickedUnits().size()));
}

std::optional<BestArmyRequest> BestArmyModel::request() const {
  if (!offer().startable) return std::nullopt;
  BestArmyRequest request;
  request.farm = farm_;
  request.step = step_;
  request.max = max_;
  request.units = tickedUnits();
  return request;
}

BattleInput BestArmyModel::readWindow(TForm1& form, BestArmyRequest& request) {
  BattleInput input = analyseInput(form);
  // An error in reading the luck is kept inside the request, while one from reading the input
  // leaves this method before the request is touched.
  request.luck = typedLuckOrError(form);
  return input;
}

void BestArmyModel::started(TForm1& form, const BestArmyRequest& request) {
  state_ = RunState::Running;
  request_ = request;
  answer_.reset();
  texts_ = {};
  counts_.reset();
  basis_ = bestArmyBasis(form, request.units);
}

void BestArmyModel::finished(const BestArmyAnswer& answer) {
  std::optional<std::vector<std::int32_t>> counts;
  if (answer.best.army) counts = answer.best.army->counts;
  finishedElsewhere(bestArmyTexts(request_, answer), std::move(counts));
  // Set only here, so a run finished elsewhere leaves answer_ empty, as started() made it.
  answer_ = answer;
}

void BestArmyModel::finishedElsewhere(const BestArmyTexts& texts,
                                      std::optional<std::vector<std::int32_t>> counts) {
  state_ = RunState::Done;
  texts_ = texts;
  counts_ = std::move(counts);
}

void BestArmyModel::cancelled() {
  state_ = RunState::Cancelled;
}

void BestArmyModel::failed() {
  state_ = RunState::Failed;
}

BestArmyTexts BestArmyModel::texts() const {
  if (state_ == RunState::Done) return texts_;
  BestArmyTexts texts;
  texts.answer = runStateText(state_);
  return texts;
}

bool BestArmyModel::stale(TForm1& form) const {
  if (state_ != RunState::Done) return false;
  return bestArmyBasis(form, request_.units) != basis_;
}

bool BestArmyModel::canTakeOver(TForm1& form) const {
  return state_ == RunState::Done && counts_ && !stale(form);
}

Errors BestArmyModel::takeOver(TForm1& form) const {
  if (!canTakeOver(form)) return {};
  // The counts belong to the units of the stored request; the current ticks could pair them with
  // other units.
  return takeOverBestArmy(form, request_.units, *counts_);
}

}  // namespace velmora
