// The loss exponent 1.5 by every road that reaches it: the integer road with
// either set of 128-bit steps and the software power against Boost's root of
// the cube; the checked power and the plain one of this build against each
// other and against the power this build's figures come from (the x87 power
// of the C library where Extended is the x87 type on Linux, the software one
// elsewhere); the stored power's short road against the stored power.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "numbers/CheckedArithmetic.h"
#include "numbers/Extended.h"
#include "numbers/ThreeHalvesPower.h"
#include "tests/support/BoostExtended.h"

#if !VELMORA_EXTENDED_SOFT && !defined(__MINGW32__)
#define VELMORA_TEST_LIBRARY_POWER 1
#else
#define VELMORA_TEST_LIBRARY_POWER 0
#endif

namespace velmora {
namespace {

struct ThreeHalvesCase {
  const char* name;
  std::uint64_t mantissa;
  int exponent;
  // Where the x87 power of the C library lies one unit from the correctly
  // rounded power: there the two builds' extended powers differ, and only
  // their doubles agree.
  bool libraryOneUnitOff = false;
};

// A value above zero of this build's type as the software one.
SoftExtended asSoft(Extended x) {
  const ExtendedParts p = ext::toParts(x);
  return SoftExtended::fromParts(p.mantissa, p.exponent);
}

void PrintTo(const ThreeHalvesCase& c, std::ostream* out) {
  *out << c.name;
}

constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;

const ThreeHalvesCase Cases[] = {
    {"One", TopBit, -63},
    {"AQuarterToAnEighth", TopBit, -65},
    {"NineQuartersToTwentySevenEighths", 0x9000000000000000, -62},
    {"FourToEight", TopBit, -61},
    {"TwoThirds", 0xAAAAAAAAAAAAAAAB, -64},
    {"JustBelowOne", ~std::uint64_t{0}, -64, true},
    {"LeastBaseOfTheShortRoad", TopBit, -663},
    {"JustBelowTheShortRoad", ~std::uint64_t{0}, -664, true},
    {"NextToAHalfwayDouble", 0x9DB3D8E8187B7544, -65},
    {"LibraryOneUnitBelow", 0x8D4DB396ADCBED9A, -66, true},
    {"LibraryOneUnitAbove", 0xC86E97283B961889, -65, true},
    {"LibraryOneUnitBelowAgain", 0x98778771C2253967, -65, true},
};

class ThreeHalvesPowers : public testing::TestWithParam<ThreeHalvesCase> {};

TEST_P(ThreeHalvesPowers, EveryRoadGivesTheSameBits) {
  const ThreeHalvesCase& c = GetParam();
  const SoftExtended soft = SoftExtended::fromParts(c.mantissa, c.exponent);
  const SoftExtended rounded = reference::threeHalves(soft);
  EXPECT_EQ(threeHalvesPower<wide::Portable>(soft), rounded);
#if VELMORA_HAS_INT128
  EXPECT_EQ(threeHalvesPower<wide::Native>(soft), rounded);
#endif
  EXPECT_EQ(soft::pow(soft, 1.5), rounded);

  const Extended x = ext::fromParts(c.mantissa, c.exponent);
  const Extended power = real::power(x, 1.5);
  EXPECT_EQ(ext::pow(x, 1.5), power);
  EXPECT_EQ(real::storedPower(x, 1.5), real::store(power));
  EXPECT_EQ(real::store(power), rounded.toDouble());
#if VELMORA_TEST_LIBRARY_POWER
  EXPECT_EQ(power, ::powl(x, 1.5L));
  if (c.libraryOneUnitOff) {
    const SoftExtended below =
        SoftExtended::fromParts(rounded.toParts().mantissa - 1, rounded.toParts().exponent);
    const SoftExtended above =
        SoftExtended::fromParts(rounded.toParts().mantissa + 1, rounded.toParts().exponent);
    EXPECT_TRUE(asSoft(power) == below || asSoft(power) == above) << asSoft(power);
    return;
  }
#endif
  EXPECT_EQ(asSoft(power), rounded);
}

INSTANTIATE_TEST_SUITE_P(Bases, ThreeHalvesPowers, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ThreeHalvesCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace velmora
