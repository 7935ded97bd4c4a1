// Fuzzes the parts of a run as the page hands them back to its model: the
// bytes are the texts the workers wrote, joined by NUL, or anything else.
// Each text that reads as a part reads back the same once written again,
// and every merge answers (a result, the faulty part's box or the run's
// boxes) without breaking the window model.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "web/PartTexts.h"
#include "web/WebWindow.h"

namespace {

using namespace velmora;

void require(bool ok, const char* what, std::string_view detail = {}) {
  if (!ok) {
    std::fprintf(stderr, "parts rule broken: %s\n%.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
  }
}

bool sameError(const FirstError& a, const FirstError& b) {
  return a.task == b.task && a.step == b.step && a.error.has_value() == b.error.has_value() &&
         (!a.error || *a.error == *b.error);
}

void roundTrips(std::string_view text) {
  if (const auto part = web::chancesPartFromText(text, 50)) {
    const auto again = web::chancesPartFromText(web::chancesPartText(*part), 50);
    require(again && again->perClears == part->perClears && again->exact1 == part->exact1 &&
                again->exact2 == part->exact2 && sameError(again->error, part->error),
            "a chances part reads back as written", text);
  }
  if (const auto part = web::triesPartFromText(text)) {
    const auto again = web::triesPartFromText(web::triesPartText(*part));
    require(again && again->ended == part->ended && sameError(again->error, part->error),
            "a tries part reads back as written", text);
  }
  if (const auto part = web::bestPartFromText(text)) {
    const auto again = web::bestPartFromText(web::bestPartText(*part));
    require(again && again->index == part->index && again->score.clears == part->score.clears &&
                again->score.verlies == part->score.verlies &&
                again->score.plaats == part->score.plaats &&
                (again->score.aantalClears == part->score.aantalClears ||
                 (again->score.aantalClears != again->score.aantalClears &&
                  part->score.aantalClears != part->score.aantalClears)) &&
                sameError(again->error, part->error),
            "a best part reads back as written", text);
  }
}

bool answers(const std::string& json) {
  return json.starts_with("{\"") && json.ends_with("}");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view joined(reinterpret_cast<const char*>(data), size);
  for (const std::string_view text : web::splitParts(joined)) roundTrips(text);
  web::WebWindow window;
  require(answers(window.kansenMerge(40, "7", 50, joined)), "kansen's merge answers");
  CountSearch search;
  search.phase = CountSearch::Phase::Doubling;
  search.hi = 4;
  search.tries = 3;
  require(answers(window.nodigStep(3, 1, 90, 40, "7", search, joined)), "nodig's step answers");
  require(answers(window.verdedigingStep(1, 90, 40, "7", search, joined)),
          "verdediging's step answers");
  require(answers(window.besteMerge(3000, 60, 8, {Lichte, Ram, Speer}, joined)),
          "beste's merge answers");
  return 0;
}
