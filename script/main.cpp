// velmora-script [--help | --version | FILE]: the calculator's window without
// a screen, driven by a script of user actions from FILE or standard input.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "form/Form1.h"
#include "script/BinaryOutput.h"
#include "script/ScriptRunner.h"

namespace {

constexpr std::string_view Help =
    "usage: velmora-script [FILE]\n"
    "       velmora-script --help | --version\n"
    "\n"
    "Builds the Velmora Simulator+ window without a screen, runs a script of\n"
    "user actions against it, read from FILE or from standard input, and prints\n"
    "what the window shows. The commands and the control names are in\n"
    "velmora-script(1).\n"
    "\n"
    "A scenario saved by velmora (FILE.velmora) runs as it is and prints\n"
    "nothing: it only types and ticks. Add \"click Button2\" (Button1 with\n"
    "archers) and \"dump\" to a copy to see what the window shows.\n"
    "\n"
    "Exit status: 0 when every line ran (error boxes are printed as results);\n"
    "2 for a script fault (one line on standard error) or a FILE that cannot\n"
    "be read.\n";

}  // namespace

int main(int argc, char** argv) {
  velmora::platform::useBinaryStandardStreams();
  std::ios::sync_with_stdio(false);
  if (argc > 2) {
    std::cerr << "usage: velmora-script [--help | --version | FILE]\n";
    return 2;
  }
  // A file of either name is still read as ./--help.
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << Help;
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "velmora-script " VELMORA_VERSION "\n";
    return 0;
  }
  std::ifstream file;
  if (argc == 2) {
    std::error_code error;
    if (std::filesystem::is_directory(argv[1], error)) {
      std::cerr << "cannot read " << argv[1] << ": it is a directory\n";
      return 2;
    }
    file.open(argv[1], std::ios::binary);
    if (!file) {
      std::cerr << "cannot read " << argv[1] << '\n';
      return 2;
    }
  }
  velmora::TForm1 form;
  velmora::ScriptRunner runner(form, std::cout, std::cerr);
  // VELMORA_THREADS pins the threads of kansen, nodig, verdediging and beste
  // (for measuring how they scale); their output is the same for any number.
  if (const char* threads = std::getenv("VELMORA_THREADS")) {
    runner.setThreads(static_cast<unsigned>(std::strtoul(threads, nullptr, 10)));
  }
  return runner.run(argc == 2 ? static_cast<std::istream&>(file) : std::cin);
}
