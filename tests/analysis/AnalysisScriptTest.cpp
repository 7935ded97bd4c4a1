// kansen, nodig, verdediging and beste in velmora-script: what they print,
// and every fault.
#include "tests/analysis/AnalysisTest.h"

namespace velmora::test {
namespace {

using AnalysisScript = AnalysisTest;

// Checks the analysis commands through whole scripts run against the fixture's form, comparing
// exit status, output and error text. Bad command lines come from a table of these rows: each
// row's line is set between two harmless commands, and its message must come back with the line
// number in front. The other tests feed valid lines and take their expected text from the window
// itself, by clicking the matching button or by running the same lines on one thread. The form
// keeps what was typed between script calls within one test, so the order of typing and running
// matters.
struct Fault {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits or underscores.
  const char* name;
  // Must stay a single line: a newline inside it would shift the line numbers the test relies on.
  const char* line;
  const char* message;  // without "line 2: "
};

// The rows also pin which fault wins. beste takes its names from left to right, then looks for a
// repeated name, and only then counts armies. The last three rows sit just over the limit of
// 1000000: n steps shared over k types, with zero allowed, give C(n+k-1, k-1) armies. So 1413
// steps over three types are 1415*1414/2 = 1000405, and 180 over four are 183*182*181/6 = 1004731,
// while 1412 and 179 steps would still fit. The seed 18446744073709551616 is 2^64, one more than
// 64 bits hold.
const Fault faults[] = {
    {"KansenAlleen", "kansen", "kansen needs RUNS SEED MAX"},
    {"KansenSpatie", "kansen ", "kansen needs RUNS SEED MAX"},
    {"KansenTweeGetallen", "kansen 10 1", "kansen needs RUNS SEED MAX"},
    {"KansenVierGetallen", "kansen 10 1 5 5", "kansen needs RUNS SEED MAX"},
    {"KansenDubbeleSpatie", "kansen 10  1 5", "kansen needs RUNS SEED MAX"},
    {"KansenSpatieAchteraan", "kansen 10 1 5 ", "kansen needs RUNS SEED MAX"},
    {"KansenNulRuns", "kansen 0 1 5", "kansen needs RUNS SEED MAX"},
    {"KansenTeVeelRuns", "kansen 1000001 1 5", "kansen needs RUNS SEED MAX"},
    {"KansenNulMax", "kansen 10 1 0", "kansen needs RUNS SEED MAX"},
    {"KansenTeGroteMax", "kansen 10 1 100001", "kansen needs RUNS SEED MAX"},
    {"KansenSeedTeGroot", "kansen 10 18446744073709551616 5", "kansen needs RUNS SEED MAX"},
    {"KansenMinTeken", "kansen -10 1 5", "kansen needs RUNS SEED MAX"},
    {"KansenPlusTeken", "kansen +10 1 5", "kansen needs RUNS SEED MAX"},
    {"KansenLetter", "kansen 10 1 5x", "kansen needs RUNS SEED MAX"},
    {"NodigAlleen", "nodig", "unknown control "},
    {"NodigLegeNaam", "nodig  1", "unknown control "},
    {"NodigOnbekend", "nodig Bijlen 1", "unknown control Bijlen"},
    {"NodigLabel", "nodig Bijl 1", "Bijl is not an attacker count"},
    {"NodigVoorloopnul", "nodig Att03 1", "unknown control Att03"},
    {"NodigVerdediger", "nodig Def3 1", "Def3 is not an attacker count"},
    {"NodigVerliezen", "nodig Att13 1", "Att13 is not an attacker count"},
    {"NodigKnop", "nodig Button2 1", "Button2 is not an attacker count"},
    {"NodigGeenGetal", "nodig Att3", "nodig needs NAME CLEARS [PERCENT RUNS SEED]"},
    {"NodigSpatie", "nodig Att3 ", "nodig needs NAME CLEARS [PERCENT RUNS SEED]"},
    {"NodigNulClears", "nodig Att3 0", "nodig needs NAME CLEARS [PERCENT RUNS SEED]"},
    {"NodigTeVeelClears", "nodig Att3 100001", "nodig needs NAME CLEARS [PERCENT RUNS SEED]"},
    {"NodigTweeGetallen", "nodig Att3 1 90", "nodig needs NAME CLEARS [PERCENT RUNS SEED]"},
    {"NodigDrieGetallen", "nodig Att3 1 90 10", "nodig needs NAME CLEARS [PERCENT RUNS SEED]"},
    {"NodigVijfGetallen", "nodig Att3 1 90 10 7 7", "nodig needs NAME CLEARS [PERCENT RUNS SEED]"},
    {"NodigNulProcent", "nodig Att3 1 0 10 7", "nodig needs NAME CLEARS [PERCENT RUNS SEED]"},
    {"NodigTeVeelProcent", "nodig Att3 1 101 10 7", "nodig needs NAME CLEARS [PERCENT RUNS SEED]"},
    {"NodigNulRuns", "nodig Att3 1 90 0 7", "nodig needs NAME CLEARS [PERCENT RUNS SEED]"},
    {"NodigSeedTeGroot", "nodig Att3 1 90 10 18446744073709551616",
     "nodig needs NAME CLEARS [PERCENT RUNS SEED]"},
    {"NodigKomma", "nodig Att3 1,5", "nodig needs NAME CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingAlleen", "verdediging", "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingSpatie", "verdediging ", "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingNulClears", "verdediging 0", "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingTeVeelClears", "verdediging 100001",
     "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingTweeGetallen", "verdediging 1 90", "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingDrieGetallen", "verdediging 1 90 10",
     "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingVijfGetallen", "verdediging 1 90 10 7 7",
     "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingNulProcent", "verdediging 1 0 10 7",
     "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingTeVeelProcent", "verdediging 1 101 10 7",
     "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingNulRuns", "verdediging 1 90 0 7", "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingTeVeelRuns", "verdediging 1 90 1000001 7",
     "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingSeedTeGroot", "verdediging 1 90 10 18446744073709551616",
     "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingDubbeleSpatie", "verdediging  1", "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingSpatieAchteraan", "verdediging 1 ",
     "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"VerdedigingMetNaam", "verdediging Att3 1", "verdediging needs CLEARS [PERCENT RUNS SEED]"},
    {"BesteAlleen", "beste", "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteSpatie", "beste ", "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteEenNaam", "beste 100 10 5 Att3", "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteVijfNamen", "beste 100 10 5 Att1 Att2 Att3 Att4 Att5",
     "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteNulFarm", "beste 0 1 5 Att3 Att6", "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteTeVeelFarm", "beste 1000001 1 5 Att3 Att6",
     "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteNulStap", "beste 100 0 5 Att3 Att6",
     "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteStapBovenFarm", "beste 100 101 5 Att3 Att6",
     "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteStapGeenDeler", "beste 100 30 5 Att3 Att6",
     "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteNulMax", "beste 100 10 0 Att3 Att6",
     "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteTeGroteMax", "beste 100 10 100001 Att3 Att6",
     "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteKomma", "beste 100 10 1,5 Att3 Att6",
     "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteMinTeken", "beste -100 10 5 Att3 Att6",
     "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteOnbekend", "beste 100 10 5 Att3 Bijlen", "unknown control Bijlen"},
    {"BesteLegeNaam", "beste 100 10 5 Att3  Att6", "unknown control "},
    {"BesteSpatieAchteraan", "beste 100 10 5 Att3 Att6 ", "unknown control "},
    {"BesteVerdediger", "beste 100 10 5 Att3 Def3", "Def3 is not an attacker count"},
    {"BesteLabel", "beste 100 10 5 Bijl Att3", "Bijl is not an attacker count"},
    {"BesteNamenOpVolgorde", "beste 100 10 5 Att13 Bijlen", "Att13 is not an attacker count"},
    {"BesteOnbekendVoorVerdediger", "beste 100 10 5 Bijlen Def3", "unknown control Bijlen"},
    {"BesteTweemaal", "beste 100 10 5 Att3 Att3",
     "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteTweemaalNaAndere", "beste 100 10 5 Att3 Att6 Att3",
     "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteTweemaalVoorVerdediger", "beste 100 10 5 Att3 Att3 Def3",
     "Def3 is not an attacker count"},
    {"BesteTweemaalVoorTeVeel", "beste 1000000 1 5 Att3 Att3",
     "beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"},
    {"BesteTeVeelTwee", "beste 1000000 1 5 Att3 Att6", "beste has more than 1000000 armies"},
    {"BesteTeVeelDrie", "beste 1413 1 5 Att1 Att2 Att3", "beste has more than 1000000 armies"},
    {"BesteTeVeelVier", "beste 180 1 5 Att1 Att2 Att3 Att4", "beste has more than 1000000 armies"},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class AnalysisFault : public AnalysisScript, public ::testing::WithParamInterface<Fault> {};

// The fault ends the script after what the lines before it printed.
TEST_P(AnalysisFault, IsAScriptFault) {
  const auto result = script(form, std::string("focus\n") + GetParam().line + "\nfocus\n");
  EXPECT_EQ(result.status, 2);
  // The expected text is a single focus run afterwards on the same form, so a second focus output,
  // or a faulty line that printed something itself, would make the two differ.
  EXPECT_EQ(result.out, script(form, "focus\n").out);
  // Compared whole, so a second message or extra text on err fails too.
  EXPECT_EQ(result.err, std::string("line 2: ") + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Faults, AnalysisFault, ::testing::ValuesIn(faults),
                         [](const auto& info) { return std::string(info.param.name); });

// A seed of zero is valid, unlike zero runs or a zero maximum, which are faults in the table
// above.
TEST_F(AnalysisScript, NumbersMayHaveLeadingZerosAndPrintWithout) {
  const auto result = script(form, "kansen 0010 00 0003\n");
  EXPECT_EQ(result.status, 0);
  // Only the first output line, which repeats the numbers as parsed, is compared; the results
  // after it don't matter here.
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "kansen 10 0 3");
}

// Exactly a million armies is not more than a million.
TEST_F(AnalysisScript, AMillionArmiesAreAllowed) {
  // With two types, Att3 can take 0 to 999999 of the 999999 steps and Att6 the rest, which makes
  // 1000000 armies. A maximum of 1 clear keeps so many runs short.
  const auto result = script(form, "beste 999999 1 1 Att3 Att6\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "beste 999999 1 1");
}

TEST_F(AnalysisScript, TheLargestSeedIsASeed) {
  // 2^64 - 1, one below the seed the fault table rejects, tried in both commands because each
  // takes its own seed argument.
  const auto result =
      script(form, "kansen 5 18446744073709551615 2\nnodig Att3 1 50 5 18446744073709551615\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
}

// Neither the way the runs are shared out nor the order in which threads finish may show in the
// output.
TEST_F(AnalysisScript, OneThreadAndManyPrintTheSame) {
  type({{"Att3", "4000"}, {"DefOp1", "700"}, {"DefOp2", "300"}, {"DefOp4", "250"}});
  // Three lines take a seed (kansen, the first nodig, the first verdediging) and three don't, so
  // both kinds of search are compared. The beste line has 60 steps over three types, which is
  // 62*61/2 = 1891 armies to divide among the threads.
  const std::string lines =
      "kansen 3000 17 5\nnodig Att6 2 80 300 5\nnodig Att3 3\nverdediging 2 80 300 5\n"
      "verdediging 3\nbeste 6000 100 5 Att3 Att6 Att9\n";
  const auto oneThread = script(form, lines, 1);
  for (unsigned threads : {2u, 5u}) EXPECT_EQ(script(form, lines, threads).out, oneThread.out);
}

// An error in reading the window is the error "Simuleren" shows, and so is
// one inside a run: the first in the analysis's order, and nothing else.
TEST_F(AnalysisScript, ErrorsAreThoseOfSimuleren) {
  // Written as a proper number but far above the largest double, about 1.8E308, so reading it
  // fails.
  type("Moraal", "1E400");
  const std::string simuleren = script(form, "click Button2\n").out;
  // Stops here if the button showed no error; the comparisons below would otherwise be made
  // against an ordinary result.
  ASSERT_EQ(simuleren.rfind("error: ", 0), 0u) << simuleren;
  // Six commands must give exactly six copies of the message. That shows both that a command stops
  // at its first error and that an error, unlike a script fault, lets the next line run.
  EXPECT_EQ(script(form,
                   "kansen 10 1 5\nnodig Att3 1\nnodig Att3 1 50 10 1\nverdediging 1\n"
                   "verdediging 1 50 10 1\nbeste 100 10 5 Att3 Att6\n")
                .out,
            simuleren + simuleren + simuleren + simuleren + simuleren + simuleren);
}

TEST_F(AnalysisScript, ATypedLuckBeyondADoubleFailsOnlyTheFixedLuckSearch) {
  // Stays typed for the whole test, so every script call below meets the same unreadable luck.
  type("Geluk1", "1E400");
  const std::string simuleren = script(form, "click Button2\n").out;
  ASSERT_EQ(simuleren.rfind("error: ", 0), 0u) << simuleren;
  EXPECT_EQ(script(form, "nodig Att3 1\n").out, simuleren);
  // With PERCENT RUNS SEED the typed luck plays no part, so the search finishes and prints a
  // number.
  EXPECT_EQ(script(form, "nodig Att3 1 90 1000 7\n").out, "nodig Att3 13192\n");
  EXPECT_EQ(script(form, "beste 20400 100 100 Att3 Att6 Att9\n").out, simuleren);
  // The build-up is read before the rest of the window, so it has to parse for the luck error to
  // be the one verdediging reports.
  type({{"DefOp1", "1000"}, {"DefOp2", "1000"}, {"DefOp4", "500"}});
  EXPECT_EQ(script(form, "verdediging 1\n").out, simuleren);
  EXPECT_EQ(script(form, "verdediging 1 90 1000 7\n").out, "verdediging 5\n");
}

// The build-up is read first, as "Troepen invullen" reads it: its error comes
// before one of reading the window, and is the error the button shows.
TEST_F(AnalysisScript, ABuildUpThatDoesNotParseIsTheErrorOfTroepenInvullen) {
  // Text, an empty edit, a dotted number and a number with a trailing letter: "1.000" is refused
  // too, so a dot is not taken as a thousands separator.
  for (const char* typed : {"abc", "", "1.000", "12x"}) {
    SCOPED_TRACE(typed);
    type({{"DefOp1", "1000"}, {"DefOp2", typed}});
    // The button is clicked anew for each typed text, so the expected message always belongs to
    // the text now in DefOp2.
    const std::string button = script(form, "click Button3\n").out;
    ASSERT_EQ(button.rfind("error: ", 0), 0u) << button;
    EXPECT_EQ(script(form, "verdediging 1\nverdediging 2 50 10 3\n").out, button + button);
    // Now both the build-up and the window are unreadable; getting the button's message again
    // proves which is read first.
    type("Moraal", "1E400");
    EXPECT_EQ(script(form, "verdediging 1\n").out, button);
    // Puts a readable value back, or the next pass would start with two errors and its first
    // comparison would no longer test the build-up alone.
    type("Moraal", "100");
  }
}

// verdediging and beste read the window and change nothing in it, not even
// with random luck, which "Simuleren" writes into Geluk1.
TEST_F(AnalysisScript, VerdedigingAndBesteChangeNothingInTheWindow) {
  // Turns random luck on, the case in which a simulation would leave a new value in Geluk1 and the
  // dumps would differ.
  tick("CheckBox7");
  type({{"DefOp1", "1000"}, {"DefOp2", "1000"}, {"DefOp4", "500"}});
  const std::string before = dump();
  // Covers verdediging with and without a seed and beste with three and four types; the last line
  // has 10 steps over four types, 13*12*11/6 = 286 armies.
  const auto result = script(form,
                             "verdediging 1\nverdediging 2 50 200 4\nbeste 20400 100 100 Att3 "
                             "Att6 Att9\nbeste 1000 100 5 Att1 Att2 Att8 Att12\n");
  EXPECT_EQ(result.status, 0);
  // Status 0 is not enough, since an error counts as a result. A command that stopped at an error
  // would leave the window unchanged without having searched at all.
  EXPECT_EQ(result.out.find("error"), std::string::npos) << result.out;
  EXPECT_EQ(dump(), before);
}

}  // namespace
}  // namespace velmora::test
