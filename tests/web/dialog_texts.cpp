// What an analysis dialog shows for a question on a scenario, as its model
// words it: the page's tests hold the page's dialogs against these texts, so
// that they check the page draws the model and keep no rules of their own.
//
//   dialog-texts SCENARIO kansen RUNS SEED MAX
//   dialog-texts SCENARIO nodig UNIT CLEARS [PERCENT RUNS SEED]
//   dialog-texts SCENARIO verdediging CLEARS [PERCENT RUNS SEED]
//   dialog-texts SCENARIO beste FARM STEP MAX UNIT UNIT [UNIT [UNIT]]
//   dialog-texts SCENARIO eenheden
//
// SCENARIO is a file as "Scenario openen" reads it, opened on the window as
// it opens; UNIT a unit's number, 1 to 12. Each line printed is a name, then
// its texts, separated by TAB: `row` once for the table's column heads and
// once per row, `unit` once per unit "Benodigd leger" offers (its number and
// name), `box` for each error box the run raised.
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "analysis/Analysis.h"
#include "form/ArmyNeededModel.h"
#include "form/BestArmyModel.h"
#include "form/BestArmyTexts.h"
#include "form/ChancesModel.h"
#include "form/DefenceNeededModel.h"
#include "form/DefenceNeededTexts.h"
#include "form/Form1.h"
#include "form/Scenario.h"

namespace {

using namespace velmora;
using Words = std::vector<std::string>;

void line(const std::string& name, const Words& texts) {
  std::cout << name;
  for (const std::string& text : texts) std::cout << '\t' << text;
  std::cout << '\n';
}

// The luck fields as a search's dialog holds them: a fixed luck for no
// numbers, else the certainty's percent, runs and seed.
LuckTexts luckOf(const Words& words, std::size_t from) {
  if (words.size() <= from) return {};
  return {true, words.at(from), words.at(from + 1), words.at(from + 2)};
}

// Runs `work` as the window runs a handler; false (after saying the boxes)
// when it raised one.
bool ran(TForm1& form, const std::function<void()>& work) {
  const Errors errors = form.dispatch(work);
  for (const ErrorMessage& error : errors) line("box", {error.text});
  return errors.empty();
}

template <typename Request>
std::optional<Request> asked(std::variant<Request, FieldFault> request) {
  if (const auto* fault = std::get_if<FieldFault>(&request)) {
    line("fault", {std::string(fault->field), fault->text});
    return std::nullopt;
  }
  return std::get<Request>(std::move(request));
}

void kansen(TForm1& form, const Words& words) {
  const auto request = asked(ChancesModel::request({words.at(0), words.at(1), words.at(2)}));
  if (!request) return;
  ChancesModel model;
  std::optional<ChancesResult> result;
  if (!ran(form, [&] {
        const BattleInput input = ChancesModel::readWindow(form);
        model.started(form);
        result = velmora::kansen(input, *request);
      })) {
    return;
  }
  model.finished(*result);
  const ChancesTexts& texts = *model.texts();
  line("status", {model.status()});
  line("row", Words(ChancesColumns.begin(), ChancesColumns.end()));
  for (const auto& row : texts.rows) line("row", Words(row.begin(), row.end()));
  line("firstClears", {std::to_string(texts.firstClears)});
  line("percentiles", {texts.percentiles});
  line("exact", {texts.exact});
}

void nodig(TForm1& form, const Words& words) {
  auto request =
      asked(ArmyNeededModel::request({std::stoi(words.at(0)), words.at(1), luckOf(words, 2)}));
  if (!request) return;
  ArmyNeededModel model;
  std::optional<ArmyNeededResult> result;
  if (!ran(form, [&] {
        const BattleInput input = ArmyNeededModel::readWindow(form, *request);
        model.started(form, *request);
        result = velmora::nodig(input, *request);
      })) {
    return;
  }
  model.finished(*result);
  line("count", {result->count ? std::to_string(*result->count) : std::string()});
  line("answer", {model.answer()});
}

void verdediging(TForm1& form, const Words& words) {
  auto request = asked(DefenceNeededModel::request({words.at(0), luckOf(words, 1)}));
  if (!request) return;
  DefenceNeededModel model;
  std::optional<DefenceNeededResult> result;
  if (!ran(form, [&] {
        const BattleInput input = DefenceNeededModel::readWindow(form, *request);
        model.started(form, *request);
        result = velmora::verdediging(input, *request);
      })) {
    return;
  }
  model.finished(*result);
  Words stack;
  for (const std::int64_t count : villageStack(request->opbouw, result->villages.value_or(0))) {
    stack.push_back(std::to_string(count));
  }
  line("villages", {result->villages ? std::to_string(*result->villages) : std::string()});
  line("stack", stack);
  line("answer", {model.answer()});
  line("condition", {model.condition()});
}

void beste(TForm1& form, const Words& words) {
  BestArmyRequest request;
  request.farm = std::stoi(words.at(0));
  request.step = std::stoi(words.at(1));
  request.max = std::stoi(words.at(2));
  for (std::size_t i = 3; i < words.size(); ++i) request.units.push_back(std::stoi(words[i]));
  std::optional<BestArmyAnswer> answer;
  if (!ran(form, [&] {
        const BattleInput input = BestArmyModel::readWindow(form, request);
        answer = bestArmyRun(input, request);
      })) {
    return;
  }
  const BestArmyTexts texts = bestArmyTexts(request, *answer);
  Words counts;
  if (answer->best.army) {
    for (const std::int32_t count : answer->best.army->counts) {
      counts.push_back(std::to_string(count));
    }
  }
  line("counts", counts);
  line("answer", {texts.answer});
  line("clears", {texts.clears});
  line("typed", {texts.typed});
}

void eenheden(TForm1& form) {
  ArmyNeededModel model;
  model.refreshUnits(form);
  for (const AttackerUnit& unit : model.units()) {
    line("unit", {std::to_string(unit.eenheid), unit.name});
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: dialog-texts SCENARIO kansen|nodig|verdediging|beste|eenheden NUMBER…\n";
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  TForm1 form(0);
  const auto scenario = parseScenario(text.str(), form);
  if (const auto* fault = std::get_if<ScenarioFault>(&scenario)) {
    std::cerr << "dialog-texts: " << argv[1] << ':' << fault->line << ": " << fault->message
              << '\n';
    return 1;
  }
  for (const ErrorMessage& error : applyScenario(std::get<Scenario>(scenario), form)) {
    line("box", {error.text});
  }
  const std::string question = argv[2];
  const Words words(argv + 3, argv + argc);
  if (question == "kansen") {
    kansen(form, words);
  } else if (question == "nodig") {
    nodig(form, words);
  } else if (question == "verdediging") {
    verdediging(form, words);
  } else if (question == "beste") {
    beste(form, words);
  } else if (question == "eenheden") {
    eenheden(form);
  } else {
    std::cerr << "dialog-texts: no question " << question << '\n';
    return 2;
  }
  return 0;
}
