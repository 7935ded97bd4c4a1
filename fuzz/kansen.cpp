// Fuzzes kansen on windows the bytes make: a few troops, the wall, the luck
// and the switches, then one kansen line with few runs and clears. Whatever
// the window holds, kansen changes nothing in it, prints one error line or
// the whole distribution, and counts every run exactly once.
#include <cstdint>
#include <sstream>
#include <string>

#include "form/Form1.h"
#include "fuzz/WindowRules.h"
#include "script/ScriptRunner.h"

namespace {

using namespace velmora;

const char* const Edits[] = {"Att1", "Att3", "Att5", "Att6", "Att9",   "Att10",  "Def1",   "Def3",
                             "Def5", "Def8", "Def9", "Muur", "Geluk1", "Moraal", "Limiet", "Boer"};
const char* const Boxes[] = {"CheckBox1", "CheckBox2", "CheckBox3",
                             "CheckBox4", "CheckBox7", "CheckBox12"};
// Texts at the edges of the readers: no number at all, signs, a comma, the largest 32-bit integer,
// and 1E400, which no double holds.
const char* const Texts[] = {"0",    "1",     "20",  "25",         "-25", "100", "1000",
                             "9000", "1E400", "abc", "2147483647", "-1",  "7,5", "1,5"};

// kansen on one thread, whatever the machine. Threads on cores of their own
// that write the fuzzer's shared coverage tables slow each other down many
// times over (on two cores an input took five to ten seconds instead of a
// third of one, against the fuzzer's timeout of ten), and their coverage
// would differ from one execution of an input to the next. The tests check
// that any number of threads gives the same figures.
constexpr unsigned Threads = 1;

std::string run(TForm1& form, const std::string& script, int& status) {
  std::istringstream in(script);
  std::ostringstream out, err;
  ScriptRunner runner(form, out, err);
  runner.setThreads(Threads);
  status = runner.run(in);
  return out.str();
}

}  // namespace

extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Four bytes are the least that give a step count of zero and the three numbers of the line.
  if (size < 4) return 0;
  TForm1 form{7};
  std::size_t at = 0;
  // Past the end every read gives 0, so a script cut short still makes a whole window and a whole
  // line.
  const auto next = [&] { return at < size ? data[at++] : std::uint8_t{0}; };
  const std::size_t steps = next() % 8;
  for (std::size_t s = 0; s < steps; ++s) {
    const std::uint8_t pick = next();
    if (pick % 4 == 0) {
      form.check(form.control(Boxes[next() % std::size(Boxes)]), next() % 2 == 0);
    } else {
      // Bytes below 200 pick a listed text; 200 to 255 give integers from 199400 to 254235.
      const std::uint8_t text = next();
      form.setText(form.control(Edits[next() % std::size(Edits)]),
                   text < 200 ? std::string(Texts[text % std::size(Texts)])
                              : std::to_string(static_cast<int>(text) * 997));
    }
  }
  // Bytes 5, 9 and 3 here give 6 runs, a maximum of 10 and seed 3: "kansen 6 3 10".
  const int runs = 1 + next() % 32;
  const int max = 1 + next() % 16;
  const std::string line = "kansen " + std::to_string(runs) + " " + std::to_string(next()) + " " +
                           std::to_string(max) + "\n";
  int status = 0;
  const std::string before = run(form, "dump\n", status);
  const std::string printed = run(form, line, status);
  // Checked before the next dump, which overwrites `status`.
  fuzz::require(status == 0, "kansen with good numbers is no fault", line);
  fuzz::require(run(form, "dump\n", status) == before, "kansen changed the window", line);
  if (printed.rfind("error: ", 0) == 0) {
    fuzz::require(printed.find('\n') == printed.size() - 1, "one error line", printed);
    return 0;
  }
  std::istringstream lines(printed);
  std::string kop, getal, rest;
  lines >> kop >> getal;
  fuzz::require(kop == "kansen" && getal == std::to_string(runs), "the head line", printed);
  // Takes the rest of the head line, so that the loop starts at the first row.
  std::getline(lines, rest);
  long som = 0;
  bool exact = false;
  std::string regel;
  while (std::getline(lines, regel)) {
    const std::size_t tab = regel.find('\t');
    fuzz::require(tab != std::string::npos, "fields split by a TAB", regel);
    const std::string woord = regel.substr(0, tab);
    // Only rows that start with 1 to 9 and the "meer" row hold runs: with 6 runs, "1" with 4 and
    // "meer" with 2 add up. Rows such as "exact2" stay out of the sum.
    if ((woord[0] >= '1' && woord[0] <= '9') || woord == "meer") {
      som += std::stol(regel.substr(tab + 1));
    }
    if (woord == "exact2") exact = true;
  }
  fuzz::require(som == runs, "every run counted once", printed);
  fuzz::require(exact, "the exact chances close the answer", printed);
  return 0;
}
