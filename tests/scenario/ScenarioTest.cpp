// Scenario files: what a window saves, a fresh window opens to the same
// window (and velmora-script runs the file as it is); a faulty file names its
// line and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "form/Form1.h"
#include "form/Scenario.h"
#include "script/ScriptRunner.h"

namespace velmora {
namespace {

using namespace std::string_literals;

// Saves windows as scenario text, opens that text in new windows and compares the two through the
// script runner's dump. Opening takes two steps: parseScenario checks the whole text against a
// window and returns either a Scenario or a fault, and applyScenario then carries it out. Because
// parsing changes nothing, a faulty text leaves the window as it was. The remaining tests cover
// texts that are hard to store, the refusal of result fields, and loading from disk.
std::string dumpOf(Window& window) {
  std::istringstream script("dump\n");
  std::ostringstream out, err;
  ScriptRunner runner(window, out, err);
  EXPECT_EQ(runner.run(script), 0) << err.str();
  return out.str();
}

// Unwraps the saved text. On a fault it records a failure and returns an empty string, so the
// calling test goes on instead of throwing on the wrong variant member.
std::string written(const Window& window) {
  auto text = writeScenario(window);
  if (auto* fault = std::get_if<ScenarioFault>(&text)) {
    ADD_FAILURE() << fault->message;
    return {};
  }
  return std::get<std::string>(text);
}

// A window with the switches of `mask`, a history in the hidden controls and
// a text of its own in every enabled edit, hidden ones included.
void shape(TForm1& form, unsigned mask) {
  // Bits 0, 1 and 2 of the mask are the three switches: mask 5 means archers and smithy without
  // the knight.
  const bool archers = mask & 1, knight = mask & 2, smithy = mask & 4;
  // The knight was on once, with the archers the other way round.
  form.check(form.control("CheckBox4"), !archers);
  form.check(form.control("CheckBox6"), true);
  // Switching on first and then to the final state makes the tick handlers run, so the window
  // carries traces that a new one doesn't have.
  form.check(form.control("CheckBox6"), knight);
  form.check(form.control("CheckBox5"), true);
  form.check(form.control("CheckBox4"), archers);
  form.check(form.control("CheckBox5"), smithy);
  form.check(form.control("CheckBox2"), mask % 3 != 0);
  form.check(form.control("CheckBox12"), true);
  form.check(form.control("CheckBox11"), mask % 2 == 0);
  form.check(form.control("CheckBox9"), false);
  // Only one mask each turns on CheckBox8 and CheckBox7, so the other worlds run without them.
  form.check(form.control("CheckBox8"), mask == 5);
  form.check(form.control("CheckBox7"), mask == 6);
  // The texts come after the switches, because a tick handler can reset a field: archers off puts
  // Att4 back to 0.
  for (std::size_t i = 0; i < form.controlCount(); ++i) {
    Control& edit = form.controlAt(i);
    if (edit.kind() == ControlKind::Edit && edit.enabled()) {
      // Mask 3 and control 14 give "3014 ". The number ties the text to its field, so swapped
      // fields show up, and the space on every seventh control must survive saving.
      form.typeText(edit, std::to_string(mask * 1000 + i) + (i % 7 == 0 ? " " : ""));
    }
  }
}

class RoundTrip : public testing::TestWithParam<unsigned> {};

// Starts three windows from the same seed: one shaped by hand, one opened through the scenario
// functions and one fed the same text as a script. All three must give the same dump.
TEST_P(RoundTrip, AFreshWindowOpensToTheSameWindow) {
  TForm1 original(1);
  shape(original, GetParam());
  const std::string scenario = written(original);

  TForm1 opened(1);
  auto parsed = parseScenario(scenario, opened);
  // The streamed message is evaluated only when the assertion fails, and then the variant does
  // hold a fault.
  ASSERT_TRUE(std::holds_alternative<Scenario>(parsed)) << std::get<ScenarioFault>(parsed).message;
  // An empty result means that no tick handler reported an error while the lines were carried out.
  EXPECT_TRUE(applyScenario(std::get<Scenario>(parsed), opened).empty());
  EXPECT_EQ(dumpOf(opened), dumpOf(original));

  // velmora-script runs the same file as a script, printing nothing.
  TForm1 scripted(1);
  std::istringstream script(scenario);
  std::ostringstream out, err;
  EXPECT_EQ(ScriptRunner(scripted, out, err).run(script), 0) << err.str();
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(dumpOf(scripted), dumpOf(original));
}

// Turns the mask into a readable test name: 5 becomes "BoogGeenRidderSmederij".
std::string worldName(const testing::TestParamInfo<unsigned>& info) {
  const unsigned m = info.param;
  return std::string(m & 1 ? "Boog" : "GeenBoog") + (m & 2 ? "Ridder" : "GeenRidder") +
         (m & 4 ? "Smederij" : "GeenSmederij");
}

// The end of Range is excluded, so the masks are 0 to 7, all combinations of three switches.
INSTANTIATE_TEST_SUITE_P(Worlds, RoundTrip, testing::Range(0u, 8u), worldName);

TEST(Scenario, KeepsTextsByteForByte) {
  TForm1 original(1);
  // Each text could be damaged by line-based reading: a carriage return before the line feed looks
  // like part of a CRLF ending, spaces might be trimmed, and "#" starts a comment line when it
  // stands first.
  for (const char* text : {"", " 9000 ", "a\rb", "ends in CR\r", "\xE2\x82\xAC 1,5", "#"}) {
    original.typeText(original.control("Att1"), text);
    // A new window per text, so the result of the previous round can't make this one pass.
    TForm1 opened(1);
    auto parsed = parseScenario(written(original), opened);
    ASSERT_TRUE(std::holds_alternative<Scenario>(parsed));
    applyScenario(std::get<Scenario>(parsed), opened);
    EXPECT_EQ(opened.control("Att1").text(), text);
  }
}

// Each set command takes one line, so a line feed in the text would split it. Saving returns a
// fault that names the field instead of writing something that opens differently.
TEST(Scenario, ALineBreakInAnEditCannotBeSaved) {
  TForm1 form(1);
  form.typeText(form.control("Moraal"), "1\n2");
  auto text = writeScenario(form);
  ASSERT_TRUE(std::holds_alternative<ScenarioFault>(text));
  EXPECT_EQ(std::get<ScenarioFault>(text).message, "\u201EMoraal\u201C bevat een regeleinde");
}

TEST(Scenario, SwitchHandlersRunAsTheUsersTickingWould) {
  TForm1 form(1);
  form.typeText(form.control("Att4"), "500");
  // The line ends in different ways on purpose: the CRLF after CheckBox4 must not become part of
  // the control's name.
  auto parsed = parseScenario("check CheckBox4\r\nset Att4 70\nuncheck CheckBox4\n", form);
  ASSERT_TRUE(std::holds_alternative<Scenario>(parsed));
  applyScenario(std::get<Scenario>(parsed), form);
  // The lines run in order, so the untick comes after "set Att4 70" and its handler clears that
  // count. Setting only the final box states would have left 70.
  EXPECT_EQ(form.control("Att4").text(), "0") << "archers off reset the bow count";
  EXPECT_TRUE(form.control("Button2").visible());
}

struct FaultCase {
  const char* name;
  std::string text;
  // Counts from 1, with comments and empty lines included.
  std::size_t line;
  std::string message;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

class Faults : public testing::TestWithParam<FaultCase> {};

// The dump is taken before and after parsing. Rows that begin with Good put correct lines ahead of
// the faulty one, so carrying out lines while still parsing would be noticed.
TEST_P(Faults, NameTheLineAndChangeNothing) {
  TForm1 form(1);
  const std::string before = dumpOf(form);
  auto parsed = parseScenario(GetParam().text, form);
  ASSERT_TRUE(std::holds_alternative<ScenarioFault>(parsed));
  const auto& fault = std::get<ScenarioFault>(parsed);
  EXPECT_EQ(fault.line, GetParam().line);
  EXPECT_EQ(fault.message, GetParam().message);
  EXPECT_EQ(dumpOf(form), before);
}

const std::string Good = "# leger\ncheck CheckBox4\nset Att3 6500\n\n";

// clang-format off
const FaultCase FaultCases[] = {
    {"ScriptCommand", Good + "click Button1\n", 5,
     "onbekende opdracht \u201Eclick\u201C; een scenario kent alleen set, check en uncheck"},
    {"DumpAtTheEnd", Good + "dump", 5,
     "onbekende opdracht \u201Edump\u201C; een scenario kent alleen set, check en uncheck"},
    {"LineOfSpaces", "  \n", 1,
     "onbekende opdracht \u201E\u201C; een scenario kent alleen set, check en uncheck"},
    {"UppercaseCommand", "Set Att1 5\n", 1,
     "onbekende opdracht \u201ESet\u201C; een scenario kent alleen set, check en uncheck"},
    {"UnknownEdit", Good + "set Att99 5\n", 5, "onbekend veld \u201EAtt99\u201C"},
    {"SetWithoutName", "set\n", 1, "onbekend veld \u201E\u201C"},
    {"TrailingSpaceInName", "check CheckBox2 \n", 1, "onbekend veld \u201ECheckBox2 \u201C"},
    {"CheckAnEdit", "check Att1\n", 1, "\u201EAtt1\u201C is een invoerveld, geen vinkvakje"},
    {"SetABox", "set CheckBox2 1\n", 1, "\u201ECheckBox2\u201C is een vinkvakje, geen invoerveld"},
    {"UncheckAButton", "uncheck Button1\n", 1, "\u201EButton1\u201C is een knop, geen vinkvakje"},
    {"SetALabel", "set Bijl Bijlen\n", 1, "\u201EBijl\u201C is een label, geen invoerveld"},
    {"SetTheGrid", "set StringGrid1 x\n", 1, "\u201EStringGrid1\u201C is een tabel, geen invoerveld"},
    {"SetTheMemo", "set Memo1 x\n", 1, "\u201EMemo1\u201C is een tekstvak, geen invoerveld"},
    {"SetAnAnswer", Good + "set Clear3 5\n", 5, "\u201EClear3\u201C is een uitkomst, geen invoer"},
    {"SetALossAfterInputs", "set Att1 9000\nset Att13 12\nset Att2 1\n", 2,
     "\u201EAtt13\u201C is een uitkomst, geen invoer"},
    {"NulInAName", "set Att3 7000\nset Att3\0 12\n"s, 2, "onbekend veld \u201EAtt3\0\u201C"s},
    {"LineOfANul", "set Att3 7000\n\0\nset Clear3 5\n"s, 2,
     "onbekende opdracht \u201E\0\u201C; een scenario kent alleen set, check en uncheck"s},
    // A long name is quoted by its first 40 characters (not bytes) and an ellipsis.
    {"LongName", "set " + std::string(5000, 'x') + " 1\n", 1,
     "onbekend veld \u201E" + std::string(40, 'x') + "\u2026\u201C"},
    {"LongCommandOfTwoByteLetters", "\u00E9\u00E9" + std::string(38, 'e') + "\u00E9tc\n", 1,
     "onbekende opdracht \u201E\u00E9\u00E9" + std::string(38, 'e') +
         "\u2026\u201C; een scenario kent alleen set, check en uncheck"},
    // Bytes that are no UTF-8: a lead byte takes three continuation bytes
    // at most, so 40 of them quote 160 bytes.
    {"StrayContinuationBytes", "\xE2" + std::string(5000, '\x80') + "\n", 1,
     "onbekende opdracht \u201E\xE2" + std::string(159, '\x80') +
         "\u2026\u201C; een scenario kent alleen set, check en uncheck"},
    {"FortyCharactersWhole", "set " + std::string(40, 'y') + " 1\n", 1,
     "onbekend veld \u201E" + std::string(40, 'y') + "\u201C"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Open, Faults, testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A scenario sets exactly what saving writes: every edit the player types in
// opens, every result edit (hidden ones too) is refused with its name.
TEST(Scenario, SetsTheInputsSavingWritesAndNoResult) {
  TForm1 form(1);
  // The saved text serves as the list of inputs, so the test holds no list of its own to keep up
  // to date.
  const std::string saved = written(form);
  std::vector<std::string> results;
  for (std::size_t i = 0; i < form.controlCount(); ++i) {
    const Control& edit = form.controlAt(i);
    if (edit.kind() != ControlKind::Edit) continue;
    const std::string line = "set " + edit.name() + " 5";
    // The prefix built in two steps: GCC 12's release build misreads
    // "\n" + string as an oversized copy and stops on its warning.
    std::string start = "\n";
    // Cuts off only the 5 and keeps the space, so that "set Att1 " can't match the line of Att13.
    // The line feed in front ties the match to the start of a line.
    start += line.substr(0, line.size() - 1);
    const bool writtenBySaving = saved.find(start) != std::string::npos;
    auto parsed = parseScenario(line, form);
    // Saving and parsing have to agree on every edit: what is saved must open, and what isn't
    // saved must be refused as a result.
    if (writtenBySaving) {
      EXPECT_TRUE(std::holds_alternative<Scenario>(parsed)) << edit.name();
    } else {
      results.push_back(edit.name());
      ASSERT_TRUE(std::holds_alternative<ScenarioFault>(parsed)) << edit.name();
      EXPECT_EQ(std::get<ScenarioFault>(parsed).message,
                "\u201E" + edit.name() + "\u201C is een uitkomst, geen invoer");
    }
  }
  // The attacker's losses (hidden columns too), the farm results and the clears.
  EXPECT_EQ(results, (std::vector<std::string>{"Att13", "Att14", "Att15", "Att16", "Att17", "Att18",
                                               "Att19", "Att20", "Att21", "Att22", "Att23", "Att24",
                                               "Clear1", "Clear2", "Stack1", "Clear3"}));
}

// velmora-script's own set still writes any edit: only scenarios are checked.
TEST(Scenario, TheScriptStillSetsAResult) {
  TForm1 form(1);
  // parseScenario refuses this same line, because Clear3 is a result.
  std::istringstream script("set Clear3 5\n");
  std::ostringstream out, err;
  EXPECT_EQ(ScriptRunner(form, out, err).run(script), 0) << err.str();
  EXPECT_EQ(form.control("Clear3").text(), "5");
}

TEST(Scenario, AFileThatCannotBeReadIsAFaultOfTheWholeFile) {
  TForm1 form(1);
  const std::filesystem::path dir = testing::TempDir();
  struct {
    std::filesystem::path file;
    const char* message;
  } const cases[] = {
      {dir, "dit is een map"},
      {dir / "geen-scenario.velmora", "het bestand kan niet worden gelezen"},
  };
  for (const auto& c : cases) {
    auto loaded = loadScenario(c.file, form);
    ASSERT_TRUE(std::holds_alternative<ScenarioFault>(loaded)) << c.file;
    // Lines count from 1, which leaves 0 to say that the fault concerns the file and not a line in
    // it.
    EXPECT_EQ(std::get<ScenarioFault>(loaded).line, 0u);
    EXPECT_EQ(std::get<ScenarioFault>(loaded).message, c.message);
  }
}

// A link carries its scenario percent-encoded; an escape that is not two
// hexadecimal digits, or bytes that are not UTF-8, are a fault of the whole
// link.
TEST(Scenario, DecodesALinkOrRefusesItWhole) {
  struct {
    const char* fragment;
    std::optional<std::string> text;
  } const cases[] = {
      {"set%20Att3%207000%0Acheck%20CheckBox4%0A", "set Att3 7000\ncheck CheckBox4\n"},
      {"set Att3 12", "set Att3 12"},
      {"%c3%a9%C3%A9+", "\u00E9\u00E9+"},
      {"set%20Att3%00%2012", std::string("set Att3\0 12", 12)},
      {"", ""},
      {"%F0%9F%98%80", "\U0001F600"},
      {"%", std::nullopt},
      {"%2", std::nullopt},
      {"%zz", std::nullopt},
      {"%C3", std::nullopt},           // a lead byte without its continuation
      {"%A9", std::nullopt},           // a continuation without its lead
      {"%C0%AF", std::nullopt},        // an overlong "/"
      {"%ED%A0%80", std::nullopt},     // a surrogate
      {"%F4%90%80%80", std::nullopt},  // beyond U+10FFFF
  };
  for (const auto& c : cases) {
    const auto decoded = decodeLink(c.fragment);
    if (c.text) {
      ASSERT_TRUE(std::holds_alternative<std::string>(decoded)) << c.fragment;
      EXPECT_EQ(std::get<std::string>(decoded), *c.text) << c.fragment;
    } else {
      ASSERT_TRUE(std::holds_alternative<ScenarioFault>(decoded)) << c.fragment;
      EXPECT_EQ(std::get<ScenarioFault>(decoded).line, 0u);
      EXPECT_EQ(std::get<ScenarioFault>(decoded).message, "de link is niet goed gecodeerd");
    }
  }
}

// A file of up to 1 MiB opens; one byte more is refused whole, before it is
// read.
TEST(Scenario, OpensUpToOneMebibyte) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "groot.velmora";
  const std::string set = "set Att3 7000\n";
  std::string text = set;
  while (text.size() < 1048576)
    text += std::string(std::min<std::size_t>(99, 1048576 - text.size() - 1), '#') + "\n";
  ASSERT_EQ(text.size(), 1048576u);
  for (const std::string& contents : {text, text + "#"}) {
    std::ofstream(file, std::ios::binary) << contents;
    TForm1 form(1);
    auto loaded = loadScenario(file, form);
    if (contents.size() == 1048576) {
      ASSERT_TRUE(std::holds_alternative<Scenario>(loaded));
      applyScenario(std::get<Scenario>(loaded), form);
      EXPECT_EQ(form.control("Att3").text(), "7000");
    } else {
      ASSERT_TRUE(std::holds_alternative<ScenarioFault>(loaded));
      EXPECT_EQ(std::get<ScenarioFault>(loaded).line, 0u);
      EXPECT_EQ(std::get<ScenarioFault>(loaded).message, "het bestand is groter dan 1 MB");
    }
  }
  std::filesystem::remove(file);
}

TEST(Scenario, LoadsAFileWritten) {
  TForm1 original(1);
  // Mask 3 switches archers and knight on and the smithy off.
  shape(original, 3);
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "rondje.velmora";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded. Binary mode keeps the line ends as written on platforms that would
  // translate them.
  std::ofstream(file, std::ios::binary) << written(original);
  TForm1 opened(1);
  auto loaded = loadScenario(file, opened);
  ASSERT_TRUE(std::holds_alternative<Scenario>(loaded));
  applyScenario(std::get<Scenario>(loaded), opened);
  EXPECT_EQ(dumpOf(opened), dumpOf(original));
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace velmora
