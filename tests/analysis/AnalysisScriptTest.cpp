// kansen and nodig in velmora-script: what they print, and every fault.
#include "tests/analysis/AnalysisTest.h"

namespace velmora::test {
namespace {

using AnalysisScript = AnalysisTest;

// Feeds short scripts to an in-process runner working on the fixture's window, then compares exit
// status, printed output and error text. A table of bad lines drives one parameterised test, and
// the tests after it cover number limits, thread counts and errors raised while calculating. Every
// script call gets a fresh runner and streams but works on the same form, so values typed earlier
// in a test still hold in its later scripts.
struct Fault {
  // Becomes part of the GoogleTest test name, so it must be unique and hold only letters, digits
  // or underscores.
  const char* name;
  const char* line;
  const char* message;  // without "line 2: "
};

// Numeric cases sit just outside a range, such as 0 and 1000001 runs, or seed
// 18446744073709551616, which is 2^64. For nodig the name is judged before the numbers: a bare
// "nodig" reports an unknown control with an empty name, hence the message ending in a space.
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
};

class AnalysisFault : public AnalysisScript, public ::testing::WithParamInterface<Fault> {};

// The fault ends the script after what the lines before it printed.
TEST_P(AnalysisFault, IsAScriptFault) {
  const auto result = script(form, std::string("focus\n") + GetParam().line + "\nfocus\n");
  EXPECT_EQ(result.status, 2);
  // Had the third line still run, its output would follow that of the first and differ from a lone
  // focus.
  EXPECT_EQ(result.out, script(form, "focus\n").out);
  EXPECT_EQ(result.err, std::string("line 2: ") + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Faults, AnalysisFault, ::testing::ValuesIn(faults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalysisScript, NumbersMayHaveLeadingZerosAndPrintWithout) {
  const auto result = script(form, "kansen 0010 00 0003\n");
  EXPECT_EQ(result.status, 0);
  // Only the first line is compared, as the figures below it don't matter here.
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "kansen 10 0 3");
}

TEST_F(AnalysisScript, TheLargestSeedIsASeed) {
  // This seed is 2^64 - 1, one below the value the fault table rejects. It is the second number of
  // kansen but the last of nodig.
  const auto result =
      script(form, "kansen 5 18446744073709551615 2\nnodig Att3 1 50 5 18446744073709551615\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
}

TEST_F(AnalysisScript, OneThreadAndManyPrintTheSame) {
  type("Att3", "4000");
  // Covers sampled runs in the first two lines and the search without a seed in the third.
  const std::string lines = "kansen 3000 17 5\nnodig Att6 2 80 300 5\nnodig Att3 3\n";
  const auto oneThread = script(form, lines, 1);
  for (unsigned threads : {2u, 5u}) EXPECT_EQ(script(form, lines, threads).out, oneThread.out);
}

// An error in reading the window is the error "Simuleren" shows, and so is
// one inside a run: the first in the analysis's order, and nothing else.
TEST_F(AnalysisScript, ErrorsAreThoseOfSimuleren) {
  type("Moraal", "1E400");
  const std::string simuleren = script(form, "click Button2\n").out;
  // A prefix check: rfind from position 0 can match only at the start. Without an error here the
  // comparison below would prove nothing.
  ASSERT_EQ(simuleren.rfind("error: ", 0), 0u) << simuleren;
  // Three copies show that such an error, unlike a script fault, lets the following lines run.
  EXPECT_EQ(script(form, "kansen 10 1 5\nnodig Att3 1\nnodig Att3 1 50 10 1\n").out,
            simuleren + simuleren + simuleren);
}

TEST_F(AnalysisScript, ATypedLuckBeyondADoubleFailsOnlyTheFixedLuckSearch) {
  type("Geluk1", "1E400");
  const std::string simuleren = script(form, "click Button2\n").out;
  ASSERT_EQ(simuleren.rfind("error: ", 0), 0u) << simuleren;
  EXPECT_EQ(script(form, "nodig Att3 1\n").out, simuleren);
  // With PERCENT RUNS SEED the lucks are drawn from seed 7, so the unreadable typed luck plays no
  // part and the count equals that of the default window.
  EXPECT_EQ(script(form, "nodig Att3 1 90 1000 7\n").out, "nodig Att3 13192\n");
}

}  // namespace
}  // namespace velmora::test
