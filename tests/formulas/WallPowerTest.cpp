// The wall's powers: the tables of levels 0 to 20 against the power they
// stand for, and the levels beyond the tables.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/Formulas.h"
#include "numbers/NumberText.h"

namespace velmora {
namespace {

Extended grondtal(const char* text) {
  const std::optional<Extended> waarde = parseReal(text);
  EXPECT_TRUE(waarde.has_value()) << text;
  return waarde.value_or(0);
}

TEST(MuurMacht, LevelZeroIsOneAndLevelOneTheGrondtal) {
  EXPECT_EQ(VerdedigingsMuurMacht(0), 1);
  EXPECT_EQ(RamMuurMacht(0), 1);
  EXPECT_EQ(VerdedigingsMuurMacht(1), grondtal("1,037"));
  EXPECT_EQ(RamMuurMacht(1), grondtal("1,09"));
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

#if !VELMORA_EXTENDED_SOFT && !defined(__MINGW32__)
// Where Extended is the x87 type the tables hold exactly what the x87 power
// of the GNU C library gives, so the hardware build computes as it always
// did. (MinGW's power is another one; there the tables stand for it.)
TEST(MuurMacht, TablesEqualTheHardwarePower) {
  for (std::int32_t muur = 0; muur <= 25; ++muur) {
    EXPECT_EQ(VerdedigingsMuurMacht(muur), ::powl(1.037L, static_cast<long double>(muur))) << muur;
    EXPECT_EQ(RamMuurMacht(muur), ::powl(1.09L, static_cast<long double>(muur))) << muur;
  }
}
#endif

}  // namespace
}  // namespace velmora
