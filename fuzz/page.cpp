// Fuzzes the page's road in: the bytes are a link's fragment or a file the
// player opens on the page, through the window model the page calls. Whatever
// they hold, the page's verdict is the native reader's (a fault exactly when
// decoding, the size or a line faults), a box quotes no more than a short
// piece of any line, the window still answers a press afterwards, and "Nieuw"
// then gives the window as it opens.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "form/Form1.h"
#include "form/Scenario.h"
#include "web/WebWindow.h"

namespace {

using namespace velmora;

void require(bool ok, const char* what, std::string_view detail = {}) {
  if (!ok) {
    std::fprintf(stderr, "page rule broken: %s\n%.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
  }
}

// Whether the native reader refuses `text` as a scenario.
bool nativeFault(const std::string& text) {
  if (sizeFault(text.size())) return true;
  TForm1 window(1);
  return std::holds_alternative<ScenarioFault>(parseScenario(text, window));
}

// The press on "Simuleren" as the page sends it: the index of Button2 in
// form order.
int simulerenIndex() {
  TForm1 window(1);
  return static_cast<int>(window.indexOf(window.control("Button2")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool link = (data[0] & 1) != 0;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  web::WebWindow window;
  window.form();
  const std::string answer =
      link ? window.openLink(bytes) : window.openScenario(bytes, "f.velmora");
  const bool refused = answer.starts_with("{\"error\":");
  bool expected = false;
  if (link) {
    auto decoded = decodeLink(bytes);
    expected = std::holds_alternative<ScenarioFault>(decoded) ||
               nativeFault(std::get<std::string>(decoded));
  } else {
    expected = nativeFault(bytes);
  }
  require(refused == expected, "the page's verdict is the native reader's", answer);
  // A box quotes the first 40 characters of a name at most, each at most six
  // bytes as JSON, beside its fixed words and where the scenario came from.
  if (refused) require(answer.size() <= 600, "a box stays short", answer);
  static const int press = simulerenIndex();
  const std::string pressed = window.press(press);
  require(pressed.starts_with("{\"changes\":"), "the window still answers a press", pressed);
  // "Nieuw" gives the window as it opens, whatever the bytes left in it.
  static const std::string opening = web::WebWindow().scenarioText();
  const std::string anew = window.startAnew();
  require(anew.starts_with("{\"changes\":"), "Nieuw answers an update", anew);
  require(window.scenarioText() == opening, "Nieuw gives the opening window",
          window.scenarioText());
  return 0;
}
