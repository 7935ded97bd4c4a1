/*
 * Checks the fields of a chances run, follows the run's state and keeps its result together with
 * the window input it belongs to. A run begins with started, which drops the old result and stores
 * the basis; one of the ending methods then sets the state that status and stale go by.
 */
#include "form/ChancesModel.h"

#include "form/AnalysisInput.h"
#include "form/FaceTexts.h"

namespace velmora {

std::variant<ChancesRequest, FieldFault> ChancesModel::request(const Fields& fields) {
  const std::optional<int> runs = numberFromText(RunsField, fields.runs);
  if (!runs) return FieldFault{RunsField.name, numberFault(RunsField)};
  const std::optional<std::uint64_t> seed = seedFromText(fields.seed);
  if (!seed) return FieldFault{SeedField, std::string(SeedText)};
  const std::optional<int> max = numberFromText(MaxField, fields.max);
  if (!max) return FieldFault{MaxField.name, numberFault(MaxField)};
  return ChancesRequest{static_cast<std::uint32_t>(*runs), *seed, *max};
}

void ChancesModel::started(TForm1& form) {
  state_ = RunState::Running;
  result_.reset();
  texts_.reset();
  basis_ = analysisBasis(form);
}

void ChancesModel::finished(const ChancesResult& result) {
  state_ = RunState::Done;
  result_ = result;
  texts_ = chancesTexts(result);
}

// No result or texts are stored here, so status falls back to the plain state text, while stale
// still works from the basis.
void ChancesModel::finishedElsewhere() {
  state_ = RunState::Done;
}

void ChancesModel::cancelled() {
  state_ = RunState::Cancelled;
}

void ChancesModel::failed() {
  state_ = RunState::Failed;
}

std::string ChancesModel::status() const {
  if (state_ == RunState::Done && texts_) return texts_->status;
  return std::string(runStateText(state_));
}

std::string ChancesModel::tableText() const {
  return chancesTableText(texts_ ? *texts_ : ChancesTexts{});
}

bool ChancesModel::stale(TForm1& form) const {
  if (state_ != RunState::Done) return false;
  // The missing basis is tested separately because two empty optionals compare equal, which would
  // pass for an unchanged window.
  return !basis_ || analysisBasis(form) != basis_;
}

}  // namespace velmora
