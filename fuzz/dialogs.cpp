// Fuzzes what the player types into the page's "Benodigde verdediging" and
// "Beste leger": the bytes are split at newlines into field texts and
// ticks, handed to the dialogs' models through the window model the page
// calls. A field faults exactly when its text is not a decimal number
// within the field's bounds, a fault leaves the field as it was, and every
// call answers with the dialog's view.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "form/BestArmyModel.h"
#include "form/DialogModel.h"
#include "form/FaceTexts.h"
#include "web/WebWindow.h"

namespace {

using namespace velmora;

void require(bool ok, const char* what, std::string_view detail = {}) {
  if (!ok) {
    std::fprintf(stderr, "dialog rule broken: %s\n%.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
  }
}

// Whether `text` is a decimal number from `low` to `high`, worked out
// apart from the model's reader.
bool holdsNumber(std::string_view text, int low, int high) {
  if (text.empty()) return false;
  std::size_t first = 0;
  while (first + 1 < text.size() && text[first] == '0') ++first;
  const std::string_view digits = text.substr(first);
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  if (digits.size() > 9) return false;
  const long value = std::strtol(std::string(digits).c_str(), nullptr, 10);
  return value >= low && value <= high;
}

std::string fieldValue(const std::string& view, std::string_view key) {
  const std::string marker = "\"" + std::string(key) + "\":{";
  const std::size_t at = view.find(marker);
  if (at == std::string::npos) return {};
  const std::size_t value = view.find("\"value\":", at);
  return view.substr(value + 8, view.find('}', value) - value - 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < size && parts.size() <= 8; ++i) {
    if (data[i] == '\n') {
      parts.emplace_back();
    } else {
      parts.back() += static_cast<char>(data[i]);
    }
  }
  parts.resize(8);
  web::WebWindow window;
  window.form();
  // The defender's fields, with Zekerheid when a percent is typed.
  const bool certain = !parts[1].empty();
  const std::string started = window.defenceStart(parts[0], certain, parts[1], parts[2], parts[3]);
  const bool fits = holdsNumber(parts[0], 1, MaxAnalysisClears) &&
                    (!certain || (holdsNumber(parts[1], 1, 100) &&
                                  holdsNumber(parts[2], 1, static_cast<int>(MaxAnalysisRuns)) &&
                                  seedFromText(parts[3])));
  require(started.starts_with(fits ? "{\"question\":" : "{\"fault\":"),
          "a field faults when it holds no number within its bounds", started);
  require(window.defenceEnd("cancelled", -1).starts_with("{\"view\":"), "the view answers");
  // The attacker's fields in turn, then a tick.
  const std::string_view fields[] = {"boerderij", "stap", "maxClears"};
  const NumberField* bounds[] = {&BestArmyModel::FarmField, &BestArmyModel::StepField,
                                 &BestArmyModel::MaxField};
  const std::string_view keys[] = {"farm", "step", "max"};
  for (int f = 0; f < 3; ++f) {
    const std::string before = fieldValue(window.bestDialog(), keys[f]);
    const std::string typed = window.bestType(std::string(fields[f]), parts[4 + f]);
    const bool number = holdsNumber(parts[4 + f], bounds[f]->low, bounds[f]->high);
    require(typed.starts_with("{\"fault\":\"\"") == number,
            "a field faults when it holds no number within its bounds", typed);
    if (!number) {
      require(fieldValue(typed, keys[f]) == before, "a fault leaves the field as it was", typed);
    }
  }
  const int unit = parts[7].empty() ? 0 : static_cast<unsigned char>(parts[7][0]) % 14;
  require(window.bestTick(unit, true).starts_with("{\"view\":"), "the view answers");
  require(window.bestStart().find("\"view\":") != std::string::npos, "the view answers");
  return 0;
}
