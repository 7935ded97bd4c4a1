// velmora-script [FILE]: the calculator's window without a screen, driven by
// a script of user actions from FILE or standard input.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "form/Form1.h"
#include "script/BinaryOutput.h"
#include "script/ScriptRunner.h"

int main(int argc, char** argv) {
  velmora::platform::useBinaryStandardStreams();
  std::ios::sync_with_stdio(false);
  if (argc > 2) {
    std::cerr << "usage: velmora-script [FILE]\n";
    return 2;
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
  // VELMORA_THREADS pins the threads of kansen and nodig (for measuring how
  // they scale); their output is the same for any number.
  if (const char* threads = std::getenv("VELMORA_THREADS")) {
    runner.setThreads(static_cast<unsigned>(std::strtoul(threads, nullptr, 10)));
  }
  return runner.run(argc == 2 ? static_cast<std::istream&>(file) : std::cin);
}
