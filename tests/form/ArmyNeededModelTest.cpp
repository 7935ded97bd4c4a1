// The model of "Benodigd leger": the units it offers and the one chosen, its
// fields' bounds and faults in their order, a run's states and answer line,
// the stale verdict and what Overnemen types.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "form/ArmyNeededModel.h"
#include "form/FaceTexts.h"
#include "form/Form1.h"

namespace velmora {
namespace {

ArmyNeededModel::Fields fields(int unit, std::string clears, bool certain = false,
                               std::string seed = "7") {
  return {unit, std::move(clears), {certain, "90", "1000", std::move(seed)}};
}

std::string faultOf(const ArmyNeededModel::Fields& asked) {
  const auto request = ArmyNeededModel::request(asked);
  const auto* fault = std::get_if<FieldFault>(&request);
  return fault ? std::string(fault->field) + ": " + fault->text : "";
}

// The unit, the clears, then the luck's fields, which count only with
// Zekerheid.
TEST(ArmyNeededModel, NamesTheFirstFieldThatHoldsNoValue) {
  EXPECT_EQ(faultOf(fields(12, "100000")), "");
  EXPECT_EQ(faultOf(fields(Bijl, "1", false, "x")), "");
  EXPECT_EQ(faultOf(fields(0, "0", true, "x")), "eenheid: Eenheid is een getal van 1 tot 12.");
  EXPECT_EQ(faultOf(fields(13, "1")), "eenheid: Eenheid is een getal van 1 tot 12.");
  EXPECT_EQ(faultOf(fields(Bijl, "100001", true, "x")),
            "clears: Clears is een getal van 1 tot 100000.");
  EXPECT_EQ(faultOf(fields(Bijl, "1", true, "18446744073709551616")),
            "seed: " + std::string(SeedText));
  ArmyNeededModel::Fields certain = fields(Bijl, "2", true);
  certain.luck.runs = "0";
  EXPECT_EQ(faultOf(certain), "runs: Runs is een getal van 1 tot 1000000.");
  certain.luck.runs = "1000";
  const auto request = std::get<ArmyNeededRequest>(ArmyNeededModel::request(certain));
  EXPECT_EQ(request.unit, Bijl);
  EXPECT_EQ(request.clears, 2);
  ASSERT_TRUE(request.certainty);
  EXPECT_EQ(request.certainty->seed, 7u);
}

std::vector<int> offered(const ArmyNeededModel& model) {
  std::vector<int> units;
  for (const AttackerUnit& u : model.units()) units.push_back(u.eenheid);
  return units;
}

// Bijl until another is chosen; a chosen unit whose column goes makes way
// for the first one offered.
TEST(ArmyNeededModel, KeepsTheChosenUnitWhileItIsOffered) {
  TForm1 form(1);
  ArmyNeededModel model;
  EXPECT_TRUE(model.refreshUnits(form));
  EXPECT_FALSE(model.refreshUnits(form));
  EXPECT_EQ(model.unit(), Bijl);
  model.choose(Ridder);  // not shown: no choice
  EXPECT_EQ(model.unit(), Bijl);
  form.check(form.control("CheckBox6"), true);  // "Ridder"
  EXPECT_TRUE(model.refreshUnits(form));
  model.choose(Ridder);
  EXPECT_EQ(model.unit(), Ridder);
  EXPECT_FALSE(model.refreshUnits(form));
  EXPECT_EQ(model.unit(), Ridder);
  form.check(form.control("CheckBox6"), false);
  EXPECT_TRUE(model.refreshUnits(form));
  EXPECT_EQ(model.unit(), Speer);
}

struct ChangeCase {
  const char* control;
  const char* text;
};

// The rule every face follows: the units offered are those whose attacker
// column the window shows, and the answer for any of them is current (and
// can be taken over) until an input it depends on changes: not the unit's
// own count, which taking it over writes; Geluk1 only for a fixed luck.
TEST(ArmyNeededModel, JudgesTheAnswerOfEveryUnitOfferedByWhatItDependsOn) {
  TForm1 form(1);
  ArmyNeededModel model;
  model.refreshUnits(form);
  EXPECT_EQ(offered(model), (std::vector<int>{1, 2, 3, 5, 6, 8, 9, 10, 11}));
  EXPECT_EQ(model.units()[2].name, "Bijl");
  form.check(form.control("CheckBox6"), true);  // "Ridder"
  model.refreshUnits(form);
  ASSERT_EQ(offered(model).back(), Ridder);
  const ChangeCase mattering[] = {{"Def1", "12"}, {"Muur", "15"}, {"Moraal", "1E400"}};
  for (const int unit : offered(model)) {
    for (const bool certain : {false, true}) {
      const std::string what =
          unitName(unit) + (certain ? " with Zekerheid" : " with a fixed luck");
      ArmyNeededRequest request =
          std::get<ArmyNeededRequest>(ArmyNeededModel::request(fields(unit, "1", certain)));
      ArmyNeededModel::readWindow(form, request);
      model.started(form, request);
      EXPECT_FALSE(model.canTakeOver(form)) << what;
      model.finished(ArmyNeededResult{40});
      EXPECT_FALSE(model.stale(form)) << what;
      ASSERT_TRUE(model.canTakeOver(form)) << what;
      const std::string own = "Att" + std::to_string(unit);
      const std::string was = form.control(own).text();
      EXPECT_TRUE(model.takeOver(form).empty()) << what;
      EXPECT_EQ(form.control(own).text(), "40") << what;
      EXPECT_FALSE(model.stale(form)) << what;
      form.typeText(form.control(own), was);
      form.typeText(form.control("Geluk1"), "12");
      EXPECT_EQ(model.stale(form), !certain) << what;
      EXPECT_EQ(model.canTakeOver(form), certain) << what;
      form.typeText(form.control("Geluk1"), "0");
      for (const ChangeCase& c : mattering) {
        const std::string before = form.control(c.control).text();
        form.typeText(form.control(c.control), c.text);
        EXPECT_TRUE(model.stale(form)) << what << ", " << c.control;
        EXPECT_TRUE(model.takeOver(form).empty()) << what << ", " << c.control;
        form.typeText(form.control(c.control), before);
      }
      EXPECT_FALSE(model.stale(form)) << what;
    }
  }
}

TEST(ArmyNeededModel, AnswersAsNodigWithTheLuckTheRunRead) {
  TForm1 form(1);
  ArmyNeededModel model;
  EXPECT_EQ(model.answer(), "");
  for (const auto& [luck, answer] :
       {std::pair{"0", "Minstens 8757 Bijl: 1 clear met geluk 0"},
        // A luck beyond 25 is read as 25, as velmora-script's nodig reads it.
        std::pair{"30", "Minstens 5182 Bijl: 1 clear met geluk 25"}}) {
    form.typeText(form.control("Geluk1"), luck);
    ArmyNeededRequest request =
        std::get<ArmyNeededRequest>(ArmyNeededModel::request(fields(Bijl, "1")));
    const BattleInput input = ArmyNeededModel::readWindow(form, request);
    model.started(form, request);
    EXPECT_EQ(model.answer(), "Bezig\u2026");
    model.finished(*nodig(input, request));
    EXPECT_EQ(model.answer(), answer);
  }
  // An answer worked out elsewhere keeps its line; none to take over when
  // no count does it.
  ArmyNeededRequest request;
  model.started(form, request);
  model.finishedElsewhere(std::nullopt, "Niet haalbaar");
  EXPECT_EQ(model.answer(), "Niet haalbaar");
  EXPECT_FALSE(model.canTakeOver(form));
  EXPECT_TRUE(model.takeOver(form).empty());
  for (const auto& [end, text] : {std::pair{&ArmyNeededModel::cancelled, "Geannuleerd."},
                                  std::pair{&ArmyNeededModel::failed, "Gestopt met een fout."}}) {
    model.started(form, request);
    (model.*end)();
    EXPECT_EQ(model.answer(), text);
    EXPECT_FALSE(model.result());
    EXPECT_FALSE(model.stale(form));
  }
}

}  // namespace
}  // namespace velmora
