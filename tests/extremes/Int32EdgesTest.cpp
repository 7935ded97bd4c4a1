// Counts and levels at the edges of 32 bits: the readers give their defaults
// and clamps, farm figures wrap like the game's integers, and no count read
// is ever negative.
#include <gtest/gtest.h>

#include "tests/support/WindowTest.h"

namespace velmora::test {
namespace {

// 2147483647 of every unit on both sides: the farm space 144 x (2^31 - 1)
// wraps to -144, and every clear's losses and "Stack left" are known-good
// figures, "Stack left" checked by hand: after the first clear of the world
// without archers 1314139892 of each unit stand, 144 x 1314139892 wraps to
// 257583424.
struct MaxRow {
  const char* loss;  // of every unit alike
  const char* wall;
  const char* stackLeft;
};
struct MaxCase {
  World world;
  const char* error;  // "" when none
  std::vector<MaxRow> rows;
};
void PrintTo(const MaxCase& c, std::ostream* os) {
  *os << worldName(c.world);
}

class AllAtMax : public WindowTest, public ::testing::WithParamInterface<MaxCase> {
 protected:
  void SetUp() override {
    enterWorld(form, GetParam().world);
    for (const char* side : {"Att", "Def"}) {
      for (int u = 1; u <= AantalEenheden; ++u) {
        type(side + std::to_string(u), "2147483647");
      }
    }
  }
};

TEST_P(AllAtMax, FarmFiguresAreWrappedSums) {
  const MaxCase& c = GetParam();
  const EditTexts before = editTexts();
  const Errors errors = simulate(c.world);

  EXPECT_EQ(errors, *c.error ? arithmeticFault(c.error) : Errors{});
  EXPECT_EQ(text("Clear1"), "-144");
  EXPECT_EQ(text("Stack1"), "-144");
  ASSERT_EQ(results().rowCount(), static_cast<int>(c.rows.size()) + 2);
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    Texts expected{std::to_string(r)};
    expected.insert(expected.end(), 12, c.rows[i].loss);
    expected.insert(expected.end(), {c.rows[i].wall, "0", c.rows[i].stackLeft, "100%"});
    EXPECT_EQ(row(r), expected);
  }
  expectUnchanged(before, simulationWrites());
  expectReadersNeverNegative();
}

// With archers the wall falls by the stack's lost share, a quotient of 32-bit
// troop sums. Twelve full counts wrap the stack's size to -12, so after the
// first clear the wall stands far above 20, and the next clear's wall factor
// 1.037^wall lies beyond any real.
const MaxCase MaxCases[] = {
    {World::Standaard, "", {{"833343755", "0", "257583424"}, {"1314139892", "0", "0"}}},
    {World::Boog, "Floating point overflow.", {{"1179169901", "847388228", "1998225952"}}},
};

INSTANTIATE_TEST_SUITE_P(Worlds, AllAtMax, ::testing::ValuesIn(MaxCases),
                         [](const auto& info) { return std::string(worldName(info.param.world)); });

// A text at the edge of 32 bits reads exactly like the text it stands for:
// the reader's default, or the value it is clamped to.
struct ReadsAs {
  const char* name;
  std::vector<const char*> ticks;
  const char* field;
  const char* text;
  const char* as;
};
void PrintTo(const ReadsAs& c, std::ostream* os) {
  *os << c.name;
}

class ReadsLike : public WindowTest,
                  public ::testing::WithParamInterface<std::tuple<ReadsAs, World>> {
 protected:
  // Everything a run shows.
  Texts shown(World world) {
    const Errors errors = simulate(world);
    Texts all;
    for (const ErrorMessage& error : errors) all.push_back(error.text);
    for (const auto& cell : cells(results())) all.push_back(cell);
    for (const auto& cell : cells(buildTimes())) all.push_back(cell);
    for (const auto& loss : losses()) all.push_back(loss);
    for (const char* name : {"Clear1", "Clear2", "Clear3", "Stack1"}) all.push_back(text(name));
    return all;
  }
};

TEST_P(ReadsLike, TheReadersDefaultOrClamp) {
  const auto& [c, world] = GetParam();
  enterWorld(form, world);
  for (const char* box : c.ticks) tick(box);
  type(c.field, c.as);
  const Texts expected = shown(world);
  type(c.field, c.text);
  EXPECT_EQ(shown(world), expected);
  EXPECT_EQ(text(c.field), c.text);
  expectReadersNeverNegative();
}

const ReadsAs ReadsAsCases[] = {
    {"TroopsMinInt", {}, "Att3", "-2147483648", "0"},
    {"TroopsHexMinusOne", {}, "Def1", "$FFFFFFFF", "0"},
    {"TroopsBeyondInt", {}, "Def8", "999999999999", "0"},
    {"RamsMinInt", {}, "Att9", "-2147483648", "0"},
    {"ScoutsHexMinusOne", {}, "Att5", "$FFFFFFFF", "0"},
    {"WallBeyondInt", {}, "Muur", "999999999999", "0"},
    {"WallMinInt", {}, "Muur", "-2147483648", "0"},
    {"WallHexMinusOne", {}, "Muur", "$FFFFFFFF", "0"},
    {"WallMaxInt", {}, "Muur", "2147483647", "20"},
    {"TechMinInt", {}, "TechAtt3", "-2147483648", "1"},
    {"TechMaxInt", {}, "TechDef1", "2147483647", "3"},
    {"TechBeyondInt", {}, "TechAtt9", "999999999999", "1"},
    {"FarmLevelBeyondInt", {"CheckBox2"}, "Boer", "999999999999", "30"},
    {"FarmLevelMinInt", {"CheckBox2"}, "Boer", "-2147483648", "1"},
    {"LimitBeyondInt", {"CheckBox2"}, "Limiet", "999999999999", "10000"},
    {"MoraleMinInt", {}, "Moraal", "-2147483648", "30"},
    {"MoraleBeyondInt", {}, "Moraal", "999999999999", "100"},
    {"LuckMinInt", {}, "Geluk1", "-2147483648", "-25"},
    {"LuckMaxInt", {}, "Geluk1", "2147483647", "25"},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadsLike,
                         ::testing::Combine(::testing::ValuesIn(ReadsAsCases),
                                            ::testing::Values(World::Standaard, World::Boog)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == World::Boog ? "WithArchers" : "");
                         });

// "Troepen invullen" reads its counts strictly and takes them as they are;
// count times villages is rounded and kept in 32 bits.
struct FillCase {
  const char* name;
  bool farmLimit;
  Fields fields;
  Fields expected;
};
void PrintTo(const FillCase& c, std::ostream* os) {
  *os << c.name;
}

class FillAtTheEdge : public WindowTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillAtTheEdge, KeepsTheLow32Bits) {
  const FillCase& c = GetParam();
  if (c.farmLimit) tick("CheckBox2");
  type(c.fields);
  const EditTexts before = editTexts();
  EXPECT_TRUE(fillDefence().empty());
  for (auto [name, value] : c.expected) EXPECT_EQ(text(name), value) << name;
  expectUnchanged(before, fillerWrites());
  expectReadersNeverNegative();
}

const FillCase FillCases[] = {
    {"MaxTimesTwo",
     false,
     {{"AantalDorp", "2"}, {"DefOp1", "2147483647"}},
     {{"Def1", "-2"}, {"AantalDorp", "2"}}},  // 2 x (2^31 - 1) wraps
    {"MinTimesTwo",
     false,
     {{"AantalDorp", "2"}, {"DefOp2", "-2147483648"}},
     {{"Def2", "0"}}},  // 2 x -2^31 wraps
    {"HexMinusOne", false, {{"AantalDorp", "3"}, {"DefOp3", "$FFFFFFFF"}}, {{"Def4", "-3"}}},
    // Farm limit 45000 over a build-up whose farm space 6 x (2^31 - 1) wraps to
    // -6: -7500 villages, and -7500 x (2^31 - 1) wraps to 7500 Zware.
    {"FarmSpaceWraps",
     true,
     {{"DefOp4", "2147483647"}},
     {{"AantalDorp", "-7500"}, {"Def8", "7500"}, {"Def1", "0"}}},
};

INSTANTIATE_TEST_SUITE_P(Table, FillAtTheEdge, ::testing::ValuesIn(FillCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::test
