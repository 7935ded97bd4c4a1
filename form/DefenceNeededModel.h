// The model of "Benodigde verdediging", which every face draws: its fields
// (the clears the stack is to stand and the luck of the search), the run's
// state and the answer line, the condition under it, taking the answer's
// stack over into the window, and whether the answer shown is still that of
// the window. A face lays out, forwards what the player does and draws what
// the model says.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "analysis/Analysis.h"
#include "form/DefenceNeededTexts.h"
#include "form/DialogModel.h"
#include "form/Form1.h"

namespace velmora {

class DefenceNeededModel {
 public:
  static constexpr std::string_view Title = "Benodigde verdediging";
  static constexpr NumberField ClearsField{
      "clears", "&Clears:",        "Clears die de stack moet staan",
      1,        MaxAnalysisClears, DefenceNeededClears};

  struct Fields {
    std::string clears;
    LuckTexts luck;
  };

  // The request the fields ask for, before the window is read; or the fault
  // of the first field that holds no value: clears, then the luck's.
  static std::variant<DefenceNeededRequest, FieldFault> request(const Fields& fields);

  // The window read as velmora-script's verdediging reads it: the build-up
  // first, as "Troepen invullen" reads it, then the input as "Simuleren"
  // reads it and, for a fixed luck, Geluk1. Raises what reading raises.
  static BattleInput readWindow(TForm1& form, DefenceNeededRequest& request);

  // A run goes for `request` (as readWindow left it) on the window as it is
  // now: the answer before it goes.
  void started(TForm1& form, const DefenceNeededRequest& request);
  void finished(const DefenceNeededResult& result);
  void cancelled();
  void failed();

  RunState state() const { return state_; }
  const std::optional<DefenceNeededResult>& result() const { return result_; }
  // The answer line: what the state says, or the answer once there.
  std::string answer() const;
  // What the answer's stack stands; empty without villages to stand it.
  std::string condition() const;
  // Whether an answer is shown that the window no longer gives: its
  // input without the four counts the build-up fills, the build-up and, for
  // a fixed luck, Geluk1 as typed.
  bool stale(TForm1& form) const;
  bool canTakeOver(TForm1& form) const;
  // "Overnemen in het venster": the answer's stack typed into Def1, Def2,
  // Def4 and Def8; nothing when it cannot be taken over. The boxes raised.
  Errors takeOver(TForm1& form) const;

 private:
  RunState state_ = RunState::Idle;
  DefenceNeededRequest request_;
  std::optional<DefenceNeededResult> result_;
  std::optional<DefenceNeededBasis> basis_;
};

}  // namespace velmora
