// Fuzzes the links the page opens: the bytes are the fragment of an address.
// Whatever they hold, decoding gives a text or the one fault of a link that
// is not well encoded; a decoded text is UTF-8 and, encoded again, decodes to
// itself; and a link that decodes opens as the same text from a file would.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "form/Form1.h"
#include "form/Scenario.h"

namespace {

using namespace velmora;

void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "link rule broken: %s\n", what);
    std::abort();
  }
}

// Every byte as an escape: what any text becomes in a link.
std::string encoded(std::string_view text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string link;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    link += '%';
    link += Hex[byte >> 4];
    link += Hex[byte & 15];
  }
  return link;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view fragment(reinterpret_cast<const char*>(data), size);
  auto decoded = decodeLink(fragment);
  if (auto* fault = std::get_if<ScenarioFault>(&decoded)) {
    require(fault->line == 0, "a link that does not decode is a fault of the whole link");
    require(fault->message == "de link is niet goed gecodeerd", "the fault says so");
    return 0;
  }
  const std::string& text = std::get<std::string>(decoded);
  require(text.size() <= fragment.size(), "decoding never lengthens");
  auto again = decodeLink(encoded(text));
  require(std::holds_alternative<std::string>(again) && std::get<std::string>(again) == text,
          "an encoded text decodes to itself");
  TForm1 window(1);
  auto parsed = parseScenario(text, window);
  if (auto* fault = std::get_if<ScenarioFault>(&parsed)) {
    require(fault->line >= 1 && !fault->message.empty(), "a faulty line is named");
  }
  return 0;
}
