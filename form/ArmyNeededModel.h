// The model of "Benodigd leger", which every face draws: the attacking units
// it offers (those whose column the window shows) and the one chosen, the
// clears and the luck of the search, the run's state and the answer line,
// taking the answer's count over into the window, and whether the answer
// shown is still that of the window. A face lays out, forwards what the
// player does and draws what the model says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/Analysis.h"
#include "form/AnalysisInput.h"
#include "form/ArmyNeededTexts.h"
#include "form/DialogModel.h"
#include "form/Form1.h"

namespace velmora {

class ArmyNeededModel {
 public:
  static constexpr std::string_view Title = "Benodigd leger";
  // The unit is chosen from those offered; as a number it is one of 1 to 12,
  // and Bijl until the player chooses another.
  static constexpr NumberField UnitField{"eenheid", "&Eenheid:",    "Eenheid",
                                         1,         AantalEenheden, Bijl};
  static constexpr NumberField ClearsField{"clears", "&Clears:", "Clears", 1, MaxAnalysisClears, 1};

  struct Fields {
    int unit = Bijl;
    std::string clears;
    LuckTexts luck;
  };

  // The units the window shows now; the unit chosen stays chosen while it is
  // offered, else the first offered is. True when the units changed.
  bool refreshUnits(TForm1& form);
  const std::vector<AttackerUnit>& units() const { return units_; }
  // The unit chosen; 0 while none is offered, which leaves Start doing
  // nothing.
  int unit() const { return unit_; }
  // A unit not offered leaves the choice as it was.
  void choose(int eenheid);

  // "Vast geluk, zoals getypt: 0": the fixed luck's caption, Geluk1 as typed.
  static std::string fixedLuckText(TForm1& form) { return fixedLuckCaption(form); }

  // The request the fields ask for, before the window is read; or the fault
  // of the first field that holds no value: unit, clears, then the luck's.
  static std::variant<ArmyNeededRequest, FieldFault> request(const Fields& fields);

  // The window read as velmora-script's nodig reads it: the input as
  // "Simuleren" reads it and, for a fixed luck, Geluk1. Raises what reading
  // raises.
  static BattleInput readWindow(TForm1& form, ArmyNeededRequest& request);

  // A run goes for `request` on the window as it is now: the answer before
  // it goes.
  void started(TForm1& form, const ArmyNeededRequest& request);
  void finished(const ArmyNeededResult& result);
  // The run's answer came from a run elsewhere (the page's worker), with
  // its line: the count it found, none when not even ArmyNeededLimit does it.
  void finishedElsewhere(std::optional<std::int32_t> count, std::string answer);
  void cancelled();
  void failed();

  RunState state() const { return state_; }
  const std::optional<ArmyNeededResult>& result() const { return result_; }
  // The answer line: what the state says, or the answer once there.
  std::string answer() const;
  // Whether an answer is shown that the window no longer gives: its input
  // without the unit's own count (taking the answer over writes it) and,
  // for a fixed luck, Geluk1 as typed. Every unit offered is judged so.
  bool stale(TForm1& form) const;
  bool canTakeOver(TForm1& form) const;
  // "Overnemen in het venster": the answer's count typed into the unit's
  // attacker edit; nothing when it cannot be taken over. The boxes raised.
  Errors takeOver(TForm1& form) const;

 private:
  std::vector<AttackerUnit> units_;
  int unit_ = UnitField.value;
  RunState state_ = RunState::Idle;
  ArmyNeededRequest request_;
  std::optional<ArmyNeededResult> result_;
  std::string answer_;  // the line of an answer worked out elsewhere
  std::optional<ArmyNeededBasis> basis_;
};

}  // namespace velmora
