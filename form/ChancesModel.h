// The model of "Kansverdeling", which every face draws: its fields (the runs,
// their seed and the most clears of a run), the run's state and the line
// under the buttons, the result as texts ready to show (the table, the
// chart's bars, the percentiles and the exact line), and whether the result
// shown is still that of the window. A face lays out, forwards what the
// player does and draws what the model says.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "analysis/Analysis.h"
#include "form/AnalysisInput.h"
#include "form/ChancesTexts.h"
#include "form/DialogModel.h"
#include "form/Form1.h"

namespace velmora {

class ChancesModel {
 public:
  static constexpr std::string_view Title = "Kansverdeling";
  static constexpr NumberField RunsField{
      "runs", "&Runs:", "Runs", 1, static_cast<int>(MaxAnalysisRuns), 10000};
  static constexpr NumberField MaxField{
      "maxClears", "&Hoogstens clears per run:", "Hoogstens clears per run", 1, MaxAnalysisClears,
      100};
  static constexpr std::string_view NewSeedCaption = "&Nieuwe seed";
  static constexpr std::string_view TableLabel = "&Tabel (Ctrl+C kopieert):";
  static constexpr std::string_view TableAccessibleName = "Tabel van de clears";

  struct Fields {
    std::string runs;
    std::string seed;
    std::string max;
  };

  // The request the fields ask for; or the fault of the first field that
  // holds no value, in their order: runs, seed, most clears.
  static std::variant<ChancesRequest, FieldFault> request(const Fields& fields);

  // The window read as velmora-script's kansen reads it: the input as
  // "Simuleren" reads it. Raises what reading raises.
  static BattleInput readWindow(TForm1& form) { return analyseInput(form); }

  // A run goes on the window as it is now: the result before it goes, so
  // that neither "Bezig…" nor "Geannuleerd." stands over the numbers of
  // another army.
  void started(TForm1& form);
  void finished(const ChancesResult& result);
  // The run's result came to the face from a run elsewhere (the page's
  // worker), with its texts: the face shows them, the model judges them.
  void finishedElsewhere();
  void cancelled();
  void failed();

  RunState state() const { return state_; }
  // The result as worked out here; none when it came from elsewhere.
  const std::optional<ChancesResult>& result() const { return result_; }
  // What the dialog shows of the result; none before one is there.
  const std::optional<ChancesTexts>& texts() const { return texts_; }
  // The line under the buttons: what the state says, or the result's
  // runs, seed and most clears once it is there.
  std::string status() const;
  // The table as Ctrl+C copies it, its column heads alone without a result.
  std::string tableText() const;
  // Whether a result is shown that the window no longer gives: the input as
  // "Simuleren" reads it, or a window that cannot be read at all.
  bool stale(TForm1& form) const;

 private:
  RunState state_ = RunState::Idle;
  std::optional<ChancesResult> result_;
  std::optional<ChancesTexts> texts_;
  std::optional<BattleInput> basis_;
};

}  // namespace velmora
