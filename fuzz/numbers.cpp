// Fuzzes the number texts: reading integers and reals, showing them,
// PuntNaarKomma and Afronden. Besides crashes and undefined behaviour it checks
// the readers against plain reference readings of the same rules, the shape of
// every real shown, and that what is shown reads back as what was meant.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"

namespace {

using namespace velmora;

void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
  }
}

// True for an empty text, so a caller that needs at least one digit must test for that itself.
bool allOf(std::string_view s, bool (*pred)(char)) {
  for (char c : s)
    if (!pred(c)) return false;
  return true;
}
// Compares plain characters, so neither the locale nor a negative char matters, as it would with
// std::isdigit.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The integer rule read the plain way: spaces, a sign, then decimal digits in
// the signed 32-bit range, or up to eight significant hex digits after "$",
// "x", "X", "0x" or "0X" taken as a 32-bit pattern.
std::optional<std::int32_t> referenceInteger(std::string_view text) {
  // A text of spaces only finds npos; the minimum then removes it all, and the empty rest is
  // refused below.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  std::string_view digits = text;
  int base = 10;
  // The sign has been taken off already, so "-$10" is -16, while "$-10" fails on its second sign.
  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.starts_with(prefix)) {
      digits = text.substr(prefix.size());
      base = 16;
      break;
    }
  }
  if (digits.empty() || !allOf(digits, base == 16 ? isHexDigit : isDigit)) return std::nullopt;
  // Leading zeros do not count towards the length limit, but the last digit stays, so "000"
  // becomes "0".
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  // After this limit the value fits 64 bits with room to spare, so the result of from_chars needs
  // no check.
  if (digits.size() > (base == 16 ? 8u : 10u)) return std::nullopt;
  std::uint64_t magnitude = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  if (base == 16) {
    const auto pattern = static_cast<std::uint32_t>(magnitude);
    // Negating the unsigned pattern wraps instead of overflowing: "$FFFFFFFF" is -1, "-$FFFFFFFF"
    // is 1 and "-$80000000" stays INT32_MIN.
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
  }
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// The real rule read the plain way: the grammar checked by hand, the value by
// the C library with the comma turned into its dot.
std::optional<long double> referenceReal(std::string_view text) {
  const auto begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return std::nullopt;
  // Spaces at the end are dropped here, while the integer rule refuses them.
  text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
  std::string plain(text);
  std::size_t i = 0;
  if (i < plain.size() && (plain[i] == '+' || plain[i] == '-')) ++i;
  int digits = 0, commas = 0;
  // A dot in the text ends this loop and fails the length test below, so "1,5" is read and "1.5"
  // is not. Digits on one side of the comma are enough: "1," and ",5" pass, a lone "," does not.
  for (; i < plain.size() && (isDigit(plain[i]) || plain[i] == ','); ++i) {
    if (plain[i] == ',') {
      ++commas;
      plain[i] = '.';
    } else {
      ++digits;
    }
  }
  if (digits == 0 || commas > 1) return std::nullopt;
  if (i < plain.size() && (plain[i] == 'e' || plain[i] == 'E')) {
    ++i;
    if (i < plain.size() && (plain[i] == '+' || plain[i] == '-')) ++i;
    const std::size_t exponentDigits = i;
    while (i < plain.size() && isDigit(plain[i])) ++i;
    // strtold would read "1E" as 1 and leave the E, so the missing exponent has to be refused
    // here.
    if (i == exponentDigits) return std::nullopt;
  }
  if (i != plain.size()) return std::nullopt;
  // By now the whole text is known to be a plain decimal, so strtold meets no "nan", hex form or
  // embedded NUL. It expects the dot of the "C" locale, in which a program starts.
  return std::strtold(plain.c_str(), nullptr);
}

void checkIntegerText(std::string_view text) {
  const auto value = parseInteger(text);
  // Compares the optionals themselves, so a text that only one of the two readers accepts fails as
  // well.
  require(value == referenceInteger(text), "integer read as the rule says");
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
  const auto value = parseReal(text);
  const auto reference = referenceReal(text);
  require(value.has_value() == reference.has_value(), "a real parses where the rule says");
  if (value) {
    // Exact equality is enough, since the grammar has no way to write NaN and two infinities
    // compare equal.
    require(*value == *reference, "a real reads as the nearest extended value");
    try {
      (void)real::store(*value);
      // The largest double, about 1.797e308, lies between the two bounds, and from 1.7e308 to
      // 1.8e308 either outcome is accepted. 1E308 must be stored and 1E400 must overflow.
      require(std::fabs(*value) <= 1.8e308L, "a real beyond a double is not stored");
    } catch (const HandlerError& e) {
      require(std::string(e.what()) == Overloop, "a parsed real only overflows when stored");
      require(std::fabs(*value) > 1.7e308L, "only a real beyond a double overflows");
    }
  }
  const std::string komma = PuntNaarKomma(text);
  require(komma.size() == text.size(), "PuntNaarKomma keeps the length");
  for (std::size_t i = 0; i < text.size(); ++i) {
    // In "9.000" the dot is at index 1 and becomes a comma; in "1234567.5" it is at index 7 and
    // stays.
    const char expected = (i < 6 && text[i] == '.') ? ',' : text[i];
    require(komma[i] == expected, "PuntNaarKomma changes only dots among the first six");
  }
}

// Real to text: at most 15 significant digits, no trailing zeros; fixed from
// 0.0001 up to 15 digits before the comma, scientific otherwise.
void checkShape(const std::string& shown) {
  std::string_view s = shown;
  if (s.starts_with('-')) s.remove_prefix(1);
  if (s == "0") return;
  const auto e = s.find('E');
  const std::string_view mantissa = s.substr(0, e);
  const auto komma = mantissa.find(',');
  const std::string_view whole = mantissa.substr(0, komma);
  const std::string_view fraction =
      komma == std::string_view::npos ? std::string_view{} : mantissa.substr(komma + 1);
  require(!whole.empty() && allOf(whole, isDigit) && allOf(fraction, isDigit), "digits");
  require(komma == std::string_view::npos || (!fraction.empty() && !fraction.ends_with('0')),
          "no trailing zeros after the comma");
  if (e != std::string_view::npos) {
    std::string_view exponent = s.substr(e + 1);
    if (exponent.starts_with('-')) exponent.remove_prefix(1);
    require(whole.size() == 1 && whole != "0", "one digit before the comma in scientific form");
    require(!exponent.empty() && allOf(exponent, isDigit) && exponent[0] != '0',
            "exponent without sign or leading zeros");
    // `s` runs to the end of `shown`, so the NUL that atoi needs follows the exponent; a minus
    // sign is still included.
    const int power = std::atoi(s.substr(e + 1).data());
    // 1E14 has 15 digits and must be fixed, 1E15 has 16 and must be scientific; 0,0001 is the last
    // fixed value on the small side.
    require(power < -4 || power > 14, "scientific only outside the fixed range");
    require(1 + fraction.size() <= 15, "at most 15 significant digits");
    return;
  }
  require(whole.size() <= 15, "at most 15 digits before the comma");
  require(whole == "0" || whole[0] != '0', "no leading zeros");
  // Zeros after "0," are not significant: "0,00012" leaves "12". A digit other than zero surely
  // exists, because a plain "0" has returned above and a fraction may not end in zero.
  const std::string_view significant =
      whole == "0" ? fraction.substr(fraction.find_first_not_of('0')) : whole;
  require(whole != "0" || fraction.find_first_not_of('0') <= 3, "fixed only from 0.0001");
  require(significant.size() + (whole == "0" ? 0 : fraction.size()) <= 15,
          "at most 15 significant digits");
}

// A finite real shown as text reads back as the real rounded to 15
// significant digits; reading back overflows only beyond the double range.
void checkRoundTrip(long double x) {
  if (!std::isfinite(x)) return;
  char fifteen[64];
  // One digit before the dot and 14 after it make the 15 that formatReal may show.
  std::snprintf(fifteen, sizeof fifteen, "%.14Le", x);
  const long double expected = std::strtold(fifteen, nullptr);

  const std::string shown = formatReal(x);
  checkShape(shown);
  const auto back = parseReal(shown);
  require(back.has_value(), "a shown real parses");
  require(*back == expected, "a shown real reads back rounded to 15 digits");
  bool overflow = false;
  try {
    (void)real::store(*back);
  } catch (const HandlerError&) {
    overflow = true;
  }
  // Judged on the rounded value, not on `x`: the largest double rounds up to 1.79769313486232e308,
  // which is beyond the double range, so storing its own text must overflow.
  require(overflow == std::isinf(static_cast<double>(expected)),
          "reading back overflows only beyond the double range");
}

void checkInteger(std::int32_t v) {
  const std::string shown = formatInteger(v);
  require(shown == std::to_string(v), "an integer shows as plain digits");
  require(parseInteger(shown) == v, "an integer reads back as itself");
}

void checkAfronden(double d, int decimalen) {
  try {
    const double r = Afronden(decimalen, d);
    const double step = std::pow(10.0, -decimalen);
    // Half a step is the most that rounding may move a value, 0.005 for two decimals; the term
    // with `d` leaves room for the inexactness of a double. A NaN result fails this comparison, so
    // NaN has to end in the catch.
    require(std::fabs(r - d) <= step / 2 + std::fabs(d) * 1e-15 + 1e-300, "Afronden stays close");
    // Rounding halves upwards would turn 2.5 into 3 but -2.5 into -2, and fail here.
    require(Afronden(decimalen, -static_cast<long double>(d)) == -r,
            "halves go away from zero on both sides");
  } catch (const HandlerError& e) {
    require(std::string(e.what()) == OngeldigeBewerking, "Afronden only fails on range");
    // The limit holds for the scaled value: with two decimals a refusal is accepted from 9.2e16
    // upwards, and for infinity too.
    require(std::isnan(d) || std::fabs(d) * std::pow(10.0, decimalen) >= 9.2e18,
            "Afronden fails only far out or on NaN");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkIntegerText(text);
  checkRealText(text);
  // Typed dots become commas first, so that "1.5", refused as it stands, also reaches the reader
  // as a number.
  checkRealText(PuntNaarKomma(text));
  if (size >= sizeof(std::int32_t)) {
    std::int32_t v;
    // Copied, since the bytes need not be aligned for the type; the numbers below are taken from
    // the same first bytes.
    std::memcpy(&v, data, sizeof v);
    checkInteger(v);
  }
  if (size >= sizeof(double)) {
    double d;
    std::memcpy(&d, data, sizeof d);
    checkRoundTrip(d);
    // The ninth byte chooses 0 to 4 decimals; an input of exactly eight bytes uses 2.
    checkAfronden(d, size > sizeof d ? data[sizeof d] % 5 : 2);
  }
  if (size >= 10) {
    // Ten bytes fill an 80-bit x86 extended value; starting from zero gives the remaining storage
    // bytes a fixed content.
    long double x = 0;
    std::memcpy(&x, data, 10);
    checkRoundTrip(x);
  }
  return 0;
}
