// formatFixed: a double's exact value to a fixed number of decimals, halves
// away from zero, with a comma, as every face writes a share.
#include <gtest/gtest.h>

#include <string>

#include "numbers/NumberText.h"

namespace velmora {
namespace {

// Checks formatFixed against a table in which each row gives a double, a number of decimals and
// the exact text expected. One parameterized test runs over the table, and the rows share no
// state. The rows mix true ties, values a double holds just off a tie, signed zeros and the
// largest and smallest magnitudes.
struct FixedTextCase {
  const char* name;
  double value;
  int decimals;
  const char* expected;
};

// Only a value that binary holds exactly can be a tie: 0.125 is one and goes up to 0,13, while
// 1.005 is held slightly lower and gives 1,00. The sign follows the value, not the digits shown,
// so -0.001 gives -0,00 but -0.0 gives 0,00.
const FixedTextCase FixedTextCases[] = {
    {"Zero", 0.0, 2, "0,00"},
    {"MinusZeroHasNoSign", -0.0, 2, "0,00"},
    {"ShareOfTheDefaultRun", 0.2086 * 100, 2, "20,86"},
    {"ExactTieAwayFromZero", 0.125, 2, "0,13"},
    {"ExactTieOfAPercent", 12.625, 2, "12,63"},
    {"HalfToOne", 0.5, 0, "1"},
    {"TwoAndAHalfToThreeNotEven", 2.5, 0, "3"},
    {"JustBelowATieAsHeld", 2.675, 2, "2,67"},  // 2.67499999999999982…
    {"OneAndAHalfThousandthAsHeld", 1.005, 2, "1,00"},
    {"RoundsUpIntoTheNextWhole", 99.999999, 2, "100,00"},
    {"SmallNegativeKeepsItsSign", -0.001, 2, "-0,00"},
    {"Negative", -20.855, 2, "-20,86"},  // -20.85500000000000042…
    {"Tiny", 1e-300, 2, "0,00"},
    {"LeastSubnormal", 5e-324, 4, "0,0000"},
    {"FourDecimals", 0.0001, 4, "0,0001"},
    {"OneDecimal", 21.1, 1, "21,1"},
    {"Hundred", 100.0, 4, "100,0000"},
    {"LargestWhole", 9007199254740991.0, 0, "9007199254740991"},
    {"HalfBelowTwoToTheFiftyThree", 4503599627370495.5, 0, "4503599627370496"},
};

class FixedText : public testing::TestWithParam<FixedTextCase> {};

TEST_P(FixedText, RoundsTheExactValueHalvesAwayFromZero) {
  EXPECT_EQ(formatFixed(GetParam().value, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, FixedText, testing::ValuesIn(FixedTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
