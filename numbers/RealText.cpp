// Real texts: read with the decimal comma into the correctly rounded extended
// value, shown with 15 significant digits. The user's locale never takes part:
// the conversions run in the "C" locale or in std::to_chars.
#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "numbers/NumberText.h"

namespace velmora {

namespace {

// The significant digits of a real text: value = 0.digits x 10^exponent,
// the first digit not 0. Digits beyond the kept ones only leave a mark, so a
// megabyte of digits costs no more than the kept ones.
struct Decimaal {
  bool negatief = false;
  std::string cijfers;
  bool restNietNul = false;
  std::int64_t exponent = 0;
};

// More digits than any extended value or halfway point between two of them
// has (about 11500); a non-zero tail beyond them rounds like a final "1".
constexpr std::size_t BewaardeCijfers = 12000;

// Decimal exponents beyond which every text overflows or underflows the
// extended range (about 1.19E4932 and 3.6E-4951), with room to spare.
constexpr std::int64_t ExponentBoven = 4940;
constexpr std::int64_t ExponentOnder = -4960;

// The exponent text stops growing here: far beyond both bounds, and small
// enough that adding the digit position never overflows.
constexpr std::int64_t ExponentPlafond = std::int64_t{1} << 50;

constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

class Lezer {
 public:
  explicit Lezer(std::string_view tekst) : tekst_(tekst) {}

  void leesTeken(Decimaal& d) {
    if (!klaar() && (tekst_[pos_] == '+' || tekst_[pos_] == '-'))
      d.negatief = tekst_[pos_++] == '-';
  }

  // Digits with at most one comma, at least one digit in all.
  bool leesMantisse(Decimaal& d) {
    bool cijferGezien = false;
    bool kommaGezien = false;
    for (; !klaar(); ++pos_) {
      const char c = tekst_[pos_];
      if (c == ',' && !kommaGezien) {
        kommaGezien = true;
      } else if (isDigit(c)) {
        cijferGezien = true;
        voegToe(d, c, kommaGezien);
      } else {
        break;
      }
    }
    return cijferGezien;
  }

  // "E" or "e", an optional sign and at least one digit; or nothing.
  bool leesExponent(Decimaal& d) {
    if (klaar() || (tekst_[pos_] != 'E' && tekst_[pos_] != 'e')) return true;
    ++pos_;
    bool negatief = false;
    if (!klaar() && (tekst_[pos_] == '+' || tekst_[pos_] == '-')) negatief = tekst_[pos_++] == '-';
    std::int64_t waarde = 0;
    const std::size_t begin = pos_;
    for (; !klaar() && isDigit(tekst_[pos_]); ++pos_)
      if (waarde < ExponentPlafond) waarde = waarde * 10 + (tekst_[pos_] - '0');
    d.exponent += negatief ? -waarde : waarde;
    return pos_ > begin;
  }

  bool klaar() const { return pos_ == tekst_.size(); }

 private:
  static void voegToe(Decimaal& d, char c, bool naKomma) {
    if (d.cijfers.empty() && c == '0') {
      if (naKomma) --d.exponent;
      return;
    }
    if (!naKomma) ++d.exponent;
    if (d.cijfers.size() < BewaardeCijfers)
      d.cijfers.push_back(c);
    else if (c != '0')
      d.restNietNul = true;
  }

  std::string_view tekst_;
  std::size_t pos_ = 0;
};

std::string_view zonderSpaties(std::string_view tekst) {
  const auto begin = tekst.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return tekst.substr(begin, tekst.find_last_not_of(' ') - begin + 1);
}

std::optional<Decimaal> leesDecimaal(std::string_view tekst) {
  Decimaal d;
  Lezer lezer(zonderSpaties(tekst));
  lezer.leesTeken(d);
  if (lezer.leesMantisse(d) && lezer.leesExponent(d) && lezer.klaar()) return d;
  return std::nullopt;
}

locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// Up to 19 digits form a whole number that an extended value holds exactly,
// and so do the powers of ten up to 10^27 (5^27 < 2^64): one multiplication or
// division of the two is then the correctly rounded value itself, without the
// general conversion. Typed morale, luck and world speed all take this road.
std::optional<long double> kortGetal(const Decimaal& d) {
  const auto aantal = static_cast<std::int64_t>(d.cijfers.size());
  if (d.restNietNul || aantal > 19) return std::nullopt;
  const std::int64_t macht = d.exponent - aantal;  // value = digits x 10^macht
  if (macht < -27 || macht > 27) return std::nullopt;
  std::uint64_t geheel = 0;
  for (const char c : d.cijfers) geheel = geheel * 10 + static_cast<std::uint64_t>(c - '0');
  long double tien = 1.0L;
  for (std::int64_t k = 0; k < (macht < 0 ? -macht : macht); ++k) tien *= 10.0L;
  const long double waarde =
      macht < 0 ? static_cast<long double>(geheel) / tien : static_cast<long double>(geheel) * tien;
  return d.negatief ? -waarde : waarde;
}

long double naarExtended(const Decimaal& d) {
  const long double teken = d.negatief ? -1.0L : 1.0L;
  if (d.cijfers.empty() || d.exponent < ExponentOnder) return teken * 0.0L;
  if (d.exponent > ExponentBoven) return teken * std::numeric_limits<long double>::infinity();
  if (const auto kort = kortGetal(d)) return *kort;
  std::string c = d.negatief ? "-0." : "0.";
  c += d.cijfers;
  if (d.restNietNul) c += '1';
  c += 'e';
  c += formatInteger(d.exponent);
  return ::strtold_l(c.c_str(), nullptr, cLocale());
}

// The digits and decimal exponent of a finite, non-zero value rounded to 15
// significant digits, trailing zeros dropped: 1234.5 gives "12345" and 3.
struct Afgerond {
  bool negatief = false;
  char cijfers[15] = {};
  int aantal = 0;
  int exponent = 0;
};

// Most values shown come from doubles: their exact value is the same, and the
// double conversion is several times faster than the extended one.
std::to_chars_result wetenschappelijk15(char* begin, char* end, long double waarde) {
  constexpr auto vorm = std::chars_format::scientific;
  const auto d = static_cast<double>(waarde);
  if (static_cast<long double>(d) == waarde) return std::to_chars(begin, end, d, vorm, 14);
  return std::to_chars(begin, end, waarde, vorm, 14);
}

Afgerond rondAf15(long double waarde) {
  char buffer[32];  // "-d.ddddddddddddddde+dddd"
  const char* const einde = wetenschappelijk15(buffer, buffer + sizeof buffer, waarde).ptr;
  Afgerond a;
  const char* p = buffer;
  a.negatief = *p == '-';
  if (a.negatief) ++p;
  for (; *p != 'e'; ++p)
    if (*p != '.') a.cijfers[a.aantal++] = *p;
  while (a.cijfers[a.aantal - 1] == '0') --a.aantal;
  ++p;
  if (*p == '+') ++p;
  std::from_chars(p, einde, a.exponent);
  return a;
}

// Fixed notation: the digits around the comma, zeros where the digits do not
// reach it.
void vast(std::string& s, const Afgerond& a) {
  const char* const cijfers = a.cijfers;
  if (a.exponent < 0) {
    s += "0,";
    s.append(static_cast<std::size_t>(-a.exponent - 1), '0');
    s.append(cijfers, cijfers + a.aantal);
    return;
  }
  const int geheel = a.exponent + 1;
  s.append(cijfers, cijfers + std::min(geheel, a.aantal));
  if (geheel >= a.aantal) {
    s.append(static_cast<std::size_t>(geheel - a.aantal), '0');
    return;
  }
  s += ',';
  s.append(cijfers + geheel, cijfers + a.aantal);
}

void wetenschappelijk(std::string& s, const Afgerond& a) {
  s += a.cijfers[0];
  if (a.aantal > 1) {
    s += ',';
    s.append(a.cijfers + 1, a.cijfers + a.aantal);
  }
  s += 'E';
  char exponent[8];
  s.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, a.exponent).ptr);
}

// Most reals shown have a few decimals at most: a luck of -3.5, a factor of
// 85.71, days of 0.57. Such a value lies within 2^-52 of its relative size
// from the decimal n / 10^4, while its 15-digit rounding may move it by no
// less than 5 * 10^-16 of its size (half a unit in the 15th digit): the
// 15-digit text of the value is then the decimal itself, and fixed notation
// holds it, since it lies between 0.0001 and 10^11. Gives false, writing
// nothing, for any other value.
bool vierDecimalen(std::string& s, long double waarde) {
  constexpr long double Schaal = 10000.0L;
  const long double geschaald = std::fabs(waarde) * Schaal;
  if (!(geschaald < 1e15L)) return false;
  const long double n = ::rintl(geschaald);
  if (n == 0.0L || std::fabs(geschaald - n) > geschaald * 0x1p-52L) return false;

  char cijfers[24];
  char* einde = std::to_chars(cijfers, cijfers + sizeof cijfers, ::llrintl(n)).ptr;
  const std::size_t aantal = static_cast<std::size_t>(einde - cijfers);
  if (waarde < 0) s += '-';
  if (aantal <= 4) {
    s += "0,";
    s.append(4 - aantal, '0');
    s.append(cijfers, einde);
  } else {
    s.append(cijfers, einde - 4);
    s += ',';
    s.append(einde - 4, einde);
  }
  while (s.back() == '0') s.pop_back();
  if (s.back() == ',') s.pop_back();
  return true;
}

}  // namespace

std::optional<long double> parseReal(std::string_view text) {
  const auto decimaal = leesDecimaal(text);
  if (!decimaal) return std::nullopt;
  return naarExtended(*decimaal);
}

// NaN and infinity never reach the window, since every real is checked before
// it is stored; should one slip through, it shows as a word, not as digits.
std::string formatReal(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0.0L) return "0";
  std::string kort;
  if (vierDecimalen(kort, value)) return kort;
  const Afgerond a = rondAf15(value);
  std::string tekst;
  if (a.negatief) tekst += '-';
  // Fixed from 0.0001 up to 15 digits before the comma, judged after rounding.
  if (a.exponent >= -4 && a.exponent <= 14)
    vast(tekst, a);
  else
    wetenschappelijk(tekst, a);
  return tekst;
}

}  // namespace velmora
