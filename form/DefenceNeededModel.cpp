/*
 * Carries a search for the needed defence from its fields to an answer that can be typed back into
 * the window. The request is made from the fields, completed from the window and fixed by started
 * along with a basis; the answer, the condition and the take-over later use that stored request,
 * not the current fields.
 */
#include "form/DefenceNeededModel.h"

#include "form/AnalysisInput.h"

namespace velmora {

std::variant<DefenceNeededRequest, FieldFault> DefenceNeededModel::request(const Fields& fields) {
  DefenceNeededRequest request;
  if (auto fault = readSearch(ClearsField, fields.clears, fields.luck, request)) {
    return std::move(*fault);
  }
  return request;
}

BattleInput DefenceNeededModel::readWindow(TForm1& form, DefenceNeededRequest& request) {
  request.opbouw = typedBuildUp(form);
  BattleInput input = analyseInput(form);
  // With a certainty set, the typed luck is not read, so a fault in it cannot reach such a run.
  if (!request.certainty) request.luck = typedLuckOrError(form);
  return input;
}

void DefenceNeededModel::started(TForm1& form, const DefenceNeededRequest& request) {
  state_ = RunState::Running;
  request_ = request;
  result_.reset();
  basis_ = defenceNeededBasis(form, !request.certainty);
  // The build-up and the luck as the run reads them, which a face that runs
  // elsewhere does not hand in.
  if (basis_) {
    request_.opbouw = basis_->opbouw;
    request_.luck = basis_->luck;
  }
}

void DefenceNeededModel::finished(const DefenceNeededResult& result) {
  state_ = RunState::Done;
  result_ = result;
}

void DefenceNeededModel::cancelled() {
  state_ = RunState::Cancelled;
}

void DefenceNeededModel::failed() {
  state_ = RunState::Failed;
}

std::string DefenceNeededModel::answer() const {
  if (state_ != RunState::Done || !result_) return std::string(runStateText(state_));
  return defenceNeededAnswer(request_, *result_);
}

std::string DefenceNeededModel::condition() const {
  // This tests whether a number of villages is present, not whether it is above zero: an answer of
  // 0 villages has a condition too.
  if (state_ != RunState::Done || !result_ || !result_->villages) return {};
  return defenceNeededCondition(request_);
}

bool DefenceNeededModel::stale(TForm1& form) const {
  if (state_ != RunState::Done || !result_) return false;
  return defenceNeededBasis(form, !request_.certainty) != basis_;
}

bool DefenceNeededModel::canTakeOver(TForm1& form) const {
  return state_ == RunState::Done && result_ && result_->villages && !stale(form);
}

Errors DefenceNeededModel::takeOver(TForm1& form) const {
  // The window is read again here, so an edit made since the answer blocks the take-over. An
  // answer of 0 villages passes and types four zeros.
  if (!canTakeOver(form)) return {};
  return takeOverDefenceNeeded(form, request_.opbouw, *result_->villages);
}

}  // namespace velmora
