// Afronden and PuntNaarKomma.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "numbers/NumberText.h"
#include "tests/numbers/ErrorOf.h"
#include "tests/support/ExtendedReference.h"

namespace velmora {
namespace {

// Checks the rounding of Afronden and the comma replacement of PuntNaarKomma, each with a table of
// named rows run by a parameterized test. Separate tests cover what the tables can't express: the
// error Afronden raises out of range, caught through errorOf, and whether parseReal accepts the
// text PuntNaarKomma returns.
struct AfrondenCase {
  const char* name;
  int decimals;
  Extended value;
  double expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure instead of the struct's raw bytes.
void PrintTo(const AfrondenCase& c, std::ostream* os) {
  *os << c.name;
}

// JustBelowHalf guards against rounding by adding a half in double, where 0.49999999999999994 +
// 0.5 already gives 1. In SmallNegativeToZero the comparison can't tell 0.0 from -0.0, so the sign
// of that result is left open.
const AfrondenCase AfrondenCases[] = {
    {"HalfUp", 0, 0.5, 1.0},
    {"MinusHalfDown", 0, -0.5, -1.0},
    {"HalfAwayNotEven", 0, 2.5, 3.0},
    {"OneDecimalTie", 1, 2.25, 2.3},
    {"OneDecimalNegativeTie", 1, -2.25, -2.3},
    {"DoubleJustBelowTie", 2, 1.005, 1.0},
    {"JustBelowHalf", 0, 0.49999999999999994, 0.0},
    {"FourDecimals", 4, Extended(2) / 3, 0.6667},
    {"SmallNegativeToZero", 1, -0.04, 0.0},
    {"LuckTop", 1, 0.9999999999999999 * 50 - 25, 25.0},
    {"LuckBottom", 1, -25.0, -25.0},
    {"LargestInRange", 0, 9.2e18_x, 9.2e18},
};

class AfrondenTable : public testing::TestWithParam<AfrondenCase> {};

TEST_P(AfrondenTable, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(Afronden(GetParam().decimals, GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Afronden, AfrondenTable, testing::ValuesIn(AfrondenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit holds for the value after scaling: -1e15 fits in 64 bits, but with 4 decimals it
// becomes -1e19, below the lowest value of about -9.22e18.
TEST(Afronden, BeyondTheSixtyFourBitRangeIsInvalid) {
  EXPECT_EQ(errorOf([] { Afronden(0, 9.3e18_x); }), OngeldigeBewerking);
  EXPECT_EQ(errorOf([] { Afronden(4, -1e15_x); }), OngeldigeBewerking);
  EXPECT_EQ(errorOf([] { Afronden(2, reference::quietNaN()); }), OngeldigeBewerking);
  EXPECT_EQ(errorOf([] { Afronden(2, ext::infinity()); }), OngeldigeBewerking);
}

struct KommaCase {
  const char* name;
  std::string_view text;
  std::string_view expected;
};

void PrintTo(const KommaCase& c, std::ostream* os) {
  *os << c.name;
}

// The position of a dot decides, not how many there are: in 12345.6 it is the sixth character and
// changes, in 123456.7 the seventh and stays.
const KommaCase KommaCases[] = {
    {"Empty", "", ""},
    {"NoDot", "75,5", "75,5"},
    {"Dot", "75.5", "75,5"},
    {"DotSixth", "12345.6", "12345,6"},
    {"DotSeventh", "123456.7", "123456.7"},
    {"DotBeyond", "1234567.5", "1234567.5"},
    {"EveryDotInSix", "1.2.3.4", "1,2,3,4"},
    {"OnlyTheFirstSix", "........", ",,,,,,.."},
};

class KommaTable : public testing::TestWithParam<KommaCase> {};

TEST_P(KommaTable, TurnsEarlyDotsIntoCommas) {
  EXPECT_EQ(PuntNaarKomma(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(PuntNaarKomma, KommaTable, testing::ValuesIn(KommaCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The dot in 1234567.5 is the eighth character, so it survives, and parseReal, which takes only a
// comma, returns nothing.
TEST(PuntNaarKomma, TypedDotReadsAsTheCommaValue) {
  EXPECT_EQ(parseReal(PuntNaarKomma("75.5")), 75.5_x);
  EXPECT_EQ(parseReal(PuntNaarKomma("1234567.5")), std::nullopt);
}

}  // namespace
}  // namespace velmora
