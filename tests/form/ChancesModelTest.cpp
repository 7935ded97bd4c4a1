// The model of "Kansverdeling": its fields' bounds and faults in their
// order, a run's states and lines, and the stale verdict for the inputs a
// result depends on and those it does not.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "form/ChancesModel.h"
#include "form/FaceTexts.h"
#include "form/Form1.h"

namespace velmora {
namespace {

struct FieldsCase {
  const char* name;
  ChancesModel::Fields fields;
  const char* fault;  // "field: text", empty for a request
};

std::string faultOf(const ChancesModel::Fields& fields) {
  const auto asked = ChancesModel::request(fields);
  const auto* fault = std::get_if<FieldFault>(&asked);
  return fault ? std::string(fault->field) + ": " + fault->text : "";
}

const std::string SeedFault = "seed: " + std::string(SeedText);

TEST(ChancesModel, NamesTheFirstFieldThatHoldsNoValue) {
  const FieldsCase cases[] = {
      {"all at their bounds", {"1000000", "18446744073709551615", "100000"}, ""},
      {"the lowest", {"1", "0", "1"}, ""},
      {"runs first", {"0", "x", "0"}, "runs: Runs is een getal van 1 tot 1000000."},
      {"too many runs", {"1000001", "1", "1"}, "runs: Runs is een getal van 1 tot 1000000."},
      {"then the seed", {"1", "18446744073709551616", "0"}, SeedFault.c_str()},
      {"an empty seed", {"1", "", "1"}, SeedFault.c_str()},
      {"then the clears",
       {"1", "1", "100001"},
       "maxClears: Hoogstens clears per run is een getal van 1 tot 100000."},
  };
  for (const FieldsCase& c : cases) EXPECT_EQ(faultOf(c.fields), c.fault) << c.name;
  const auto asked = ChancesModel::request({"200", "007", "5"});
  const auto& request = std::get<ChancesRequest>(asked);
  EXPECT_EQ(request.runs, 200u);
  EXPECT_EQ(request.seed, 7u);
  EXPECT_EQ(request.max, 5);
}

// Runs the model's request on the window, as a face does.
void runChances(ChancesModel& model, TForm1& form, const ChancesModel::Fields& fields) {
  const ChancesRequest request = std::get<ChancesRequest>(ChancesModel::request(fields));
  const BattleInput input = ChancesModel::readWindow(form);
  model.started(form);
  EXPECT_EQ(model.status(), "Bezig\u2026");
  EXPECT_FALSE(model.texts());
  model.finished(*kansen(input, request));
}

TEST(ChancesModel, ShowsTheResultAndSaysWhenARunGaveNone) {
  TForm1 form(1);
  form.typeText(form.control("Att3"), "5000");
  ChancesModel model;
  EXPECT_EQ(model.status(), "");
  EXPECT_EQ(model.tableText(), "Clears\tRuns\tAandeel\tCumulatief\t95 %-interval\n");
  runChances(model, form, {"200", "1", "4"});
  EXPECT_EQ(model.state(), RunState::Done);
  EXPECT_EQ(model.status(), "200 runs, seed 1, hoogstens 4 clears per run.");
  ASSERT_TRUE(model.texts());
  EXPECT_EQ(model.texts()->rows.back()[0], "> 4");
  EXPECT_EQ(model.tableText(), chancesTableText(*model.texts()));
  for (const auto& [end, text] : {std::pair{&ChancesModel::cancelled, "Geannuleerd."},
                                  std::pair{&ChancesModel::failed, "Gestopt met een fout."}}) {
    model.started(form);
    (model.*end)();
    EXPECT_EQ(model.status(), text);
    EXPECT_FALSE(model.texts());
    EXPECT_FALSE(model.result());
    EXPECT_FALSE(model.stale(form));
  }
}

struct StaleCase {
  const char* control;
  const char* text;
  bool stale;
};

// Every input the battle reads counts; what "Simuleren" does not read (the
// build-up of "Troepen invullen"), and Geluk1, which every clear of a run
// draws anew, do not. A window that cannot be read is stale too.
TEST(ChancesModel, IsStaleOnceTheWindowReadsOtherwise) {
  const StaleCase cases[] = {{"Att3", "5001", true},   {"Def1", "12", true},
                             {"Muur", "15", true},     {"Moraal", "1E400", true},
                             {"DefOp1", "900", false}, {"Geluk1", "12", false}};
  TForm1 form(1);
  form.typeText(form.control("Att3"), "5000");
  ChancesModel model;
  runChances(model, form, {"20", "1", "4"});
  for (const StaleCase& c : cases) {
    const std::string was = form.control(c.control).text();
    form.typeText(form.control(c.control), c.text);
    EXPECT_EQ(model.stale(form), c.stale) << c.control;
    form.typeText(form.control(c.control), was);
    EXPECT_FALSE(model.stale(form)) << c.control;
  }
  // A result from elsewhere is judged the same way.
  model.started(form);
  model.finishedElsewhere();
  EXPECT_FALSE(model.texts());
  form.typeText(form.control("Muur"), "3");
  EXPECT_TRUE(model.stale(form));
}

}  // namespace
}  // namespace velmora
