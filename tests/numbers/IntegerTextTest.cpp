// Integer texts: what a troop, level or wall field reads.
#include <gtest/gtest.h>

#include <climits>

#include "numbers/CheckedArithmetic.h"
#include "numbers/NumberText.h"

namespace velmora {
namespace {

// Checks how parseInteger reads text into a 32-bit value, how parseIntegerStrict reports text it
// refuses, and how formatInteger writes a value. Table rows run through a parameterized fixture,
// one named test per row, where nullopt stands for a refusal. The strict reader and the formatter
// have separate tests below the table.
struct IntegerCase {
  const char* name;
  std::string_view text;
  std::optional<std::int32_t> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// IntegerCase.
void PrintTo(const IntegerCase& c, std::ostream* os) {
  *os << c.name;
}

// Decimal texts must fit the signed range, but hexadecimal ones fill a 32-bit pattern: $FFFFFFFF
// reads as -1. A minus then negates with wrapping, so -$FFFFFFFF gives 1 and -0x80000000 stays
// INT32_MIN.
const IntegerCase IntegerCases[] = {
    {"Plain", "9000", 9000},
    {"LeadingSpaces", " 9000", 9000},
    {"TrailingSpace", "9000 ", std::nullopt},
    {"ThousandsDot", "9.000", std::nullopt},
    {"LeadingTab", "\t9000", std::nullopt},
    {"LeadingZeros", "0000000000000000000000012", 12},
    {"Max", "2147483647", INT32_MAX},
    {"JustAboveMax", "2147483648", std::nullopt},
    {"Min", "-2147483648", INT32_MIN},
    {"JustBelowMin", "-2147483649", std::nullopt},
    {"HugeDecimal", "99999999999999999999999999", std::nullopt},
    {"PlusSign", "+5", 5},
    {"MinusZero", "-0", 0},
    {"LoneMinus", "-", std::nullopt},
    {"LonePlus", "+", std::nullopt},
    {"SpaceAfterSign", "- 5", std::nullopt},
    {"TwoSigns", "--5", std::nullopt},
    {"Empty", "", std::nullopt},
    {"OnlySpaces", "   ", std::nullopt},
    {"Letters", "abc", std::nullopt},
    {"DigitThenLetter", "5a", std::nullopt},
    {"Exponent", "1e3", std::nullopt},
    {"DollarHex", "$10", 16},
    {"DollarAllOnes", "$FFFFFFFF", -1},
    {"DollarHighBit", "$80000000", INT32_MIN},
    {"ZeroXMax", "0x7FFFFFFF", INT32_MAX},
    {"UpperZeroX", "0Xff", 255},
    {"BareX", "xff", 255},
    {"BareUpperX", "X1a", 26},
    {"HexLeadingZerosFree", "$0000000010", 16},
    {"HexNineDigits", "$100000000", std::nullopt},
    {"NegatedHex", "-$10", -16},
    {"NegatedAllOnes", "-$FFFFFFFF", 1},
    {"NegatedHighBitWraps", "-0x80000000", INT32_MIN},
    {"PlusHex", "+x10", 16},
    {"LoneDollar", "$", std::nullopt},
    {"LoneZeroX", "0x", std::nullopt},
    {"LoneX", "x", std::nullopt},
    {"SignAfterPrefix", "$-1", std::nullopt},
    {"BadHexDigit", "$1G", std::nullopt},
    {"HexTrailingSpace", "$10 ", std::nullopt},
    {"FullwidthDigit", "\xEF\xBC\x91", std::nullopt},
};

class IntegerText : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerText, Parses) {
  EXPECT_EQ(parseInteger(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// Row names become test name suffixes, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Rule1, IntegerText, testing::ValuesIn(IntegerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IntegerText, StrictReadRaisesWithTheText) {
  EXPECT_EQ(parseIntegerStrict(" $1F"), 31);
  try {
    parseIntegerStrict("12 ");
    // Without this, a call that raises nothing would pass unnoticed.
    FAIL() << "no error raised";
  } catch (const HandlerError& e) {
    EXPECT_STREQ(e.what(), "'12 ' is not a valid integer value");
  }
  using namespace std::string_view_literals;
  try {
    // The sv literal keeps the NUL and the x; a plain literal would end after the valid 7. The
    // message stops at the NUL.
    parseIntegerStrict("7\0x"sv);
    FAIL() << "no error raised";
  } catch (const HandlerError& e) {
    EXPECT_STREQ(e.what(), "'7' is not a valid integer value");
  }
}

TEST(IntegerText, Shows) {
  EXPECT_EQ(formatInteger(0), "0");
  EXPECT_EQ(formatInteger(1600), "1600");
  EXPECT_EQ(formatInteger(-7), "-7");
  // This value has no positive counterpart in 64 bits, so negating it before printing would
  // overflow.
  EXPECT_EQ(formatInteger(INT64_MIN), "-9223372036854775808");
}

}  // namespace
}  // namespace velmora
