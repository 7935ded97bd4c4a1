// The models of "Benodigde verdediging" and "Beste leger": their fields'
// bounds and faults, a run's states and lines, the stale verdict and what
// Overnemen types, on the window as it opens (with the build-up 1000 Speer,
// 1000 Zwaard, 500 Zware for the defender's question).
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "form/BestArmyModel.h"
#include "form/DefenceNeededModel.h"
#include "form/DialogModel.h"
#include "form/FaceTexts.h"
#include "form/Form1.h"

namespace velmora {
namespace {

struct NumberCase {
  const char* text;
  std::optional<int> value;
};

// Decimal digits within the bounds, leading zeros allowed; nothing else.
TEST(NumberField, ReadsDigitsWithinItsBounds) {
  const NumberField& clears = DefenceNeededModel::ClearsField;
  const NumberCase cases[] = {{"1", 1},
                              {"100000", 100000},
                              {"007", 7},
                              {"0", std::nullopt},
                              {"100001", std::nullopt},
                              {"", std::nullopt},
                              {"-3", std::nullopt},
                              {"+3", std::nullopt},
                              {"1e3", std::nullopt},
                              {" 5", std::nullopt},
                              {"99999999999999999999", std::nullopt}};
  for (const NumberCase& c : cases) EXPECT_EQ(numberFromText(clears, c.text), c.value) << c.text;
  EXPECT_EQ(numberFault(clears), "Clears is een getal van 1 tot 100000.");
  EXPECT_EQ(numberFault(BestArmyModel::MaxField),
            "Hoogstens clears per run is een getal van 1 tot 100000.");
}

DefenceNeededModel::Fields defenceFields(std::string clears, bool certain = false,
                                         std::string seed = "7") {
  return {std::move(clears), {certain, "90", "1000", std::move(seed)}};
}

std::string faultOf(const DefenceNeededModel::Fields& fields) {
  const auto asked = DefenceNeededModel::request(fields);
  const auto* fault = std::get_if<FieldFault>(&asked);
  return fault ? std::string(fault->field) + ": " + fault->text : "";
}

// The fields in their order; the luck's count only with Zekerheid, and the
// seed's fault is the one rule of every face.
TEST(DefenceNeededModel, NamesTheFirstFieldThatHoldsNoValue) {
  EXPECT_EQ(faultOf(defenceFields("1")), "");
  EXPECT_EQ(faultOf(defenceFields("1", false, "x")), "");
  EXPECT_EQ(faultOf(defenceFields("0", true, "x")),
            "clears: Clears is een getal van 1 tot 100000.");
  EXPECT_EQ(faultOf(defenceFields("1", true, "18446744073709551616")),
            "seed: " + std::string(SeedText));
  DefenceNeededModel::Fields fields = defenceFields("1", true);
  fields.luck.percent = "101";
  fields.luck.runs = "0";
  EXPECT_EQ(faultOf(fields), "percent: Procent van de runs is een getal van 1 tot 100.");
  fields.luck.percent = "100";
  EXPECT_EQ(faultOf(fields), "runs: Runs is een getal van 1 tot 1000000.");
  fields.luck.runs = "1000";
  const auto asked = DefenceNeededModel::request(fields);
  const auto& request = std::get<DefenceNeededRequest>(asked);
  ASSERT_TRUE(request.certainty);
  EXPECT_EQ(request.certainty->percent, 100);
  EXPECT_EQ(request.certainty->runs, 1000u);
  EXPECT_EQ(request.certainty->seed, 7u);
}

void typeBuildUp(TForm1& form) {
  form.typeText(form.control("DefOp1"), "1000");
  form.typeText(form.control("DefOp2"), "1000");
  form.typeText(form.control("DefOp4"), "500");
}

// Runs the model's request on the window, as a face does.
void runDefence(DefenceNeededModel& model, TForm1& form, const DefenceNeededModel::Fields& fields) {
  DefenceNeededRequest request =
      std::get<DefenceNeededRequest>(DefenceNeededModel::request(fields));
  const BattleInput input = DefenceNeededModel::readWindow(form, request);
  model.started(form, request);
  EXPECT_EQ(model.answer(), "Bezig\u2026");
  EXPECT_FALSE(model.canTakeOver(form));
  model.finished(*verdediging(input, request));
}

TEST(DefenceNeededModel, AnswersAsVerdedigingAndTakesTheStackOver) {
  TForm1 form(1);
  typeBuildUp(form);
  DefenceNeededModel model;
  EXPECT_EQ(model.answer(), "");
  runDefence(model, form, defenceFields("1"));
  EXPECT_EQ(model.state(), RunState::Done);
  EXPECT_EQ(model.answer(), "4 dorpen: 4000 Speer, 4000 Zwaard, 2000 Zware");
  EXPECT_EQ(model.condition(), "De stack staat nog na 1 clear met geluk 0.");
  // Taking it over writes the four counts the answer does not depend on.
  ASSERT_TRUE(model.canTakeOver(form));
  EXPECT_TRUE(model.takeOver(form).empty());
  for (const auto& [name, text] : {std::pair{"Def1", "4000"}, std::pair{"Def2", "4000"},
                                   std::pair{"Def4", "0"}, std::pair{"Def8", "2000"}}) {
    EXPECT_EQ(form.control(name).text(), text) << name;
  }
  EXPECT_FALSE(model.stale(form));
  // Any other input, the build-up or the luck of a fixed-luck run make it
  // stale: it stays, and cannot be taken over.
  for (const auto& [name, text] :
       {std::pair{"Muur", "15"}, std::pair{"DefOp1", "900"}, std::pair{"Geluk1", "5"}}) {
    const std::string was = form.control(name).text();
    form.typeText(form.control(name), text);
    EXPECT_TRUE(model.stale(form)) << name;
    EXPECT_FALSE(model.canTakeOver(form)) << name;
    EXPECT_TRUE(model.takeOver(form).empty()) << name;
    form.typeText(form.control(name), was);
    EXPECT_FALSE(model.stale(form)) << name;
  }
  // With Zekerheid the luck as typed is none of its business.
  runDefence(model, form, defenceFields("1", true));
  EXPECT_EQ(model.answer(), "5 dorpen: 5000 Speer, 5000 Zwaard, 2500 Zware");
  form.typeText(form.control("Geluk1"), "5");
  EXPECT_FALSE(model.stale(form));
}

TEST(DefenceNeededModel, SaysWhenNoVillagesDoItOrTheRunGaveNoAnswer) {
  TForm1 form(1);  // no build-up at all
  DefenceNeededModel model;
  runDefence(model, form, defenceFields("1"));
  EXPECT_EQ(model.answer(),
            "Niet haalbaar: met geen aantal dorpen van deze opbouw staat de stack nog na 1 clear "
            "met geluk 0.");
  EXPECT_EQ(model.condition(), "");
  EXPECT_FALSE(model.canTakeOver(form));
  DefenceNeededRequest request;
  for (const auto& [end, text] :
       {std::pair{&DefenceNeededModel::cancelled, "Geannuleerd."},
        std::pair{&DefenceNeededModel::failed, "Gestopt met een fout."}}) {
    model.started(form, request);
    (model.*end)();
    EXPECT_EQ(model.answer(), text);
    EXPECT_FALSE(model.result());
    EXPECT_FALSE(model.stale(form));
  }
}

TEST(BestArmyModel, StartsFromTheArmyAsTypedAndFollowsTheBudget) {
  TForm1 form(1);
  BestArmyModel model(form);
  EXPECT_EQ(model.tickedUnits(), (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(model.farm(), 20400);
  EXPECT_EQ(model.step(), 204);
  EXPECT_EQ(model.max(), 100);
  EXPECT_EQ(model.offer().text, "5151 legers om te proberen.");
  // The step left as it started follows the budget; one typed stays.
  EXPECT_FALSE(model.type("boerderij", "10000"));
  EXPECT_EQ(model.step(), 100);
  EXPECT_FALSE(model.type("stap", "50"));
  EXPECT_FALSE(model.type("boerderij", "20400"));
  EXPECT_EQ(model.step(), 50);
  // A text that is no value leaves the field as it was.
  const std::optional<FieldFault> fault = model.type("boerderij", "0");
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->text, "Boerderijplaats is een getal van 1 tot 1000000.");
  EXPECT_EQ(model.farm(), 20400);
  model.tick(6, false);
  model.tick(9, false);
  EXPECT_EQ(model.offer().text, "Vink minstens 2 eenheden aan.");
  EXPECT_FALSE(model.request());
  // A unit that comes to be shown takes its first tick; the others keep theirs.
  form.check(form.control("CheckBox4"), true);  // "Met boog"
  form.typeText(form.control("Att7"), "40");
  EXPECT_TRUE(model.refreshUnits(form));
  EXPECT_EQ(model.tickedUnits(), (std::vector<int>{3, 7}));
  EXPECT_FALSE(model.refreshUnits(form));
}

TEST(BestArmyModel, AnswersAsBesteAndTakesTheArmyOver) {
  TForm1 form(1);
  BestArmyModel model(form);
  ASSERT_FALSE(model.type("stap", "100"));
  std::optional<BestArmyRequest> request = model.request();
  ASSERT_TRUE(request);
  const BattleInput input = BestArmyModel::readWindow(form, *request);
  model.started(form, *request);
  EXPECT_EQ(model.texts().answer, "Bezig\u2026");
  model.finished(*bestArmyRun(input, *request));
  EXPECT_EQ(model.texts().answer, "19300 Bijl, 0 LCav., 220 Ram");
  EXPECT_EQ(model.texts().clears, "Aantal clears nodig: 0,89");
  EXPECT_EQ(model.texts().typed, "Het leger zoals het getypt was: 1,07");
  // The mixed units' own counts are what taking over writes.
  form.typeText(form.control("Att3"), "1");
  EXPECT_FALSE(model.stale(form));
  form.typeText(form.control("Att1"), "1");
  EXPECT_TRUE(model.stale(form));
  form.typeText(form.control("Att1"), "0");
  ASSERT_TRUE(model.canTakeOver(form));
  EXPECT_TRUE(model.takeOver(form).empty());
  EXPECT_EQ(form.control("Att3").text(), "19300");
  EXPECT_EQ(form.control("Att6").text(), "0");
  EXPECT_EQ(form.control("Att9").text(), "220");
  // An answer worked out elsewhere, with its lines, is taken over the same way.
  model.started(form, *request);
  model.finishedElsewhere(BestArmyTexts{"1 Bijl, 2 LCav., 3 Ram", "", ""},
                          std::vector<std::int32_t>{1, 2, 3});
  EXPECT_FALSE(model.answer());
  EXPECT_EQ(model.texts().answer, "1 Bijl, 2 LCav., 3 Ram");
  EXPECT_TRUE(model.takeOver(form).empty());
  EXPECT_EQ(form.control("Att6").text(), "2");
  model.started(form, *request);
  model.finishedElsewhere(BestArmyTexts{"Niet haalbaar", "", ""}, std::nullopt);
  EXPECT_FALSE(model.canTakeOver(form));
}

}  // namespace
}  // namespace velmora
