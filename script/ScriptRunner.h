// Runs a window script: user actions line by line against a window, printing
// what the window shows. velmora-script is a thin shell around this class;
// tests drive it in-process.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string_view>

#include "window/Window.h"

namespace velmora {
class TForm1;
}

namespace velmora {

class ScriptRunner {
 public:
  ScriptRunner(Window& window, std::ostream& out, std::ostream& err);

  // Runs every line of the script. Returns 0, or 2 after a script fault (an
  // unknown command or control, a control of the wrong kind, text after a
  // command that takes none): its one-line message goes to err and nothing
  // after the faulty line runs.
  int run(std::istream& script);

  // The threads of `kansen`, `nodig`, `verdediging` and `beste`; 0 (the
  // default) is one per hardware thread. Their output is the same for any
  // number.
  void setThreads(unsigned threads) { threads_ = threads; }

 private:
  void runLine(std::string_view line);
  TForm1* form();  // the analysis commands need the calculator's own window
  Control& named(std::string_view name);
  Control& ofKind(std::string_view name, ControlKind kind);
  void report(const Errors& errors);
  void printValue(const Control& control);
  void printGrid(const Control& control);
  void printState(const Control& control);
  void dump();
  void kansen(std::string_view rest);
  void nodig(std::string_view rest);
  void verdediging(std::string_view rest);
  void beste(std::string_view rest);

  Window& window_;
  std::ostream& out_;
  std::ostream& err_;
  unsigned threads_ = 0;
};

}  // namespace velmora
