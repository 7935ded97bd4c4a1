// The software extended real against Boost.Multiprecision's float of the same
// format and, on x86, against the x87 type itself: every operation on a
// million random operand pairs (fewer under sanitizers and emulators, or as
// VELMORA_SOFT_ROUNDS says) and on the hard cases built on purpose, with the
// compiler's 128-bit integer and with the portable 32-bit products alike.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "numbers/Extended.h"
#include "numbers/SoftExtended.h"
#include "numbers/ThreeHalvesPower.h"
#include "tests/support/BoostExtended.h"

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define VELMORA_TEST_X87 1
#else
#define VELMORA_TEST_X87 0
#endif

namespace velmora {
namespace {

using reference::BoostExtended;
using reference::fromBoost;
using reference::toBoost;
namespace mp = boost::multiprecision;

int rounds() {
  if (const char* text = std::getenv("VELMORA_SOFT_ROUNDS")) return std::atoi(text);
#if defined(VELMORA_FEW_ROUNDS)
  return 20000;
#else
  return 1000000;
#endif
}

SoftExtended parts(bool negative, std::uint64_t mantissa, int exponent) {
  const SoftExtended v = SoftExtended::fromParts(mantissa, exponent);
  return negative ? -v : v;
}

// The same value to the last bit: both NaN, or equal with the same sign
// (zeros included).
bool identical(SoftExtended a, SoftExtended b) {
  if (a.isNan() || b.isNan()) return a.isNan() && b.isNan();
  return a == b && a.signBit() == b.signBit();
}

enum class Operation { Sum, Difference, Product, Quotient, Root };

template <class Wide>
SoftExtended softResult(Operation op, SoftExtended a, SoftExtended b) {
  switch (op) {
    case Operation::Sum:
      return SoftExtended::sum<Wide>(a, b);
    case Operation::Difference:
      return SoftExtended::sum<Wide>(a, -b);
    case Operation::Product:
      return SoftExtended::product<Wide>(a, b);
    case Operation::Quotient:
      return SoftExtended::quotient<Wide>(a, b);
    case Operation::Root:
      return SoftExtended::root<Wide>(a);
  }
  return {};
}

SoftExtended boost(Operation op, SoftExtended a, SoftExtended b) {
  const BoostExtended x = toBoost(a), y = toBoost(b);
  switch (op) {
    case Operation::Sum:
      return fromBoost(x + y);
    case Operation::Difference:
      return fromBoost(x - y);
    case Operation::Product:
      return fromBoost(x * y);
    case Operation::Quotient:
      return fromBoost(x / y);
    case Operation::Root:
      return fromBoost(mp::sqrt(x));
  }
  return {};
}

#if VELMORA_TEST_X87

long double hardware(SoftExtended x) {
  if (x.isNan()) return __builtin_nanl("");
  if (x.isInf()) return x.signBit() ? -__builtin_huge_vall() : __builtin_huge_vall();
  if (x.isZero()) return x.signBit() ? -0.0L : 0.0L;
  const ExtendedParts p = x.toParts();
  const long double v = std::ldexp(static_cast<long double>(p.mantissa), p.exponent);
  return p.negative ? -v : v;
}

long double x87(Operation op, long double a, long double b) {
  switch (op) {
    case Operation::Sum:
      return a + b;
    case Operation::Difference:
      return a - b;
    case Operation::Product:
      return a * b;
    case Operation::Quotient:
      // Division by zero spelt out as the x87 unit answers it: the sanitizer
      // build stops at a real one.
      if (b == 0) {
        if (a == 0 || std::isnan(a)) return __builtin_nanl("");
        return std::signbit(a) != std::signbit(b) ? -__builtin_huge_vall() : __builtin_huge_vall();
      }
      return a / b;
    case Operation::Root:
      return std::sqrt(a);
  }
  return 0;
}

// The x87 result, where the software type has it: below 2^-16382 the x87
// type keeps a subnormal (or rounds one up to the least normal value), the
// software type a zero of the same sign.
bool sameAsX87(SoftExtended soft, long double hard) {
  if (std::isnan(hard)) return soft.isNan();
  if (soft.isZero() && std::fabs(hard) <= std::numeric_limits<long double>::min()) {
    return soft.signBit() == std::signbit(hard);
  }
  return !soft.isNan() && hardware(soft) == hard && soft.signBit() == std::signbit(hard);
}

#endif

std::string describe(Operation op, SoftExtended a, SoftExtended b) {
  std::ostringstream text;
  text << "op " << static_cast<int>(op) << " of " << a << " and " << b;
  return text.str();
}

// A sum or difference of non-zero values below the normal range (only an
// exact one gets there) is a zero of its sign, as the x87 keeps the sign of
// its subnormal; Boost gives +0 there.
bool sameAsBoost(Operation op, SoftExtended a, SoftExtended b, SoftExtended got,
                 SoftExtended expected) {
  if (identical(got, expected)) return true;
  const bool additive = op == Operation::Sum || op == Operation::Difference;
  const bool exactZero = op == Operation::Sum ? a == -b : a == b;
  return additive && got.isZero() && expected.isZero() && !a.isZero() && !b.isZero() && !exactZero;
}

// The result of both 128-bit variants against Boost and, on x86, the x87.
::testing::AssertionResult asReference(Operation op, SoftExtended a, SoftExtended b) {
  const SoftExtended expected = boost(op, a, b);
  const SoftExtended portable = softResult<wide::Portable>(op, a, b);
  if (!sameAsBoost(op, a, b, portable, expected)) {
    return ::testing::AssertionFailure()
           << describe(op, a, b) << ": portable " << portable << ", Boost " << expected;
  }
#if VELMORA_HAS_INT128
  const SoftExtended native = softResult<wide::Native>(op, a, b);
  if (!identical(native, portable)) {
    return ::testing::AssertionFailure()
           << describe(op, a, b) << ": native " << native << ", portable " << portable;
  }
#endif
#if VELMORA_TEST_X87
  const long double hard = x87(op, hardware(a), hardware(b));
  if (!sameAsX87(portable, hard)) {
    return ::testing::AssertionFailure()
           << describe(op, a, b) << ": " << portable << ", x87 " << static_cast<double>(hard);
  }
#endif
  return ::testing::AssertionSuccess();
}

// Mostly values near the game's figures; sometimes anywhere in the exponent
// range, short mantissas (exact sums, ties), whole numbers, powers of two,
// the extreme mantissas, zeros, infinities and NaN; and second operands a
// few places below the first or next to it.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : rng_(seed) {}

  SoftExtended next() {
    const std::uint64_t kind = rng_() % 64;
    const bool negative = rng_() % 2 != 0;
    std::uint64_t mantissa = rng_() | (std::uint64_t{1} << 63);
    int exponent = static_cast<int>(rng_() % 161) - 80 - 63;
    if (kind < 4) mantissa &= ~std::uint64_t{0} << (rng_() % 64);
    if (kind >= 4 && kind < 8) exponent = static_cast<int>(rng_() % 32766) - 16382 - 63;
    if (kind == 8) return SoftExtended(static_cast<std::int32_t>(rng_()));
    if (kind == 9) mantissa = std::uint64_t{1} << 63;
    if (kind == 10) mantissa = ~std::uint64_t{0};
    if (kind == 11) return negative ? -SoftExtended() : SoftExtended();
    if (kind == 12 && rng_() % 4 == 0) return SoftExtended::infinity(negative);
    if (kind == 13 && rng_() % 8 == 0) return SoftExtended::quietNaN();
    return parts(negative, mantissa, exponent);
  }

  // A second operand for a: independent, a few places below, or next to it.
  SoftExtended partner(SoftExtended a) {
    const std::uint64_t kind = rng_() % 8;
    if (kind > 1 || !a.isFinite() || a.isZero()) return next();
    const ExtendedParts p = a.toParts();
    const bool negative = rng_() % 2 != 0;
    if (kind == 0) {
      const int below = static_cast<int>(rng_() % 70);
      return parts(negative, rng_() | (std::uint64_t{1} << 63), p.exponent - below);
    }
    const std::uint64_t step = rng_() % 5;
    return parts(negative, p.mantissa + step - 2, p.exponent);
  }

  std::uint64_t bits() { return rng_(); }

 private:
  std::mt19937_64 rng_;
};

struct OperationCase {
  const char* name;
  Operation op;
};

class SoftArithmetic : public ::testing::TestWithParam<OperationCase> {};

TEST_P(SoftArithmetic, RoundsAsBoostAndTheX87OnRandomOperands) {
  const Operation op = GetParam().op;
  Operands ops(static_cast<std::uint64_t>(op) + 101);
  const int count = rounds();
  for (int i = 0; i < count; ++i) {
    const SoftExtended a = ops.next();
    const SoftExtended b = ops.partner(a);
    ASSERT_TRUE(asReference(op, a, b));
  }
}

// Operand pairs built to land on the hard roundings.
std::vector<std::pair<SoftExtended, SoftExtended>> hardPairs(Operation op) {
  std::vector<std::pair<SoftExtended, SoftExtended>> pairs;
  std::mt19937_64 rng(static_cast<std::uint64_t>(op) + 7);
  const auto mantissa = [&] { return rng() | (std::uint64_t{1} << 63); };
  for (int i = 0; i < 4000; ++i) {
    const bool sa = rng() % 2 != 0, sb = rng() % 2 != 0;
    const std::uint64_t m = mantissa();
    const int e = static_cast<int>(rng() % 200) - 100;
    const SoftExtended a = parts(sa, m, e);
    // Exactly half a unit of a's last place away, and just off it.
    pairs.emplace_back(a, parts(sb, std::uint64_t{1} << 63, e - 64));
    pairs.emplace_back(a, parts(sb, (std::uint64_t{1} << 63) + 1, e - 64));
    pairs.emplace_back(a, parts(sb, ~std::uint64_t{0}, e - 65));
    // 63 to 66 places apart; either mantissa a power of two or all ones.
    for (int apart = 63; apart <= 66; ++apart) {
      for (const std::uint64_t mb : {mantissa(), std::uint64_t{1} << 63, ~std::uint64_t{0}}) {
        pairs.emplace_back(a, parts(sb, mb, e - apart));
        pairs.emplace_back(parts(sa, std::uint64_t{1} << 63, e), parts(sb, mb, e - apart));
      }
    }
    // Cancellation: equal values, neighbours, zeros of either sign.
    pairs.emplace_back(a, a);
    pairs.emplace_back(a, -a);
    pairs.emplace_back(a, parts(sa, m ^ 1, e));
    pairs.emplace_back(parts(sa, 0, 0), parts(sb, 0, 0));
    pairs.emplace_back(sa ? -SoftExtended() : SoftExtended(),
                       sb ? -SoftExtended() : SoftExtended());
    // Products of two odd 33-bit numbers below 2^65: an exact tie.
    const std::uint64_t oa = (rng() >> 31) | (std::uint64_t{1} << 32) | 1;
    const std::uint64_t ob = (rng() >> 32) | (std::uint64_t{1} << 31) | 1;
    pairs.emplace_back(parts(sa, oa, e), parts(sb, ob, -e));
    // Products and quotients whose exponent lands at either end of the
    // range, with mantissas that round across it.
    for (int edge : {SoftExtended::MaxExponent, SoftExtended::MinExponent}) {
      for (int off = -2; off <= 2; ++off) {
        const int ea = static_cast<int>(rng() % 16000) * (edge > 0 ? 1 : -1);
        const int eb = edge + off - ea;
        const std::uint64_t mb = rng() % 4 == 0 ? ~std::uint64_t{0} : mantissa();
        if (op == Operation::Quotient)
          pairs.emplace_back(parts(sa, m, ea - 63), parts(sb, mb, -eb - 63));
        else
          pairs.emplace_back(parts(sa, m, ea - 63), parts(sb, mb, eb - 63));
      }
    }
    // Square roots of exact squares and of their neighbours.
    const std::uint64_t r = rng() >> 32 | 1;
    const SoftExtended square = parts(false, r * r, 2 * (e / 2));
    const ExtendedParts sp = square.toParts();
    for (int step = -2; step <= 2; ++step)
      pairs.emplace_back(parts(false, sp.mantissa + static_cast<std::uint64_t>(step), sp.exponent),
                         SoftExtended());
    const SoftExtended full = parts(false, m, e);
    const SoftExtended fullSquare = full * full;
    pairs.emplace_back(fullSquare, SoftExtended());
    pairs.emplace_back(parts(false, ~std::uint64_t{0}, 2 * (e / 2) + 1), SoftExtended());
  }
  return pairs;
}

TEST_P(SoftArithmetic, RoundsAsBoostAndTheX87OnHardCases) {
  const Operation op = GetParam().op;
  for (const auto& [a, b] : hardPairs(op)) {
    ASSERT_TRUE(asReference(op, a, b));
    ASSERT_TRUE(asReference(op, b, a));
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftArithmetic,
                         ::testing::ValuesIn(std::vector<OperationCase>{
                             {"Sum", Operation::Sum},
                             {"Difference", Operation::Difference},
                             {"Product", Operation::Product},
                             {"Quotient", Operation::Quotient},
                             {"Root", Operation::Root},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// x - x is +0, so is (+0) + (-0); only two negative zeros sum to -0; a
// product or quotient of zero takes the sign of both operands.
TEST(SoftArithmetic, ZerosTakeTheSignsOfRoundingToNearest) {
  const SoftExtended x = 1.5, zero, negativeZero = -SoftExtended();
  EXPECT_FALSE((x - x).signBit());
  EXPECT_FALSE((-x + x).signBit());
  EXPECT_FALSE((zero + negativeZero).signBit());
  EXPECT_TRUE((negativeZero + negativeZero).signBit());
  EXPECT_TRUE((negativeZero - zero).signBit());
  EXPECT_TRUE((negativeZero * x).signBit());
  EXPECT_TRUE((zero / -x).signBit());
  EXPECT_TRUE(sqrt(negativeZero).signBit());
  EXPECT_TRUE(sqrt(-x).isNan());
}

// A value 65 places below another is less than half its last unit, and the
// sum rounds back to the larger value; Boost 1.74 made a tie of that
// difference and rounded it to even (the reference carries a mending).
TEST(SoftArithmetic, DifferenceWithAnOperandSixtyFivePlacesBelow) {
  const SoftExtended odd = SoftExtended::fromParts(0xB7EF3816487F7159, -68);
  const SoftExtended small = SoftExtended::fromParts(0xD24AD0054F154706, -133);
  EXPECT_TRUE(identical(odd - small, odd));
  EXPECT_TRUE(identical(small - odd, -odd));
  EXPECT_TRUE(identical(odd + small, odd));
  const SoftExtended power = SoftExtended::fromParts(0x8000000000000000, -68);
  EXPECT_TRUE(identical(power - small, SoftExtended::fromParts(0xFFFFFFFFFFFFFFFF, -69)));
  EXPECT_TRUE(asReference(Operation::Difference, odd, small));
  EXPECT_TRUE(asReference(Operation::Difference, power, small));
  // Boost's own subtraction, without the mending: the tie rounded to even.
  mp::backends::VelmoraExtendedBackend unmended;
  mp::backends::eval_subtract<64, mp::backends::digit_base_2, void, std::int16_t, -16382, 16383>(
      unmended, toBoost(odd).backend(), toBoost(small).backend());
  EXPECT_FALSE(identical(fromBoost(BoostExtended(unmended)), odd));
}

TEST(SoftArithmetic, ComparisonsAsBoost) {
  Operands ops(23);
  const int count = rounds();
  for (int i = 0; i < count; ++i) {
    const SoftExtended a = ops.next();
    const SoftExtended b = ops.partner(a);
    const BoostExtended x = toBoost(a), y = toBoost(b);
    ASSERT_EQ(a == b, x == y) << a << " " << b;
    ASSERT_EQ(a != b, x != y) << a << " " << b;
    ASSERT_EQ(a < b, x < y) << a << " " << b;
    ASSERT_EQ(a <= b, x <= y) << a << " " << b;
    ASSERT_EQ(a > b, x > y) << a << " " << b;
    ASSERT_EQ(a >= b, x >= y) << a << " " << b;
  }
}

// The 128-bit steps: the portable product and quotient against the
// compiler's where it has one, and against Boost's big integers everywhere.
TEST(WideArithmetic, PortableStepsAreExact) {
  std::mt19937_64 rng(29);
  const int count = rounds();
  const std::uint64_t edges[] = {
      0, 1, 0xFFFFFFFF, std::uint64_t{1} << 32, std::uint64_t{1} << 63, ~std::uint64_t{0}};
  for (int i = 0; i < count; ++i) {
    const std::uint64_t a = i < 36 ? edges[i % 6] : rng() >> (rng() % 64);
    const std::uint64_t b = i < 36 ? edges[i / 6] : rng() >> (rng() % 64);
    const wide::U128 p = wide::Portable::multiply(a, b);
#if VELMORA_HAS_INT128
    const wide::U128 n = wide::Native::multiply(a, b);
    ASSERT_EQ(p.high, n.high) << a << " * " << b;
    ASSERT_EQ(p.low, n.low) << a << " * " << b;
#endif
    const mp::uint128_t exact = mp::uint128_t(a) * b;
    ASSERT_EQ(p.high, static_cast<std::uint64_t>(exact >> 64)) << a << " * " << b;
    ASSERT_EQ(p.low, static_cast<std::uint64_t>(exact & ~std::uint64_t{0})) << a << " * " << b;

    const std::uint64_t d = b | (std::uint64_t{1} << 63);
    const std::uint64_t high = rng() % 8 == 0 ? d - 1 : rng() % d;
    const std::uint64_t low = i < 36 ? edges[i % 6] : rng();
    std::uint64_t r = 0;
    const std::uint64_t q = wide::Portable::divide(high, low, d, r);
#if VELMORA_HAS_INT128
    std::uint64_t nr = 0;
    ASSERT_EQ(q, wide::Native::divide(high, low, d, nr)) << high << ":" << low << " / " << d;
    ASSERT_EQ(r, nr);
#endif
    // q * d + r == high:low with r < d.
    ASSERT_LT(r, d);
    wide::U128 back = wide::Portable::multiply(q, d);
    back.low += r;
    if (back.low < r) ++back.high;
    ASSERT_EQ(back.high, high) << high << ":" << low << " / " << d;
    ASSERT_EQ(back.low, low) << high << ":" << low << " / " << d;
  }
}

// The quotient from a double's estimate at the ends of its range: quotients
// of 0, 1 and 2^64 - 1 (where an estimate one off would wrap round), the
// least and largest divisors, remainders of 0 and of d - 1; against the
// portable digits and Boost's big integers.
TEST(WideArithmetic, EstimatedQuotientsAtTheEnds) {
  constexpr std::uint64_t Top = std::uint64_t{1} << 63, All = ~std::uint64_t{0};
  std::mt19937_64 rng(47);
  std::vector<std::uint64_t> divisors = {Top, Top + 1, Top + 0xFFFFFFFF, All - 1, All};
  for (int i = 0; i < 64; ++i) divisors.push_back(rng() | Top);
  for (const std::uint64_t d : divisors) {
    const mp::uint128_t big = mp::uint128_t(d);
    for (const std::uint64_t q : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2}, Top - 1,
                                  Top, Top + 1, All - 2, All - 1, All, rng(), rng() >> 20}) {
      for (const std::uint64_t r : {std::uint64_t{0}, std::uint64_t{1}, d / 2, d - 2, d - 1}) {
        const mp::uint128_t n = big * q + r;
        const auto high = static_cast<std::uint64_t>(n >> 64);
        const auto low = static_cast<std::uint64_t>(n & All);
        std::uint64_t remainder = 0, portableRemainder = 0;
        EXPECT_EQ(wide::estimate::divide<wide::Portable>(high, low, d, remainder), q)
            << high << ":" << low << " / " << d;
        EXPECT_EQ(remainder, r) << high << ":" << low << " / " << d;
        EXPECT_EQ(wide::Portable::divide(high, low, d, portableRemainder), q);
        EXPECT_EQ(portableRemainder, r);
#if VELMORA_HAS_INT128
        EXPECT_EQ(wide::Native::divide(high, low, d, remainder), q);
        EXPECT_EQ(remainder, r);
#endif
      }
    }
  }
}

// Integers and doubles convert exactly; rounding to a double or a whole
// number and a whole value's integer as Boost (and the x87) give them.
TEST(SoftConversions, AsBoostAndTheX87) {
  std::mt19937_64 rng(31);
  Operands ops(37);
  const int count = rounds();
  for (int i = 0; i < count; ++i) {
    const std::uint64_t bits = rng();
    const auto n64 = static_cast<std::int64_t>(bits >> (rng() % 64));
    const auto n32 = static_cast<std::int32_t>(bits);
    const double d = std::bit_cast<double>(rng());
    ASSERT_TRUE(identical(SoftExtended(n64), fromBoost(BoostExtended(n64)))) << n64;
    ASSERT_TRUE(identical(SoftExtended(n32), fromBoost(BoostExtended(n32)))) << n32;
    ASSERT_TRUE(identical(SoftExtended(bits), fromBoost(BoostExtended(bits)))) << bits;
    ASSERT_TRUE(identical(SoftExtended(d), fromBoost(BoostExtended(d)))) << d;
    if (!std::isnan(d)) {
      ASSERT_EQ(SoftExtended(d).toDouble(), d) << d;
    }

    const SoftExtended x = ops.next();
    const SoftExtended whole = x.rint();
    if (x.isFinite()) {
      // rint against Boost's whole part and the fraction left over.
      const BoostExtended b = toBoost(x);
      BoostExtended expected = mp::trunc(b);
      const BoostExtended rest = mp::abs(b - expected);
      const BoostExtended step = b < 0 ? -1 : 1;
      if (rest > 0.5 || (rest == 0.5 && mp::fmod(expected, BoostExtended(2)) != 0))
        expected += step;
      if (expected == 0 && b < 0) expected = -BoostExtended(0);
      ASSERT_TRUE(identical(whole, fromBoost(expected))) << x;
      if (mp::abs(expected) < BoostExtended(std::uint64_t{1} << 63)) {
        ASSERT_EQ(whole.wholeToInt64(), expected.convert_to<std::int64_t>()) << x;
      }
    }
#if VELMORA_TEST_X87
    const long double hard = hardware(x);
    const double stored = x.toDouble();
    if (std::isnan(hard)) {
      ASSERT_TRUE(std::isnan(stored));
    } else {
      ASSERT_EQ(stored, static_cast<double>(hard)) << x;
      ASSERT_EQ(std::signbit(stored), std::signbit(hard)) << x;
    }
    ASSERT_TRUE(sameAsX87(whole, std::rint(hard))) << x;
#else
    // Boost's 53-bit float of the double range rounds the same way.
    using Double = mp::number<mp::backends::cpp_bin_float<53, mp::backends::digit_base_2, void,
                                                          std::int16_t, -1022, 1023>,
                              mp::et_off>;
    if (x.isFinite() && !x.isZero() && fabs(x) >= 0x1p-1022 && fabs(x) < 0x1p1023) {
      ASSERT_EQ(x.toDouble(), Double(toBoost(x)).convert_to<double>()) << x;
    }
#endif
  }
}

// ext::pow(x, 1.5) and both 128-bit variants of the integer road against
// Boost, for a positive finite x.
::testing::AssertionResult threeHalvesAsBoost(SoftExtended x) {
  const SoftExtended expected = reference::threeHalves(x);
  const SoftExtended power = soft::pow(x, 1.5);
  if (!identical(power, expected))
    return ::testing::AssertionFailure() << x << "^1.5: " << power << ", Boost " << expected;
  const SoftExtended portable = threeHalvesPower<wide::Portable>(x);
  if (!identical(portable, expected))
    return ::testing::AssertionFailure() << x << "^1.5: portable " << portable;
#if VELMORA_HAS_INT128
  const SoftExtended native = threeHalvesPower<wide::Native>(x);
  if (!identical(native, expected))
    return ::testing::AssertionFailure() << x << "^1.5: native " << native;
#endif
  return ::testing::AssertionSuccess();
}

TEST(SoftPower, ThreeHalvesAsBoostOnRandomBases) {
  Operands ops(41);
  const int count = rounds();
  for (int i = 0; i < count; ++i) {
    const SoftExtended a = fabs(ops.next());
    if (!a.isFinite() || a.isZero()) continue;
    ASSERT_TRUE(threeHalvesAsBoost(a));
  }
}

// Exact powers (x = k^2, x^1.5 = k^3), among them exact ties (an odd cube of
// 65 bits), and their neighbours; bases next to 1; bases at either end of
// the range, where the power overflows to infinity or falls below the
// smallest normal value to +0.
std::vector<SoftExtended> hardThreeHalvesBases() {
  std::vector<SoftExtended> bases;
  std::mt19937_64 rng(43);
  const auto neighbours = [&](std::uint64_t mantissa, int exponent) {
    const SoftExtended x = SoftExtended::fromParts(mantissa, exponent);
    const ExtendedParts p = x.toParts();
    for (int step = -2; step <= 2; ++step) {
      // A mantissa of all ones wraps round to 0 and 1 above it.
      const SoftExtended near =
          SoftExtended::fromParts(p.mantissa + static_cast<std::uint64_t>(step), p.exponent);
      if (!near.isZero()) bases.push_back(near);
    }
  };
  // Odd cubes from 2^64 to below 2^65 lie exactly halfway between two
  // 64-bit values.
  constexpr std::uint64_t TieLow = 2642247, TieHigh = 3329021;
  for (int i = 0; i < 4000; ++i) {
    const int even = 2 * (static_cast<int>(rng() % 400) - 200);
    const std::uint64_t k = rng() >> (32 + rng() % 31) | 1;
    neighbours(k * k, even);
    const std::uint64_t tie = (TieLow + rng() % (TieHigh - TieLow)) | 1;
    neighbours(tie * tie, even);
  }
  for (std::uint64_t step = 0; step < 64; ++step) {
    neighbours((std::uint64_t{1} << 63) + step, -63);  // 1 and just above
    neighbours(~std::uint64_t{0} - step, -64);         // just below 1
  }
  // 2^10922.67 is the largest base whose power stays finite, 2^-10921.33 the
  // smallest whose power stays normal.
  for (const int top : {10921, 10922, 10923, -10920, -10921, -10922, -10923}) {
    for (int i = 0; i < 64; ++i) {
      const std::uint64_t mantissa = i == 0   ? std::uint64_t{1} << 63
                                     : i == 1 ? ~std::uint64_t{0}
                                              : rng() | std::uint64_t{1} << 63;
      neighbours(mantissa, top - 63);
    }
  }
  // The largest base and the least, each side of their range.
  bases.push_back(std::numeric_limits<SoftExtended>::max());
  bases.push_back(std::numeric_limits<SoftExtended>::min());
  return bases;
}

TEST(SoftPower, ThreeHalvesAsBoostOnHardBases) {
  for (const SoftExtended a : hardThreeHalvesBases()) ASSERT_TRUE(threeHalvesAsBoost(a));
}

// The ends and the special bases: exact powers, overflow, underflow, and the
// bases outside the integer road (zeros, infinity, NaN, negative bases).
TEST(SoftPower, ThreeHalvesOfSpecialBases) {
  EXPECT_TRUE(identical(soft::pow(4, 1.5), 8));
  EXPECT_TRUE(identical(soft::pow(1, 1.5), 1));
  EXPECT_TRUE(identical(soft::pow(0.25, 1.5), 0.125));
  EXPECT_TRUE(identical(soft::pow(SoftExtended::fromParts(1, 10922), 1.5),
                        SoftExtended::fromParts(1, 16383)));
  EXPECT_TRUE(soft::pow(SoftExtended::fromParts(1, 10924), 1.5).isInf());
  EXPECT_TRUE(soft::pow(std::numeric_limits<SoftExtended>::max(), 1.5).isInf());
  EXPECT_TRUE(identical(soft::pow(std::numeric_limits<SoftExtended>::min(), 1.5), 0));
  EXPECT_TRUE(identical(soft::pow(0, 1.5), 0));
  EXPECT_TRUE(identical(soft::pow(SoftExtended::infinity(), 1.5), SoftExtended::infinity()));
  EXPECT_TRUE(soft::pow(-4, 1.5).isNan());
  EXPECT_TRUE(soft::pow(SoftExtended::quietNaN(), 1.5).isNan());
}

#if VELMORA_TEST_X87

[[maybe_unused]] SoftExtended software(long double x) {
  if (std::isnan(x)) return SoftExtended::quietNaN();
  if (std::isinf(x)) return SoftExtended::infinity(x < 0);
  if (x == 0) return std::signbit(x) ? -SoftExtended() : SoftExtended();
  int e = 0;
  const long double f = std::frexp(std::fabs(x), &e);
  return parts(x < 0, static_cast<std::uint64_t>(std::ldexp(f, 64)), e - 64);
}

TEST(SoftPower, WholePowersTakeTheX87Steps) {
  Operands ops(17);
  for (int i = 0; i < 20000; ++i) {
    const SoftExtended a = ops.next();
    for (int n = -3; n <= 3; ++n)
      ASSERT_TRUE(sameAsX87(soft::pow(a, n), ::powl(hardware(a), n))) << a << "^" << n;
  }
}

#if !defined(__MINGW32__)
// The x87 power of the GNU C library is not correctly rounded, the software
// one is: they may differ by one unit in the last place, never more. (MinGW's
// power is another one, further off.)
TEST(SoftPower, LossPowersWithinOneUnitOfTheX87) {
  std::mt19937_64 rng(19);
  int differ = 0;
  constexpr int Count = 20000;
  for (int i = 0; i < Count; ++i) {
    const long double a = std::ldexp(static_cast<long double>(rng() | (std::uint64_t{1} << 63)),
                                     -64 - static_cast<int>(rng() % 20));
    for (const double y : {1.5, 1.6}) {
      const long double hard = ::powl(a, y);
      const long double mine = hardware(soft::pow(software(a), y));
      if (mine != hard) {
        ++differ;
        ASSERT_TRUE(mine == std::nextafter(hard, 0.0L) || mine == std::nextafter(hard, 2.0L))
            << static_cast<double>(a) << "^" << y;
      }
    }
  }
  EXPECT_LT(differ, 2 * Count / 4);
}
#endif

#endif

// Below 2^-1022 a double keeps fewer bits, and a value halfway between two
// of them rounds to the even one, as everywhere else.
TEST(SoftConversions, SubnormalDoublesRoundHalvesToEven) {
  constexpr double Least = 0x1p-1074;
  struct {
    const char* name;
    SoftExtended value;
    double expected;
  } const cases[] = {
      {"HalfTheLeastToZero", parts(false, 1, -1075), 0.0},
      {"MinusHalfTheLeastToMinusZero", parts(true, 1, -1075), -0.0},
      {"JustOverHalfTheLeastUp", parts(false, (std::uint64_t{1} << 63) + 1, -1075 - 63), Least},
      {"AQuarterOfTheLeastToZero", parts(false, 1, -1076), 0.0},
      {"OneAndAHalfUpToTwo", parts(false, 3, -1075), 2 * Least},
      {"TwoAndAHalfDownToTwo", parts(false, 5, -1075), 2 * Least},
      {"ThreeAndAHalfUpToFour", parts(false, 7, -1075), 4 * Least},
      {"JustBelowTheLeastNormalUpToIt", parts(false, (std::uint64_t{1} << 53) - 1, -1075),
       0x1p-1022},
  };
  for (const auto& c : cases) {
    const double stored = c.value.toDouble();
    EXPECT_EQ(stored, c.expected) << c.name;
    EXPECT_EQ(std::signbit(stored), std::signbit(c.expected)) << c.name;
  }
}

}  // namespace
}  // namespace velmora
