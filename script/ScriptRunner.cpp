/*
 * Reads a script line by line, drives a window through its controls and prints the answers as
 * plain text. Each line is split at its first space into a command and its rest; runLine looks up
 * the control, acts on the window or prints from it. Two kinds of failure stay apart: a faulty
 * line throws ScriptFault, which run reports on the error stream before it stops with 2, while
 * errors the window hands back are printed among the answers and the script goes on. The four
 * analysis commands check their numbers first, then read the form and calculate inside
 * window_.dispatch, and print a result only when that returns no errors.
 */
#include "script/ScriptRunner.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "form/AnalysisInput.h"
#include "form/FaceTexts.h"
#include "numbers/NumberText.h"

namespace velmora {
namespace {

// A faulty line: the message without its "line N: " head.
struct ScriptFault {
  std::string message;
};

// A number of decimal digits (leading zeros allowed) from 0 to `max`.
std::optional<std::uint64_t> decimal(std::string_view text, std::uint64_t max) {
  // Without this test an empty word, such as two spaces in a row leave behind, would count as 0.
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before the multiplication, so value cannot wrap first. With max 100, "101" stops at
    // its last digit: value is 10 and (100 - 1) / 10 is 9.
    if (value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// The numbers of a line, separated by single spaces.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t space = text.find(' ');
    parts.push_back(text.substr(0, space));
    if (space == std::string_view::npos) return parts;
    text.remove_prefix(space + 1);
  }
}

// CLEARS, or CLEARS PERCENT RUNS SEED, as nodig and verdediging take them.
struct SearchNumbers {
  int clears = 1;
  // Empty in the short form; nodig and verdediging then take the luck typed in the form.
  std::optional<RunCertainty> certainty;
};

// One or four words, nothing between: "3" gives three clears without a certainty, "3 95 1000 7"
// adds 95 percent over 1000 runs with seed 7. Zero is refused for clears, percent and runs. An
// empty result means a malformed text, and the caller words the message.
std::optional<SearchNumbers> searchNumbers(std::string_view text) {
  const std::vector<std::string_view> parts = words(text);
  if (parts.size() != 1 && parts.size() != 4) return std::nullopt;
  const auto clears = decimal(parts[0], MaxAnalysisClears);
  if (!clears || *clears < 1) return std::nullopt;
  SearchNumbers numbers;
  numbers.clears = static_cast<int>(*clears);
  if (parts.size() == 4) {
    const auto percent = decimal(parts[1], 100);
    const auto runs = decimal(parts[2], MaxAnalysisRuns);
    const auto seed = seedFromText(parts[3]);
    if (!percent || *percent < 1 || !runs || *runs < 1 || !seed) return std::nullopt;
    numbers.certainty =
        RunCertainty{static_cast<int>(*percent), static_cast<std::uint32_t>(*runs), *seed};
  }
  return numbers;
}

// Joins through a string because std::string has no + for a string_view. The copy also lets a
// fault's message outlive the line its words point into.
std::string cat(std::string_view a, std::string_view b) {
  std::string s(a);
  s += b;
  return s;
}

}  // namespace

// The window and both streams are held by reference, so they must outlive the runner.
ScriptRunner::ScriptRunner(Window& window, std::ostream& out, std::ostream& err)
    : window_(window), out_(out), err_(err) {}

// Returns 0 at the end of the script and 2 at the first faulty line, leaving the lines after it
// unread. Blank lines and # lines count towards the number in the message. Exceptions other than
// ScriptFault pass through to the caller.
int ScriptRunner::run(std::istream& script) {
  std::string line;
  std::size_t number = 0;
  for (;;) {
    // Someone typing at the script waits for the answers to what they typed.
    if (script.rdbuf()->in_avail() <= 0) out_.flush();
    if (!std::getline(script, line)) break;
    ++number;
    // getline strips only the \n; a \r left by a Windows line end would become part of the last
    // name or number.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      runLine(line);
    } catch (const ScriptFault& fault) {
      // Pushes out the answers of the earlier lines before the message, so the two streams keep
      // their order when they share a terminal.
      out_.flush();
      err_ << "line " << number << ": " << fault.message << '\n';
      return 2;
    }
  }
  out_.flush();
  return 0;
}

Control& ScriptRunner::named(std::string_view name) {
  Control* control = window_.findControl(name);
  if (!control) throw ScriptFault{cat("unknown control ", name)};
  return *control;
}

// Guards the commands that suit one kind of control; an unknown name is reported by named before
// the kind is looked at.
Control& ScriptRunner::ofKind(std::string_view name, ControlKind kind) {
  Control& control = named(name);
  if (control.kind() != kind) {
    throw ScriptFault{cat(cat(name, " is "), kindNames(control.kind()).english)};
  }
  return control;
}

void ScriptRunner::runLine(std::string_view line) {
  if (line.empty() || line.front() == '#') return;
  const std::size_t space = line.find(' ');
  const std::string_view word = line.substr(0, space);
  const bool hasRest = space != std::string_view::npos;
  const std::string_view rest = hasRest ? line.substr(space + 1) : std::string_view{};

  // Even a single trailing space counts as text here, since hasRest only asks whether a space was
  // found.
  const auto takesNothing = [&] {
    if (hasRest) throw ScriptFault{cat("unexpected text after ", word)};
  };

  if (word == "set") {
    // Only the space after the name separates, so the text keeps its own spaces: "set X a  b"
    // types "a  b". Both "set X" and "set X " type an empty text.
    const std::size_t end = rest.find(' ');
    const std::string_view name = rest.substr(0, end);
    const std::string_view text =
        end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    report(window_.typeText(ofKind(name, ControlKind::Edit), text));
  } else if (word == "check" || word == "uncheck") {
    report(window_.check(ofKind(rest, ControlKind::CheckBox), word == "check"));
  } else if (word == "click") {
    report(window_.click(ofKind(rest, ControlKind::Button)));
  } else if (word == "enter") {
    report(window_.enter(named(rest)));
  } else if (word == "press") {
    report(window_.press(named(rest)));
  } else if (word == "tab") {
    takesNothing();
    report(window_.tab());
  } else if (word == "backtab") {
    takesNothing();
    report(window_.backtab());
  } else if (word == "focus") {
    takesNothing();
    out_ << window_.focus()->name() << '\n';
  } else if (word == "get") {
    printValue(named(rest));
    out_ << '\n';
  } else if (word == "state") {
    printState(named(rest));
  } else if (word == "grid") {
    printGrid(ofKind(rest, ControlKind::StringGrid));
  } else if (word == "dump") {
    takesNothing();
    // From here down a command also needs form() to be non-null; in another window these words
    // fall through to the unknown command fault.
    dump();
  } else if (word == "kansen" && form()) {
    kansen(rest);
  } else if (word == "nodig" && form()) {
    nodig(rest);
  } else if (word == "verdediging" && form()) {
    verdediging(rest);
  } else if (word == "beste" && form()) {
    beste(rest);
  } else {
    throw ScriptFault{cat("unknown command ", word)};
  }
}

// Null when the window is not a TForm1. runLine tests this before it calls an analysis, which is
// why those methods dereference it unchecked.
TForm1* ScriptRunner::form() {
  return dynamic_cast<TForm1*>(&window_);
}

void ScriptRunner::kansen(std::string_view rest) {
  const std::vector<std::string_view> parts = words(rest);
  // The count is tested in each line so that no missing part is indexed; a wrong count leaves all
  // three empty and ends in the one fault below.
  const auto runs = parts.size() == 3 ? decimal(parts[0], MaxAnalysisRuns) : std::nullopt;
  const auto seed = parts.size() == 3 ? seedFromText(parts[1]) : std::nullopt;
  const auto max = parts.size() == 3 ? decimal(parts[2], MaxAnalysisClears) : std::nullopt;
  if (!runs || *runs < 1 || !seed || !max || *max < 1) {
    throw ScriptFault{"kansen needs RUNS SEED MAX"};
  }
  const ChancesRequest request{static_cast<std::uint32_t>(*runs), *seed, static_cast<int>(*max)};
  RunControl control;
  control.threads = threads_;
  std::optional<ChancesResult> result;
  // The qualified name is needed because the member kansen hides the free function. result is
  // dereferenced below only after the error list proved empty, which is taken to mean that the
  // lambda ran to its end.
  const Errors errors =
      window_.dispatch([&] { result = velmora::kansen(analyseInput(*form()), request, control); });
  if (!errors.empty()) return report(errors);
  out_ << "kansen " << request.runs << ' ' << request.seed << ' ' << request.max << '\n';
  for (std::size_t k = 0; k < result->perClears.size(); ++k) {
    // Index 0 holds one clear, hence k + 1.
    out_ << k + 1 << '\t' << result->perClears[k] << '\n';
  }
  out_ << "meer\t" << result->meer << '\n';
  for (std::size_t q = 0; q < ChancesPercentiles.size(); ++q) {
    out_ << 'p' << ChancesPercentiles[q] << '\t';
    if (const auto p = result->percentiles[q]) {
      out_ << *p << '\n';
    } else {
      // An empty percentile lies beyond the counted range and prints as "> 20" when MAX is 20.
      out_ << "> " << request.max << '\n';
    }
  }
  out_ << "exact1\t" << result->exact1 << "/1000\n";
  out_ << "exact2\t" << result->exact2 << "/1000000\n";
}

void ScriptRunner::nodig(std::string_view rest) {
  const std::size_t end = rest.find(' ');
  const std::string_view name = rest.substr(0, end);
  // Called for its fault alone: a name the window lacks is reported as unknown, not as a control
  // that is no attacker count.
  named(name);
  const int unit = attackerUnit(name);
  if (unit == 0) throw ScriptFault{cat(name, " is not an attacker count")};

  const ScriptFault needs{"nodig needs NAME CLEARS [PERCENT RUNS SEED]"};
  if (end == std::string_view::npos) throw needs;
  const std::optional<SearchNumbers> numbers = searchNumbers(rest.substr(end + 1));
  if (!numbers) throw needs;
  ArmyNeededRequest request;
  request.unit = unit;
  request.clears = numbers->clears;
  request.certainty = numbers->certainty;
  RunControl control;
  control.threads = threads_;
  std::optional<ArmyNeededResult> result;
  const Errors errors = window_.dispatch([&] {
    const BattleInput input = analyseInput(*form());
    // The typed luck is read only in the short form; with a certainty given, a faulty luck field
    // cannot fail the command.
    if (!request.certainty) request.luck = typedLuckOrError(*form());
    result = velmora::nodig(input, request, control);
  });
  if (!errors.empty()) return report(errors);
  out_ << "nodig " << name << ' ';
  if (result->count) {
    out_ << *result->count << '\n';
  } else {
    out_ << "niet haalbaar\n";
  }
}

void ScriptRunner::verdediging(std::string_view rest) {
  // A bare "verdediging" arrives here with an empty rest, which gives one empty word and so the
  // fault below.
  const std::optional<SearchNumbers> numbers = searchNumbers(rest);
  if (!numbers) throw ScriptFault{"verdediging needs CLEARS [PERCENT RUNS SEED]"};
  DefenceNeededRequest request;
  request.clears = numbers->clears;
  request.certainty = numbers->certainty;
  RunControl control;
  control.threads = threads_;
  std::optional<DefenceNeededResult> result;
  const Errors errors = window_.dispatch([&] {
    // The build-up is read first, as "Troepen invullen" reads it.
    request.opbouw = typedBuildUp(*form());
    const BattleInput input = analyseInput(*form());
    if (!request.certainty) request.luck = typedLuckOrError(*form());
    result = velmora::verdediging(input, request, control);
  });
  if (!errors.empty()) return report(errors);
  out_ << "verdediging ";
  if (result->villages) {
    out_ << *result->villages << '\n';
  } else {
    out_ << "niet haalbaar\n";
  }
}

void ScriptRunner::beste(std::string_view rest) {
  const ScriptFault needs{"beste needs FARM STEP MAX NAME NAME [NAME [NAME]]"};
  const std::vector<std::string_view> parts = words(rest);
  // Three numbers and two to four names.
  if (parts.size() < 5 || parts.size() > 7) throw needs;
  const auto farm = decimal(parts[0], MaxBestArmyFarm);
  if (!farm || *farm < 1) throw needs;
  const auto step = decimal(parts[1], *farm);
  // The order matters: step is known to be at least 1 before it divides. FARM 1000 with STEP 300
  // is refused, as 100 would be left over.
  if (!step || *step < 1 || *farm % *step != 0) throw needs;
  const auto max = decimal(parts[2], MaxAnalysisClears);
  if (!max || *max < 1) throw needs;
  const std::vector<std::string_view> names(parts.begin() + 3, parts.end());
  BestArmyRequest request;
  request.farm = static_cast<std::int32_t>(*farm);
  request.step = static_cast<std::int32_t>(*step);
  request.max = static_cast<int>(*max);
  for (std::string_view name : names) {
    named(name);
    const int unit = attackerUnit(name);
    if (unit == 0) throw ScriptFault{cat(name, " is not an attacker count")};
    // Pushed in the order of names; the printing below pairs counts with names by position.
    request.units.push_back(unit);
  }
  // Compares each name with those after it, so a unit named twice is refused.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (std::find(names.begin() + static_cast<std::ptrdiff_t>(i) + 1, names.end(), names[i]) !=
        names.end()) {
      throw needs;
    }
  }
  // Counted before the dispatch, so a search that is too large is turned down before any work
  // starts. The message spells out its figure and must be kept in step with MaxBestArmies.
  if (bestArmyCount(request.farm / request.step, static_cast<int>(names.size())) > MaxBestArmies) {
    throw ScriptFault{"beste has more than 1000000 armies"};
  }
  RunControl control;
  control.threads = threads_;
  std::optional<BestArmyResult> result;
  const Errors errors = window_.dispatch([&] {
    const BattleInput input = analyseInput(*form());
    request.luck = typedLuckOrError(*form());
    result = velmora::beste(input, request, control);
  });
  if (!errors.empty()) return report(errors);
  if (!result->army) {
    out_ << "beste niet haalbaar\n";
    return;
  }
  out_ << "beste " << request.farm << ' ' << request.step << ' ' << request.max << '\n';
  for (std::size_t u = 0; u < names.size(); ++u) {
    out_ << names[u] << '\t' << result->army->counts[u] << '\n';
  }
  out_ << "clears\t" << formatReal(result->army->score.aantalClears) << '\n';
}

// Prints to the normal output, one line per error, and nothing for an empty list, so a command
// that succeeds stays silent.
void ScriptRunner::report(const Errors& errors) {
  for (const ErrorMessage& error : errors) out_ << "error: " << error.text << '\n';
}

// What `get` prints, without the line end.
void ScriptRunner::printValue(const Control& control) {
  switch (control.kind()) {
    case ControlKind::CheckBox:
      out_ << (control.checked() ? '1' : '0');
      break;
    case ControlKind::StringGrid:
      out_ << "rows=" << control.grid()->rowCount();
      break;
    case ControlKind::Memo: {
      const auto& lines = control.lines();
      for (std::size_t i = 0; i < lines.size(); ++i) {
        // A backslash and an n, not a line break: a memo of several lines still fills one output
        // line, which get and dump rely on.
        if (i > 0) out_ << "\\n";
        out_ << lines[i];
      }
      break;
    }
    default:
      out_ << control.text();
  }
}

void ScriptRunner::printState(const Control& control) {
  out_ << control.name() << ' ' << control.visible() << ' ' << control.enabled() << ' '
       << control.left() << ' ' << control.top() << ' ' << control.width() << ' '
       << control.height() << '\n';
}

void ScriptRunner::printGrid(const Control& control) {
  const StringGrid& grid = *control.grid();
  out_ << "rows " << grid.rowCount() << " cols " << grid.colCount() << '\n';
  for (int row = 0; row < grid.rowCount(); ++row) {
    for (int col = 0; col < grid.colCount(); ++col) {
      if (col > 0) out_.put('\t');
      // The cell takes its column first, although the loops run row by row.
      const std::string_view cell = grid.cell(col, row);
      out_.write(cell.data(), static_cast<std::streamsize>(cell.size()));
    }
    out_.put('\n');
  }
}

void ScriptRunner::dump() {
  // Sorts pointers, so the window's own order of controls is untouched and the output does not
  // depend on it. Controls without a name are left out.
  std::vector<const Control*> controls;
  for (std::size_t i = 0; i < window_.controlCount(); ++i) {
    const Control& c = window_.controlAt(i);
    if (!c.name().empty()) controls.push_back(&c);
  }
  std::sort(controls.begin(), controls.end(),
            [](const Control* a, const Control* b) { return a->name() < b->name(); });
  for (const Control* c : controls) {
    out_ << c->name() << '\t' << c->visible() << '\t' << c->enabled() << '\t' << c->left() << '\t'
         << c->top() << '\t' << c->width() << '\t' << c->height() << '\t';
    printValue(*c);
    out_ << '\n';
  }
}

}  // namespace velmora
