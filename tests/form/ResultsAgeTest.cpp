// Whether the window's results are those of its inputs: none before the
// first run, current after one, older once an input differs from what it
// left (typed back, current again), and still older after a run that raised
// an error; what a copy takes starts with the same words.
#include <gtest/gtest.h>

#include "form/FaceTexts.h"
#include "form/Form1.h"
#include "form/ResultsText.h"

namespace velmora {
namespace {

using Age = TForm1::ResultsAge;

TEST(ResultsAge, FollowsTheInputsOfTheLastRun) {
  TForm1 form(1);
  EXPECT_EQ(form.resultsAge(), Age::None);
  form.click(form.control("Button2"));
  EXPECT_EQ(form.resultsAge(), Age::Current);
  form.typeText(form.control("Att3"), "7000");
  EXPECT_EQ(form.resultsAge(), Age::Older);
  form.typeText(form.control("Att3"), "6500");
  EXPECT_EQ(form.resultsAge(), Age::Current);
  form.check(form.control("CheckBox8"), true);  // the help text: a check box is an input too
  EXPECT_EQ(form.resultsAge(), Age::Older);
  form.check(form.control("CheckBox8"), false);
  form.typeText(form.control("Moraal"), "1E400");
  EXPECT_FALSE(form.click(form.control("Button2")).empty());
  EXPECT_EQ(form.resultsAge(), Age::Older);
  // A run that had to stop wrote its results: they are current.
  form.typeText(form.control("Moraal"), "100");
  form.typeText(form.control("Att3"), "0");
  form.typeText(form.control("Att6"), "0");
  form.typeText(form.control("Att9"), "0");
  EXPECT_FALSE(form.click(form.control("Button2")).empty());
  EXPECT_EQ(form.resultsAge(), Age::Current);
}

TEST(ResultsAge, IsSaidFirstInWhatACopyTakes) {
  TForm1 form(1);
  EXPECT_TRUE(
      ResultatenTekst(form).starts_with("Nog niet gesimuleerd.\n\nAantal clears nodig\t0\n"));
  form.click(form.control("Button2"));
  EXPECT_TRUE(ResultatenTekst(form).starts_with("Aantal clears nodig\t1,07\n"));
  form.typeText(form.control("Att3"), "7000");
  EXPECT_TRUE(ResultatenTekst(form).starts_with(
      "Berekend voor een eerder venster. Simuleren rekent het opnieuw.\n\n"
      "Aantal clears nodig\t1,07\n"));
}

}  // namespace
}  // namespace velmora
