// Real texts: read with the decimal comma into the correctly rounded extended
// value, shown with 15 significant digits. The user's locale never takes part:
// long texts are converted exactly with big integers, shown values go through
// std::to_chars or the same big integers.
#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "numbers/NumberText.h"
#include "numbers/PlatformCharconv.h"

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

constexpr bool isDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

class Reader {
 public:
  explicit Reader(std::string_view tekst) : tekst_(tekst) {}

  void leesTeken(Decimaal& d) {
    if (!klaar() && (tekst_[pos_] == '+' || tekst_[pos_] == '-'))
      d.negatief = tekst_[pos_++] == '-';
  }

  // Digits with at most one comma, at least one digit in all.
  bool readMantissa(Decimaal& d) {
    bool cijferGezien = false;
    bool kommaGezien = false;
    for (; !klaar(); ++pos_) {
      const char c = tekst_[pos_];
      if (c == ',' && !kommaGezien) {
        kommaGezien = true;
      } else if (isDecimalDigit(c)) {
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
    for (; !klaar() && isDecimalDigit(tekst_[pos_]); ++pos_)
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
  Reader lezer(zonderSpaties(tekst));
  lezer.leesTeken(d);
  if (lezer.readMantissa(d) && lezer.leesExponent(d) && lezer.klaar()) return d;
  return std::nullopt;
}

// Up to 19 digits form a whole number that an extended value holds exactly,
// and so do the powers of ten up to 10^27 (5^27 < 2^64): one multiplication or
// division of the two is then the correctly rounded value itself, without the
// general conversion. Typed morale, luck and world speed all take this road.
std::optional<Extended> kortGetal(const Decimaal& d) {
  const auto aantal = static_cast<std::int64_t>(d.cijfers.size());
  if (d.restNietNul || aantal > 19) return std::nullopt;
  const std::int64_t macht = d.exponent - aantal;  // value = digits x 10^macht
  if (macht < -27 || macht > 27) return std::nullopt;
  std::uint64_t geheel = 0;
  for (const char c : d.cijfers) geheel = geheel * 10 + static_cast<std::uint64_t>(c - '0');
  Extended tien = 1;
  for (std::int64_t k = 0; k < (macht < 0 ? -macht : macht); ++k) tien *= 10;
  const Extended waarde =
      macht < 0 ? static_cast<Extended>(geheel) / tien : static_cast<Extended>(geheel) * tien;
  return d.negatief ? -waarde : waarde;
}

using BigInt = boost::multiprecision::cpp_int;

std::int64_t bitLength(const BigInt& n) {
  return n == 0 ? 0 : static_cast<std::int64_t>(boost::multiprecision::msb(n)) + 1;
}

// The last bit of the smallest subnormal extended value weighs 2^-16445; the
// largest finite value is below 2^16384.
constexpr std::int64_t LaagsteBit = -16445;
constexpr std::int64_t HoogsteExponent = 16384;

// digits x 10^macht rounded to the nearest extended value, halves to even:
// the quotient of two big integers, cut to 64 bits (fewer among the
// subnormals) and rounded on its exact remainder.
Extended exactAfgerond(const Decimaal& d) {
  BigInt teller;
  for (const char c : d.cijfers) teller = teller * 10 + (c - '0');
  auto aantal = static_cast<std::int64_t>(d.cijfers.size());
  if (d.restNietNul) {
    teller = teller * 10 + 1;
    ++aantal;
  }
  const std::int64_t macht = d.exponent - aantal;
  BigInt noemer = 1;
  if (macht >= 0)
    teller *= boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(macht));
  else
    noemer = boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(-macht));
  // The value lies in [2^(t-1), 2^(t+1)); its last kept bit weighs 2^laag.
  const std::int64_t t = bitLength(teller) - bitLength(noemer);
  std::int64_t laag = std::max(t - 65, LaagsteBit);
  if (laag < 0)
    teller <<= static_cast<unsigned>(-laag);
  else
    noemer <<= static_cast<unsigned>(laag);
  BigInt q = teller / noemer;
  const BigInt rest = teller % noemer;
  bool omhoog = false;
  const std::int64_t teVeel = bitLength(q) - 64;
  if (teVeel > 0) {
    const BigInt laagDeel = q & ((BigInt(1) << static_cast<unsigned>(teVeel)) - 1);
    const BigInt half = BigInt(1) << static_cast<unsigned>(teVeel - 1);
    q >>= static_cast<unsigned>(teVeel);
    laag += teVeel;
    omhoog = laagDeel > half || (laagDeel == half && (rest != 0 || bit_test(q, 0)));
  } else {
    const BigInt dubbel = rest * 2;
    omhoog = dubbel > noemer || (dubbel == noemer && bit_test(q, 0));
  }
  if (omhoog) ++q;
  if (bitLength(q) > 64) {
    q >>= 1;
    ++laag;
  }
  const Extended teken = d.negatief ? -1 : 1;
  if (laag + bitLength(q) > HoogsteExponent) return teken * ext::infinity();
  return teken * ext::fromParts(q.convert_to<std::uint64_t>(), static_cast<int>(laag));
}

Extended naarExtended(const Decimaal& d) {
  const Extended teken = d.negatief ? -1 : 1;
  if (d.cijfers.empty() || d.exponent < ExponentOnder) return teken * 0;
  if (d.exponent > ExponentBoven) return teken * ext::infinity();
  if (const auto kort = kortGetal(d)) return *kort;
  return exactAfgerond(d);
}

// The digits and decimal exponent of a finite, non-zero value rounded to 15
// significant digits, trailing zeros dropped: 1234.5 gives "12345" and 3.
struct Afgerond {
  bool negatief = false;
  char cijfers[15] = {};
  int aantal = 0;
  int exponent = 0;
};

// The 15 significant digits of a value that no double holds, rounded with
// halves to even on its exact decimal expansion: mantissa x 2^e is
// mantissa x 5^-e / 10^-e.
// The decimal digits of n > 0, nineteen at a time.
std::string decimaleTekst(BigInt n) {
  const BigInt blok(10'000'000'000'000'000'000ull);
  std::vector<std::uint64_t> blokken;
  while (n > 0) {
    BigInt rest;
    divide_qr(n, blok, n, rest);
    blokken.push_back(rest.convert_to<std::uint64_t>());
  }
  std::string tekst;
  char buffer[20];
  for (auto i = blokken.rbegin(); i != blokken.rend(); ++i) {
    char* const einde = std::to_chars(buffer, buffer + sizeof buffer, *i).ptr;
    if (i != blokken.rbegin()) tekst.append(19 - static_cast<std::size_t>(einde - buffer), '0');
    tekst.append(buffer, static_cast<std::size_t>(einde - buffer));
  }
  return tekst;
}

[[maybe_unused]] std::string exacteCijfers(Extended waarde, int& exponent) {
  const ext::Parts p = ext::toParts(waarde);
  BigInt n = p.mantissa;
  int komma = 0;  // value = n x 10^komma
  if (p.exponent >= 0)
    n <<= static_cast<unsigned>(p.exponent);
  else {
    n *= boost::multiprecision::pow(BigInt(5), static_cast<unsigned>(-p.exponent));
    komma = p.exponent;
  }
  std::string cijfers = decimaleTekst(n);
  exponent = komma + static_cast<int>(cijfers.size()) - 1;
  if (cijfers.size() <= 15) return cijfers;
  const char volgende = cijfers[15];
  const bool restNul = cijfers.find_first_not_of('0', 16) == std::string::npos;
  cijfers.resize(15);
  const bool omhoog =
      volgende > '5' || (volgende == '5' && (!restNul || (cijfers[14] - '0') % 2 == 1));
  if (omhoog) {
    int i = 14;
    for (; i >= 0 && cijfers[static_cast<std::size_t>(i)] == '9'; --i)
      cijfers[static_cast<std::size_t>(i)] = '0';
    if (i < 0) {
      cijfers[0] = '1';  // all nines: the rest are zeros already
      ++exponent;
    } else {
      ++cijfers[static_cast<std::size_t>(i)];
    }
  }
  return cijfers;
}

Afgerond roundTo15Digits(Extended waarde) {
  Afgerond a;
  a.negatief = waarde < 0;
  // Most values shown come from doubles: their exact value is the same, and
  // the double conversion is several times faster than the extended one.
  const double d = ext::toDouble(waarde);
  char buffer[32];  // "-d.ddddddddddddddde+dddd"
  const char* einde = nullptr;
  if (static_cast<Extended>(d) == waarde)
    einde = platform::scientific15(buffer, buffer + sizeof buffer, d);
#if !VELMORA_EXTENDED_SOFT
  else
    einde = std::to_chars(buffer, buffer + sizeof buffer, waarde, std::chars_format::scientific, 14)
                .ptr;
#endif
  if (einde) {
    const char* p = buffer + (a.negatief ? 1 : 0);
    for (; *p != 'e'; ++p)
      if (*p != '.') a.cijfers[a.aantal++] = *p;
    ++p;
    if (*p == '+') ++p;
    std::from_chars(p, einde, a.exponent);
  } else {
    const std::string cijfers = exacteCijfers(waarde, a.exponent);
    for (const char c : cijfers) a.cijfers[a.aantal++] = c;
  }
  while (a.cijfers[a.aantal - 1] == '0') --a.aantal;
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
bool fourDecimals(std::string& s, Extended waarde) {
  const Extended geschaald = ext::fabs(waarde) * 10000;
  if (!(geschaald < 1e15)) return false;
  const Extended n = ext::rint(geschaald);
  if (n == 0 || ext::fabs(geschaald - n) > geschaald * 0x1p-52) return false;

  char cijfers[24];
  char* einde = std::to_chars(cijfers, cijfers + sizeof cijfers, ext::wholeToInt64(n)).ptr;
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

std::optional<Extended> parseReal(std::string_view text) {
  const auto decimaal = leesDecimaal(text);
  if (!decimaal) return std::nullopt;
  return naarExtended(*decimaal);
}

// NaN and infinity never reach the window, since every real is checked before
// it is stored; should one slip through, it shows as a word, not as digits.
std::string formatReal(Extended value) {
  if (ext::isNan(value)) return "NAN";
  if (ext::isInf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  std::string kort;
  if (fourDecimals(kort, value)) return kort;
  const Afgerond a = roundTo15Digits(value);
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
