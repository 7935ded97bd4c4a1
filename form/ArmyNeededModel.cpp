/*
 * Keeps one search from typed fields to an answer that can be typed back into the window. A
 * checked request is stored by started() together with a basis, the window input the answer
 * depends on. Either finish call then sets the result and its line, and stale() rebuilds the basis
 * from the stored request to compare, so started() has to come before both.
 */
#include "form/ArmyNeededModel.h"

#include <algorithm>
#include <utility>

namespace velmora {

bool ArmyNeededModel::refreshUnits(TForm1& form) {
  std::vector<AttackerUnit> units = armyNeededUnits(form);
  // Only unit numbers are compared, so a changed name alone reports no change; lists of different
  // length count as different.
  const bool same = std::equal(
      units.begin(), units.end(), units_.begin(), units_.end(),
      [](const AttackerUnit& a, const AttackerUnit& b) { return a.eenheid == b.eenheid; });
  units_ = std::move(units);
  const auto offered = [this](int eenheid) {
    return std::any_of(units_.begin(), units_.end(),
                       [eenheid](const AttackerUnit& u) { return u.eenheid == eenheid; });
  };
  if (!offered(unit_)) unit_ = units_.empty() ? 0 : units_.front().eenheid;
  return !same;
}

void ArmyNeededModel::choose(int eenheid) {
  for (const AttackerUnit& u : units_) {
    if (u.eenheid == eenheid) unit_ = eenheid;
  }
}

std::variant<ArmyNeededRequest, FieldFault> ArmyNeededModel::request(const Fields& fields) {
  ArmyNeededRequest request;
  // Unit 0, the choice while no unit is offered, falls below the range and comes back as a fault.
  if (fields.unit < UnitField.low || fields.unit > UnitField.high) {
    return FieldFault{UnitField.name, numberFault(UnitField)};
  }
  request.unit = fields.unit;
  if (auto fault = readSearch(ClearsField, fields.clears, fields.luck, request)) {
    return std::move(*fault);
  }
  return request;
}

BattleInput ArmyNeededModel::readWindow(TForm1& form, ArmyNeededRequest& request) {
  BattleInput input = analyseInput(form);
  if (!request.certainty) request.luck = typedLuckOrError(form);
  return input;
}

void ArmyNeededModel::started(TForm1& form, const ArmyNeededRequest& request) {
  state_ = RunState::Running;
  request_ = request;
  result_.reset();
  answer_.clear();
  basis_ = armyNeededBasis(form, request.unit, !request.certainty);
  // The luck as the run reads it, which a face that runs elsewhere does not
  // hand in.
  if (basis_ && !request.certainty) request_.luck = basis_->luck;
}

void ArmyNeededModel::finished(const ArmyNeededResult& result) {
  state_ = RunState::Done;
  result_ = result;
  // The line is built from the stored request, whose fixed luck started() took from the basis.
  answer_ = armyNeededAnswer(request_, result);
}

void ArmyNeededModel::finishedElsewhere(std::optional<std::int32_t> count, std::string answer) {
  state_ = RunState::Done;
  result_ = ArmyNeededResult{count};
  answer_ = std::move(answer);
}

void ArmyNeededModel::cancelled() {
  state_ = RunState::Cancelled;
}

void ArmyNeededModel::failed() {
  state_ = RunState::Failed;
}

std::string ArmyNeededModel::answer() const {
  if (state_ != RunState::Done || !result_) return std::string(runStateText(state_));
  return answer_;
}

bool ArmyNeededModel::stale(TForm1& form) const {
  if (state_ != RunState::Done || !result_) return false;
  // A missing basis means the window could not be read at the start. Without this test, two
  // unreadable readings would compare equal and the answer would pass as current.
  return !basis_ || armyNeededBasis(form, request_.unit, !request_.certainty) != basis_;
}

bool ArmyNeededModel::canTakeOver(TForm1& form) const {
  // A result can be present without a count, when the search found no number that suffices, so
  // both are tested.
  return state_ == RunState::Done && result_ && result_->count && !stale(form);
}

Errors ArmyNeededModel::takeOver(TForm1& form) const {
  if (!canTakeOver(form)) return {};
  return takeOverArmyNeeded(form, request_.unit, *result_->count);
}

}  // namespace velmora
