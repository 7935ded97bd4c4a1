// Real texts: reading with the decimal comma and showing 15 significant digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"
#include "tests/numbers/ErrorOf.h"
#include "tests/support/ExtendedReference.h"

namespace velmora {
namespace {

const Extended Inf = ext::infinity();

// mantissa x 2^exponent: an extended value exactly, whatever Extended is.
Extended bits(std::uint64_t mantissa, int exponent) {
  return ext::fromParts(mantissa, exponent);
}

struct ReadCase {
  const char* name;
  std::string_view text;
  std::optional<Extended> expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

// The expected values are the correctly rounded extended values.
const ReadCase ReadCases[] = {
    {"Integer", "75", 75},
    {"Comma", "75,5", 75.5},
    {"Tenth", "0,1", bits(0xCCCCCCCCCCCCCCCD, -67)},
    {"Scientific", "1,5E20", 1.5e20},
    {"NegativeExponent", "5E-5", bits(0xD1B71758E219652C, -78)},
    {"LowerE", "2,5e+3", 2500},
    {"CommaFirst", ",5", 0.5},
    {"CommaLast", "5,", 5},
    {"LoneComma", ",", std::nullopt},
    {"TwoCommas", "1,2,3", std::nullopt},
    {"Dot", "75.5", std::nullopt},
    {"ExponentWithoutDigits", "1E", std::nullopt},
    {"ExponentSignWithoutDigits", "1E-", std::nullopt},
    {"ExponentAlone", "E5", std::nullopt},
    {"CommaInExponent", "1E2,5", std::nullopt},
    {"SpacesAround", "  -2,5  ", -2.5},
    {"TabBefore", "\t2", std::nullopt},
    {"SpaceInside", "1 000", std::nullopt},
    {"PlusSign", "+3", 3},
    {"LoneMinus", "-", std::nullopt},
    {"Empty", "", std::nullopt},
    {"OnlySpaces", "  ", std::nullopt},
    {"Infinity", "inf", std::nullopt},
    {"NotANumber", "nan", std::nullopt},
    {"HexReal", "0x1p3", std::nullopt},
    {"DollarHex", "$10", std::nullopt},
    {"BeyondDouble", "1E400", bits(0xDA763FC8CB9FF9E6, 1265)},
    {"BeyondExtended", "1E5000", Inf},
    {"NegativeBeyondExtended", "-1E5000", -Inf},
    {"BelowExtended", "1E-5000", 0},
    {"LargestExtended", "1,18973149535723176502E4932", bits(0xFFFFFFFFFFFFFFFF, 16320)},
#if !VELMORA_EXTENDED_SOFT
    // The x87 type's subnormals; the software type has none (below 2^-16382
    // it keeps 0, which stores as 0 all the same).
    {"SmallestDenormal", "3,6451995318824746025E-4951", 3.6451995318824746025e-4951_x},
#endif
    {"ZerosBeforeSignificant", "0000,000123E3", bits(0xFBE76C8B43958106, -67)},
};

class RealRead : public testing::TestWithParam<ReadCase> {};

TEST_P(RealRead, Parses) {
  EXPECT_EQ(parseReal(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Rule2, RealRead, testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RealRead, MinusZeroKeepsItsSign) {
  const auto zero = parseReal("-0,0");
  ASSERT_TRUE(zero);
  EXPECT_TRUE(*zero == 0.0_x && reference::signBit(*zero));
}

TEST(RealRead, StoringBeyondTheDoubleRangeOverflows) {
  for (const char* text : {"1E400", "-1E400", "1E5000"}) {
    const auto value = parseReal(text);
    ASSERT_TRUE(value) << text;
    EXPECT_EQ(errorOf([&] { real::store(*value); }), Overloop) << text;
  }
}

// 1 + 2^-64 lies exactly halfway between two extended values: the tie goes to
// the even one, anything beyond it, however far out, goes up.
TEST(RealRead, RoundsCorrectlyFarBeyondTheKeptDigits) {
  const std::string half = "1,0000000000000000000542101086242752217003726400434970855712890625";
  const Extended up = 1.0_x + 0x1p-63_x;
  EXPECT_EQ(parseReal(half), 1.0_x);
  EXPECT_EQ(parseReal(half + std::string(50000, '0')), 1.0_x);
  EXPECT_EQ(parseReal(half + std::string(50000, '0') + "1"), up);
  EXPECT_EQ(parseReal(half + std::string(50000, '0') + "1E0"), up);
}

TEST(RealRead, HugeTextsStayCheap) {
  const std::string digits(1 << 20, '7');
  EXPECT_EQ(parseReal(digits), Inf);
  EXPECT_EQ(parseReal("0," + digits), 7.0_x / 9.0_x);
  EXPECT_EQ(parseReal("0," + std::string(1 << 20, '0') + "25E1048577"), 2.5_x);
  EXPECT_EQ(parseReal(digits + "E-1048576"), 7.0_x / 9.0_x);
  EXPECT_EQ(parseReal("1E100000000000000000000"), Inf);
  EXPECT_EQ(parseReal("1E-100000000000000000000"), 0.0_x);
  EXPECT_EQ(parseReal("0E" + digits), 0.0_x);
  EXPECT_EQ(parseReal("1E" + digits), Inf);
  EXPECT_EQ(parseReal("1E-" + digits), 0.0_x);
  EXPECT_EQ(parseReal(digits + ","), Inf);
}

// Short texts are read without the general conversion; every text must read
// as the reference reads it, correctly rounded, short or long.
TEST(RealRead, AgreesWithTheReferenceOnShortAndLongTexts) {
  std::mt19937_64 random(5);
  for (int i = 0; i < 20000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    const int digits = static_cast<int>(random() % 24) + 1;
    const int comma = static_cast<int>(random() % (digits + 1));
    for (int k = 0; k < digits; ++k) {
      if (k == comma && k > 0) text += ',';
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 2) {
      // Appended in two steps: GCC 12's release build misreads "E" + string
      // as an oversized copy and stops on its warning.
      text += 'E';
      text += std::to_string(static_cast<int>(random() % 70) - 35);
    }
    std::string dotted = text;
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    ASSERT_EQ(parseReal(text), reference::read(dotted)) << text;
  }
}

struct ShowCase {
  const char* name;
  Extended value;
  std::string_view expected;
};

void PrintTo(const ShowCase& c, std::ostream* os) {
  *os << c.name;
}

const ShowCase ShowCases[] = {
    {"Zero", 0.0_x, "0"},
    {"MinusZero", -0.0_x, "0"},
    {"Whole", 3.0_x, "3"},
    {"Hundred", 100.0_x, "100"},
    {"Half", 2.5_x, "2,5"},
    {"Negative", -7.3_x, "-7,3"},
    {"DoubleSum", 0.1 + 0.2, "0,3"},
    {"Third", 1.0_x / 3.0_x, "0,333333333333333"},
    {"ExtendedTenth", 0.1_x, "0,1"},
    {"TenThousandth", 0.0001, "0,0001"},
    {"JustBelowTenThousandth", 0.00009999, "9,999E-5"},
    {"RoundsUpToTenThousandth", 0.000099999999999999999_x, "0,0001"},
    {"FiveEMinus5", 5e-5, "5E-5"},
    {"FifteenDigits", 123456789012345.0_x, "123456789012345"},
    {"OneE15", 1e15, "1E15"},
    {"RoundsUpToSixteenDigits", 999999999999999.5_x, "1E15"},
    {"RoundsDownBelow", 999999999999999.4_x, "999999999999999"},
    {"TieToEvenDown", 123456789012344.5_x, "123456789012344"},
    {"TieToEvenUp", 123456789012345.5_x, "123456789012346"},
    {"OnePointFiveE20", 1.5e20, "1,5E20"},
    {"NegativeSmall", -1.5e-7, "-1,5E-7"},
    {"NegativeLarge", -1e100, "-1E100"},
    {"LargestExtended", 1.18973149535723176502e4932_x, "1,18973149535723E4932"},
#if !VELMORA_EXTENDED_SOFT
    {"SmallestDenormal", 3.6451995318824746025e-4951_x, "3,64519953188247E-4951"},
#endif
    {"FractionOfLargeValue", 12345678.25_x, "12345678,25"},
    {"NotANumber", reference::quietNaN(), "NAN"},
    {"Infinity", Inf, "INF"},
    {"MinusInfinity", -Inf, "-INF"},
};

class RealShow : public testing::TestWithParam<ShowCase> {};

TEST_P(RealShow, Formats) {
  EXPECT_EQ(formatReal(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rule4, RealShow, testing::ValuesIn(ShowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RealShow, ShownTextReadsBackToTheShownValue) {
  for (const Extended& v : {0.1_x, -2.75_x, 1e-20_x, 6.02214076e23_x, 19800.0_x}) {
    const std::string shown = formatReal(v);
    const auto read = parseReal(shown);
    ASSERT_TRUE(read) << shown;
    EXPECT_EQ(formatReal(*read), shown);
  }
}

// Rule 4 built on the reference's own rounding to 15 significant digits.
std::string rule4(const Extended& v) {
  if (v == 0) return "0";
  const std::string scientific = reference::scientific(v, 14);
  std::string_view printed(scientific);
  std::string text = printed.starts_with('-') ? "-" : "";
  if (printed.starts_with('-')) printed.remove_prefix(1);
  const std::size_t e = printed.find('e');
  std::string digits{printed.substr(0, 1)};
  digits += printed.substr(2, e - 2);
  const int exponent = std::stoi(std::string(printed.substr(e + 1)));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (exponent < -4 || exponent > 14) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "," + digits.substr(1);
    return text + "E" + std::to_string(exponent);
  }
  if (exponent < 0)
    return text + "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto whole = static_cast<std::size_t>(exponent + 1);
  if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
  return text + digits.substr(0, whole) + "," + digits.substr(whole);
}

// Values with a few decimals take a shorter road to their text than others;
// both must give rule 4, right up to where the shorter road gives up.
TEST(RealShow, FollowsRule4AtEveryScaleAndNearEveryShortDecimal) {
  std::mt19937_64 random(11);
  const Extended twoToMinus64 = 0x1p-64_x;
  using std::ldexp;
  std::vector<Extended> values{1e11_x, 1e11_x - 0.0001_x, 99999999999.99995_x, 0.0001_x, 0.00015_x};
  const Extended powers[] = {1, 10, 100, 1000, 1e4, 1e5, 1e6, 1e8};
  // On 32-bit ARM Boost's 32-bit limbs make the reference's conversion of
  // every value cost milliseconds under the emulator.
  constexpr int Rounds = sizeof(void*) == 4 ? 1000 : 30000;
  for (int i = 0; i < Rounds; ++i) {
    const auto n = static_cast<Extended>(random() % 1000000000000000ull >> (random() % 50));
    const Extended decimal = n / powers[random() % 8];
    const auto asDouble = static_cast<double>(decimal);
    values.push_back(decimal);
    values.push_back(-asDouble);
    // Just off a short decimal, by a few units in the last place of either type.
    const int steps = static_cast<int>(random() % 5) + 1;
    const Extended ulp = reference::nextUp(decimal) - decimal;
    values.push_back(decimal + ulp * static_cast<Extended>(steps << (i % 13)));
    values.push_back(asDouble - (asDouble - std::nextafter(asDouble, 0.0)) * steps);
    values.push_back(static_cast<Extended>(Afronden(4, n / 1e15_x)) * 100);
    values.push_back(ldexp(static_cast<Extended>(random()) * twoToMinus64,
                           static_cast<int>(random() % 60) - 20));
  }
  for (const Extended& v : values) ASSERT_EQ(formatReal(v), rule4(v)) << static_cast<double>(v);
}

}  // namespace
}  // namespace velmora
