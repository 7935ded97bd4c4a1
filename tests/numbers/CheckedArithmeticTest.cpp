// The checked real operations and the game's wrapping integer arithmetic.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "numbers/CheckedArithmetic.h"
#include "tests/numbers/ErrorOf.h"
#include "tests/support/ExtendedReference.h"

namespace velmora {
namespace {

const Extended NaN = reference::quietNaN();
const Extended Infinity = ext::infinity();
const Extended TwoTo63 = 0x1p63_x;

struct FaultCase {
  const char* name;
  std::function<void()> operation;
  std::string_view message;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

const FaultCase FaultCases[] = {
    {"DivideByZero", [] { real::divide(1, 0); }, DivisionByZeroMessage},
    {"DivideNegativeByZero", [] { real::divide(-1, 0); }, DivisionByZeroMessage},
    {"DivideZeroByZero", [] { real::divide(0, 0); }, OngeldigeBewerking},
    {"DivideInfinities", [] { real::divide(Infinity, Infinity); }, OngeldigeBewerking},
    {"DivideBeyondExtended", [] { real::divide(1e4000_x, 1e-4000_x); }, Overloop},
    {"PowerNegativeFractional", [] { real::power(-8, 1.5); }, OngeldigeBewerking},
    {"PowerNaN", [] { real::power(NaN, 2); }, OngeldigeBewerking},
    {"PowerZeroNegative", [] { real::power(0, -1.5); }, DivisionByZeroMessage},
    {"PowerBeyondExtended", [] { real::power(10, 5000); }, Overloop},
    {"StoredPowerNegativeFractional", [] { real::storedPower(-0.5_x, 1.5); }, OngeldigeBewerking},
    {"StoredPowerZeroNegative", [] { real::storedPower(0, -1.5); }, DivisionByZeroMessage},
    {"StoredPowerBeyondDouble", [] { real::storedPower(10, 400); }, Overloop},
    {"StoredQuotientByZero", [] { real::storedQuotient(1, 0); }, DivisionByZeroMessage},
    {"StoredQuotientZeroByZero", [] { real::storedQuotient(0, 0); }, OngeldigeBewerking},
    {"StoredQuotientBeyondDouble", [] { real::storedQuotient(0x1p1000, 0x1p-100); }, Overloop},
    {"StoreBeyondDouble", [] { real::store(1e400_x); }, Overloop},
    {"StoreNegativeBeyondDouble", [] { real::store(-1e309_x); }, Overloop},
    {"StoreInfinity", [] { real::store(Infinity); }, Overloop},
    {"StoreNaN", [] { real::store(NaN); }, OngeldigeBewerking},
    {"RoundAt2To63", [] { real::round(TwoTo63); }, OngeldigeBewerking},
    {"RoundBelowMin", [] { real::round(-TwoTo63 - 1); }, OngeldigeBewerking},
    {"RoundNaN", [] { real::round(NaN); }, OngeldigeBewerking},
    {"TruncInfinity", [] { real::trunc(-Infinity); }, OngeldigeBewerking},
    {"CeilAt2To63", [] { real::ceil(TwoTo63); }, OngeldigeBewerking},
    {"RoundCountBeyondRange", [] { roundCount(1e19_x); }, OngeldigeBewerking},
};

class Faults : public testing::TestWithParam<FaultCase> {};

TEST_P(Faults, RaiseTheirMessage) {
  EXPECT_EQ(errorOf(GetParam().operation), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Real, Faults, testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Real, QuietResults) {
  EXPECT_EQ(real::divide(6, 3), 2.0_x);
  EXPECT_EQ(real::divide(1e-4000_x, 1e4000_x), 0.0_x);  // underflow is no error
  EXPECT_EQ(real::power(-2, 3), -8.0_x);
  EXPECT_EQ(real::power(0, 1.5), 0.0_x);
  EXPECT_EQ(real::power(2.25_x, 1.5), 3.375_x);
  EXPECT_EQ(real::store(1e-400_x), 0.0);
  EXPECT_EQ(real::store(DBL_MAX), DBL_MAX);
  EXPECT_EQ(real::store(0.1_x), 0.1);
}

TEST(Real, RoundingWords) {
  EXPECT_EQ(real::round(2.5_x), 2);
  EXPECT_EQ(real::round(3.5_x), 4);
  EXPECT_EQ(real::round(-2.5_x), -2);
  EXPECT_EQ(real::round(64.95_x), 65);
  EXPECT_EQ(real::round(-TwoTo63), INT64_MIN);
  EXPECT_EQ(real::trunc(-2.7_x), -2);
  EXPECT_EQ(real::trunc(TwoTo63 - 1), INT64_MAX);
  EXPECT_EQ(real::ceil(2.1_x), 3);
  EXPECT_EQ(real::ceil(-2.9_x), -2);
  EXPECT_EQ(real::ceil(TwoTo63 - 1.5_x), INT64_MAX);
}

// Round, Trunc and Ceil avoid the library's mode-switching functions; they
// must give what the reference's nearbyint, trunc and ceil give, near halves, near the
// ends of the 64-bit range and at every scale between.
TEST(Real, RoundingWordsAgreeWithTheLibrary) {
  std::vector<Extended> values{-0.0_x,           0.5_x,           -0.5_x,           1.5_x,
                               -1.5_x,           TwoTo63 - 0.5_x, -TwoTo63 + 0.5_x, TwoTo63 - 1.5_x,
                               0x1p62_x + 0.25_x};
  for (int k = -4000; k <= 4000; ++k) values.push_back(k / 8.0_x);
  std::mt19937_64 random(7);
  const Extended twoToMinus64 = 0x1p-64_x;
  using std::ldexp;
  for (int i = 0; i < 200000; ++i) {
    const Extended fraction = static_cast<Extended>(random()) * twoToMinus64;
    const int scale = static_cast<int>(random() % 70) - 4;
    const Extended value = ldexp(fraction, scale);
    values.push_back(i % 2 == 0 ? value : -value);
  }
  // The whole number, or nothing where it lies beyond the 64-bit range.
  const auto library = [](const Extended& whole) -> std::optional<std::int64_t> {
    if (!(whole >= -TwoTo63 && whole < TwoTo63)) return std::nullopt;
    return reference::toInt64(whole);
  };
  const auto ours = [](std::int64_t (*word)(Extended), const Extended& x) {
    try {
      return std::optional<std::int64_t>(word(x));
    } catch (const HandlerError&) {
      return std::optional<std::int64_t>();
    }
  };
  for (const Extended& x : values) {
    ASSERT_EQ(ours(real::round, x), library(reference::nearbyInt(x))) << x;
    ASSERT_EQ(ours(real::trunc, x), library(reference::trunc(x))) << x;
    ASSERT_EQ(ours(real::ceil, x), library(reference::ceil(x))) << x;
  }
}

// A value 65 binary places below the other is less than half its last unit:
// the sum and the difference round back to the larger value, unless its
// mantissa is a power of two, where the unit below is half as large.
TEST(Extended, FarSmallerOperandsRoundToTheNearestValue) {
  const Extended odd = ext::fromParts(0xB7EF3816487F7159, -68);
  const Extended small = ext::fromParts(0xD24AD0054F154706, -133);
  EXPECT_EQ(odd - small, odd);
  EXPECT_EQ(small - odd, -odd);
  EXPECT_EQ(-odd + small, -odd);
  EXPECT_EQ(small + -odd, -odd);
  EXPECT_EQ(odd + small, odd);
  const Extended power = ext::fromParts(0x8000000000000000, -68);
  EXPECT_EQ(power - small, ext::fromParts(0xFFFFFFFFFFFFFFFF, -69));
  EXPECT_EQ(power - ext::fromParts(0x8000000000000000, -133), power);
}

// storedPower is the power stored into a double, for the loss ratios of a
// battle (a smaller strength over a larger, to the power 1.5 or another) and
// at the ends of the short road.
TEST(Real, StoredPowerIsTheStoredPower) {
  const auto stored = [](Extended base, Extended exp) {
    return real::store(real::power(base, exp));
  };
  std::vector<Extended> bases{0x1p-600_x, 0x1p-601_x, 1e-300_x, 1 - 0x1p-64_x, 1, 1.5_x, 0};
  std::mt19937_64 random(11);
  for (int i = 0; i < 100000; ++i) {
    double a = static_cast<double>(random() >> 11) * 0x1p-53 * 1e6;
    double b = static_cast<double>(random() >> 11) * 0x1p-53 * 1e6;
    if (i % 2 == 0) {  // whole strengths, as a stack's sums often are
      a = std::floor(a);
      b = std::floor(b);
    }
    if (a < b && b > 0) bases.push_back(real::divide(a, b));
  }
  for (const Extended& base : bases) {
    ASSERT_EQ(real::storedPower(base, 1.5), stored(base, 1.5)) << static_cast<double>(base);
  }
  for (const double exp : {1.6, 1.0, 2.0, 0.5}) {
    for (std::size_t i = 0; i < 1000; ++i) {
      ASSERT_EQ(real::storedPower(bases[i], exp), stored(bases[i], exp));
    }
  }
}

// Bases whose power and whose product with their root round to different
// doubles: the product lies next to a halfway point, where the power decides.
TEST(Real, StoredPowerNearHalfwayIsThePower) {
  const std::pair<std::uint64_t, int> bases[] = {
      {0x9DB3D8E8187B7544, -65}, {0xF7702CB00343F071, -64}, {0xAC4365C06FC0814E, -64},
      {0xFAA260BFEC532C5B, -66}, {0xA05B8970EF4227DE, -64}, {0xB7D1757D3266612B, -65},
      {0xF621ADBDC4F6441F, -66}, {0xD3503DE067AB529C, -64}, {0xBC109C0EB5576ED0, -64},
      {0xAF85B527CF8CF773, -67}, {0x8AD637780BE8B12C, -65}, {0xB6EE43590C18155A, -64},
  };
  for (const auto& [mantissa, exponent] : bases) {
    const Extended base = ext::fromParts(mantissa, exponent);
    EXPECT_EQ(real::storedPower(base, 1.5), real::store(real::power(base, 1.5))) << mantissa;
  }
  // The first one's power, as the library gives it.
  EXPECT_EQ(real::storedPower(ext::fromParts(0x9DB3D8E8187B7544, -65), 1.5), 0x1.5e17b80b861f7p-3);
}

// storedQuotient is the extended quotient of two doubles stored: over
// random strengths (whole ones too, as a stack's sums often are) among them
// the quotients whose extended rounding lands on a halfway point between two
// doubles and goes to the other one than a double division gives, and at the
// ends of the short road and beyond, with the same errors.
TEST(Real, StoredQuotientIsTheStoredQuotient) {
  const auto stored = [](double a, double b) { return real::store(real::divide(a, b)); };
  std::mt19937_64 random(3);
  int roundedTwice = 0;
  for (int i = 0; i < 1000000; ++i) {
    double a = std::ldexp(static_cast<double>(random() >> 11) * 0x1p-53, 20);
    double b = std::ldexp(static_cast<double>(random() >> 11) * 0x1p-53, 20);
    if (i % 2 == 0) {
      a = std::floor(a);
      b = std::floor(b);
    }
    if (b == 0) continue;
    ASSERT_EQ(real::storedQuotient(a, b), stored(a, b)) << std::hexfloat << a << " " << b;
    ASSERT_EQ(real::storedQuotient(-a, b), stored(-a, b)) << std::hexfloat << a << " " << b;
    if (stored(a, b) != a / b) ++roundedTwice;
  }
  EXPECT_GT(roundedTwice, 0);
  const double ends[] = {
      0x1p-900, 0x1.0000000000001p-900, 0x1p900, 0x1.fffffffffffffp899, 1, 3, 0x1p-1074, 0x1p1023,
      0};
  for (const double a : ends) {
    for (const double b : ends) {
      double quotient = 0, expected = 0;
      EXPECT_EQ(errorOf([&] { quotient = real::storedQuotient(a, b); }),
                errorOf([&] { expected = stored(a, b); }));
      EXPECT_EQ(quotient, expected) << std::hexfloat << a << " " << b;
    }
  }
}

// Bases one extended unit apart on both sides of one whose power is a
// halfway point between two doubles: the powers pass the halfway point 96
// units either side of it, in steps of 1.5 units, through the margin where
// the short road leaves the double to the power.
TEST(Real, StoredPowerAcrossAHalfwayPointIsThePower) {
  std::mt19937_64 random(5);
  for (int i = 0; i < 1500; ++i) {
    const double d = std::ldexp(static_cast<double>(random() >> 11 | 1) * 0x1p-53,
                                -static_cast<int>(random() % 40));
    const Extended halfway = d + static_cast<Extended>(std::nextafter(d, 1.0) - d) / 2;
    const ExtendedParts middle = ext::toParts(ext::pow(halfway, Extended(2) / 3));
    for (int k = -64; k <= 64; ++k) {
      const Extended base =
          ext::fromParts(middle.mantissa + static_cast<std::uint64_t>(k), middle.exponent);
      ASSERT_EQ(real::storedPower(base, 1.5), real::store(real::power(base, 1.5)))
          << std::hex << middle.mantissa << " " << std::dec << k;
    }
  }
}

TEST(Wrapping, ThirtyTwoBitArithmetic) {
  EXPECT_EQ(i32::add(INT32_MAX, 1), INT32_MIN);
  EXPECT_EQ(i32::sub(INT32_MIN, 1), INT32_MAX);
  EXPECT_EQ(i32::mul(65536, 65536), 0);
  EXPECT_EQ(i32::mul(30, 100000000), 3000000000LL - 4294967296LL);
  EXPECT_EQ(i32::neg(INT32_MIN), INT32_MIN);
  EXPECT_EQ(i32::wrap(4294967296LL + 5), 5);
  EXPECT_EQ(i32::wrap(INT64_MIN), 0);
  EXPECT_EQ(roundCount(3e9_x), 3000000000LL - 4294967296LL);
  EXPECT_EQ(roundCount(-2.5_x), -2);
}

}  // namespace
}  // namespace velmora
