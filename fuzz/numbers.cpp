// Fuzzes the number texts: reading integers and reals, showing them,
// PuntNaarKomma and Afronden. Besides crashes and undefined behaviour it checks
// that what is shown reads back as what was meant.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "input/Getallen.h"
#include "input/Reken.h"

namespace {

using namespace velmora;

void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
  }
}

void checkIntegerText(std::string_view text) {
  const auto value = parseInteger(text);
  if (value) require(parseInteger(formatInteger(*value)) == value, "integer reads back as itself");
  try {
    const std::int32_t strict = parseIntegerStrict(text);
    require(value && strict == *value, "strict read agrees with the lenient one");
  } catch (const HandlerError& e) {
    require(!value, "strict read fails only where the lenient one does");
    // what() ends at a NUL byte, so the message names the text up to it.
    const std::string_view named = text.substr(0, text.find('\0'));
    require(std::string(e.what()) == "'" + std::string(named) + "' is not a valid integer value",
            "strict read names the text");
  }
}

void checkRealText(std::string_view text) {
  if (const auto value = parseReal(text)) {
    try {
      (void)real::store(*value);
    } catch (const HandlerError& e) {
      require(std::string(e.what()) == Overloop, "a parsed real only overflows when stored");
    }
    (void)formatReal(*value);
  }
  const std::string komma = PuntNaarKomma(text);
  require(komma.size() == text.size(), "PuntNaarKomma keeps the length");
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char expected = (i < 6 && text[i] == '.') ? ',' : text[i];
    require(komma[i] == expected, "PuntNaarKomma changes only dots among the first six");
  }
  (void)parseReal(komma);
}

// A finite double shown as text reads back as the double rounded to 15
// significant digits.
void checkDoubleRoundTrip(double d) {
  if (!std::isfinite(d)) return;
  char fifteen[64];
  std::snprintf(fifteen, sizeof fifteen, "%.14Le", static_cast<long double>(d));
  const long double expected = std::strtold(fifteen, nullptr);

  const std::string shown = formatReal(d);
  const auto back = parseReal(shown);
  require(back.has_value(), "a shown real parses");
  require(*back == expected, "a shown real reads back rounded to 15 digits");
  bool overflow = false;
  try {
    (void)real::store(*back);
  } catch (const HandlerError&) {
    overflow = true;
  }
  require(overflow == std::isinf(static_cast<double>(expected)),
          "reading back overflows only beyond the double range");
}

void checkAfronden(double d, int decimalen) {
  try {
    const double r = Afronden(decimalen, d);
    const double step = std::pow(10.0, -decimalen);
    require(std::fabs(r - d) <= step / 2 + std::fabs(d) * 1e-15 + 1e-300, "Afronden stays close");
  } catch (const HandlerError& e) {
    require(std::string(e.what()) == OngeldigeBewerking, "Afronden only fails on range");
    require(std::isnan(d) || std::fabs(d) * std::pow(10.0, decimalen) >= 9.2e18,
            "Afronden fails only far out or on NaN");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkIntegerText(text);
  checkRealText(text);
  if (size >= sizeof(double)) {
    double d;
    std::memcpy(&d, data, sizeof d);
    checkDoubleRoundTrip(d);
    checkAfronden(d, size > sizeof d ? data[sizeof d] % 5 : 2);
  }
  if (size >= 10) {
    long double x = 0;
    std::memcpy(&x, data, 10);
    (void)formatReal(x);
  }
  return 0;
}
