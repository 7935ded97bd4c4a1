// The wall's powers: the tables of levels 0 to 20 against the power they
// stand for, and the levels beyond the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/Formulas.h"
#include "numbers/Extended.h"
#include "numbers/NumberText.h"

namespace velmora {
namespace {

Extended parsed(const char* text) {
  const std::optional<Extended> value = parseReal(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(0);
}

TEST(MuurMacht, LevelZeroIsOneAndLevelOneTheGrondtal) {
  EXPECT_EQ(VerdedigingsMuurMacht(0), 1);
  EXPECT_EQ(RamMuurMacht(0), 1);
  EXPECT_EQ(VerdedigingsMuurMacht(1), parsed("1,037"));
  EXPECT_EQ(RamMuurMacht(1), parsed("1,09"));
}

TEST(MuurMacht, EveryLevelGrowsByAboutTheGrondtal) {
  for (std::int32_t muur = 1; muur <= 25; ++muur) {
    const double verdediging =
        ext::toDouble(VerdedigingsMuurMacht(muur) / VerdedigingsMuurMacht(muur - 1));
    const double ram = ext::toDouble(RamMuurMacht(muur) / RamMuurMacht(muur - 1));
    EXPECT_NEAR(verdediging, 1.037, 1e-15) << muur;
    EXPECT_NEAR(ram, 1.09, 1e-15) << muur;
  }
}

// Whether two positive values lie at most one unit in the last place of the
// larger apart.
bool withinOneUnit(Extended a, Extended b) {
  const int unit = std::max(ext::toParts(a).exponent, ext::toParts(b).exponent);
  return ext::fabs(a - b) <= ext::fromParts(1, unit);
}

// The tables hold what the x87 power of the GNU C library gave when they were
// made, so the hardware build computes as it always did. That power is not
// correctly rounded everywhere and later C libraries mend some levels (1.09 to
// the 11th came one unit low), so every level lies within one unit of the
// correctly rounded power and of the C library's power of the day.
TEST(MuurMacht, TablesLieWithinOneUnitOfThePower) {
  const Extended verdediging = VerdedigingsMuurMacht(1);
  const Extended ram = RamMuurMacht(1);
  for (std::int32_t muur = 0; muur <= 20; ++muur) {
    const Extended n = muur;
    EXPECT_TRUE(withinOneUnit(VerdedigingsMuurMacht(muur), ext::pow(verdediging, n))) << muur;
    EXPECT_TRUE(withinOneUnit(RamMuurMacht(muur), ext::pow(ram, n))) << muur;
#if !VELMORA_EXTENDED_SOFT && !defined(__MINGW32__)
    EXPECT_TRUE(withinOneUnit(VerdedigingsMuurMacht(muur), ::powl(1.037L, n))) << muur;
    EXPECT_TRUE(withinOneUnit(RamMuurMacht(muur), ::powl(1.09L, n))) << muur;
#endif
  }
}

}  // namespace
}  // namespace velmora
