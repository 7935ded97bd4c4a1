// The model of "Beste leger", which every face draws: a tick per attacking
// unit the window shows, the farm-space budget and its step (which follows
// the budget until the player sets one of their own), the most clears per
// run, how many armies that tries or why Start is off; the run's state, the
// answer beside the army as typed, taking the answer over into the window,
// and whether the answer shown is still that of the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Analysis.h"
#include "form/BestArmyTexts.h"
#include "form/DialogModel.h"
#include "form/Form1.h"

namespace velmora {

class BestArmyModel {
 public:
  static constexpr std::string_view Title = "Beste leger";
  static constexpr std::string_view UnitsCaption = "Eenheden";
  static constexpr NumberField FarmField{"boerderij", "&Boerderijplaats:", "Boerderijplaats",
                                         1,           MaxBestArmyFarm,     1};
  static constexpr NumberField StepField{"stap", "S&tap:", "Stap", 1, MaxBestArmyFarm, 1};
  static constexpr NumberField MaxField{
      "maxClears",   "&Hoogstens clears per run:", "Hoogstens clears per run", 1, MaxAnalysisClears,
      BestArmyClears};

  // The units as `form` shows them, ticked as they start; the budget of the
  // ticked ones as typed, and its step.
  explicit BestArmyModel(TForm1& form);

  // The units the window shows now: one offered before keeps its tick, a
  // new one gets the tick it has at first. True when the units changed.
  bool refreshUnits(TForm1& form);
  const std::vector<BestArmyChoice>& units() const { return units_; }
  std::vector<int> tickedUnits() const;
  void tick(int eenheid, bool ticked);

  std::int32_t farm() const { return farm_; }
  std::int32_t step() const { return step_; }
  int max() const { return max_; }
  // A step the player left as it started follows the budget.
  void setFarm(std::int32_t farm);
  void setStep(std::int32_t step) { step_ = step; }
  void setMax(int max) { max_ = max; }
  // A field's text as typed: its fault when it holds no value, which leaves
  // the field as it was.
  std::optional<FieldFault> type(std::string_view field, std::string_view text);

  // The armies the fields try, or why Start is off.
  BestArmyOffer offer() const;
  // The request the fields ask for, before the window is read; none while
  // Start is off.
  std::optional<BestArmyRequest> request() const;
  // The window read as velmora-script's beste reads it: the input as
  // "Simuleren" reads it, then Geluk1. Raises what reading raises.
  static BattleInput readWindow(TForm1& form, BestArmyRequest& request);

  // A run goes for `request` on the window as it is now: the answer before
  // it goes.
  void started(TForm1& form, const BestArmyRequest& request);
  void finished(const BestArmyAnswer& answer);
  // The run's answer came from a run elsewhere (the page's worker), with
  // its lines: the counts it found, none when no army does it.
  void finishedElsewhere(const BestArmyTexts& texts,
                         std::optional<std::vector<std::int32_t>> counts);
  void cancelled();
  void failed();

  RunState state() const { return state_; }
  bool running() const { return state_ == RunState::Running; }
  // The answer as worked out here; none when it came from elsewhere.
  const std::optional<BestArmyAnswer>& answer() const { return answer_; }
  // The answer's lines; before one, the answer line says what the state
  // says and the others are empty.
  BestArmyTexts texts() const;
  const std::optional<std::vector<std::int32_t>>& counts() const { return counts_; }
  // Whether an answer is shown that the window no longer gives: its input
  // without the counts of the units it mixes, and Geluk1 as typed.
  bool stale(TForm1& form) const;
  bool canTakeOver(TForm1& form) const;
  // "Overnemen in het venster": the answer's counts typed into the attacker
  // edits of its units; nothing when it cannot be taken over. The boxes
  // raised.
  Errors takeOver(TForm1& form) const;

 private:
  std::vector<BestArmyChoice> units_;
  std::int32_t farm_ = 1;
  std::int32_t step_ = 1;
  int max_ = BestArmyClears;
  RunState state_ = RunState::Idle;
  BestArmyRequest request_;
  std::optional<BestArmyAnswer> answer_;
  BestArmyTexts texts_;
  std::optional<std::vector<std::int32_t>> counts_;
  std::optional<BestArmyBasis> basis_;
};

}  // namespace velmora
