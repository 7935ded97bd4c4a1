// Counts and levels at the edges of 32 bits: the readers give their defaults
// and clamps, farm figures wrap like the game's integers, and no count read
// is ever negative.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/Formulas.h"
#include "tests/extremes/Extremen.h"

namespace velmora::test {
namespace {

constexpr std::int64_t Max = INT32_MAX;

// 2147483647 of every unit on both sides.
class OpMax : public Extreem {
 protected:
  void zetAllesOpMax() {
    for (const char* kant : {"Att", "Def"}) {
      for (int u = 1; u <= AantalEenheden; ++u) zet(kant + std::to_string(u), "2147483647");
    }
  }
};

class AllesOpMax : public OpMax, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) vink("CheckBox4");
    zetAllesOpMax();
  }
  Errors simuleerHier() { return GetParam() ? simuleerMetBoog() : simuleer(); }
};

// Every row's "Stack left" is the wrapped farm space of what the rows before
// it left, and no clear kills more than is left.
TEST_P(AllesOpMax, FarmFiguresAreWrappedSums) {
  const Teksten voor = edits();
  const Errors fouten = simuleerHier();

  const std::vector<std::int64_t> vol(AantalEenheden + 1, Max);
  EXPECT_EQ(tekst("Clear1"), std::to_string(boerderij(vol)));
  EXPECT_EQ(tekst("Stack1"), std::to_string(boerderij(vol)));
  std::vector<std::int64_t> over = vol;
  const int rijen = uitslag().rowCount() - 2;
  ASSERT_GE(rijen, 1);
  for (int r = 1; r <= rijen; ++r) {
    for (int u = 1; u <= AantalEenheden; ++u) {
      const std::int64_t verlies = std::stoll(std::string(uitslag().cell(u, r)));
      EXPECT_GE(verlies, 0);
      EXPECT_LE(verlies, over[static_cast<std::size_t>(u)]);
      over[static_cast<std::size_t>(u)] -= verlies;
    }
    EXPECT_EQ(uitslag().cell(15, r), std::to_string(boerderij(over))) << "row " << r;
  }
  verwachtOngewijzigd(voor, simulatieSchrijft());
  verwachtLezersNietNegatief();
  if (!GetParam()) {
    EXPECT_TRUE(fouten.empty());
    EXPECT_EQ(uitslag().cell(15, rijen), "0");
  }
}

// With archers the wall falls by the stack's lost share, DefNa / DefVoor, a
// quotient of 32-bit troop sums. Twelve full counts wrap DefVoor to -12, so
// after the first clear the wall stands far above 20, and the next clear's
// wall factor 1.037^wall lies beyond any real.
TEST_F(OpMax, ArcherWorldsWrappedTroopSumsRaiseTheWall) {
  vink("CheckBox4");
  zetAllesOpMax();
  EXPECT_EQ(simuleerMetBoog(), Errors{"Floating point overflow."});
  ASSERT_EQ(uitslag().rowCount(), 3);

  const std::int32_t defVoor = wrap32(12 * Max);
  ASSERT_EQ(defVoor, -12);
  std::int64_t over = 0;
  for (int u = 1; u <= AantalEenheden; ++u) {
    over += Max - std::stoll(std::string(uitslag().cell(u, 1)));
  }
  const std::int32_t defNa = wrap32(defVoor - wrap32(over));
  const double schade = RamSchade(1, INT32_MAX, 20, AanvalWaarde, 1.0);
  const auto val = static_cast<std::int64_t>(
      std::nearbyintl(static_cast<long double>(defNa) * schade / defVoor));
  const std::int32_t muur = std::max(wrap32(20 - static_cast<std::int64_t>(wrap32(val))), 0);
  EXPECT_GT(muur, 20);
  EXPECT_EQ(uitslag().cell(13, 1), std::to_string(muur));
}

INSTANTIATE_TEST_SUITE_P(Worlds, AllesOpMax, ::testing::Bool(), [](const auto& info) {
  return info.param ? "WithArchers" : "WithoutArchers";
});

// A text at the edge of 32 bits reads exactly like the text it stands for:
// the reader's default, or the value it is clamped to.
struct Gelijk {
  const char* naam;
  std::vector<const char*> vinkjes;
  const char* veld;
  const char* tekst;
  const char* alsof;
};
void PrintTo(const Gelijk& geval, std::ostream* os) {
  *os << geval.naam;
}

class LeestAlsof : public Extreem, public ::testing::WithParamInterface<std::tuple<Gelijk, bool>> {
 protected:
  // Everything a run shows.
  Rij toont(bool metBoog) {
    const Errors fouten = metBoog ? simuleerMetBoog() : simuleer();
    Rij alles(fouten.begin(), fouten.end());
    for (const auto& cel : cellen(uitslag())) alles.push_back(cel);
    for (const auto& cel : cellen(bouwTijden())) alles.push_back(cel);
    for (const auto& tekst : verliezen()) alles.push_back(tekst);
    for (const char* naam : {"Clear1", "Clear2", "Clear3", "Stack1"}) alles.push_back(tekst(naam));
    return alles;
  }
};

TEST_P(LeestAlsof, TheReadersDefaultOrClamp) {
  const auto& [geval, metBoog] = GetParam();
  for (const char* vinkje : geval.vinkjes) vink(vinkje);
  zet(geval.veld, geval.alsof);
  const Rij verwacht = toont(metBoog);
  zet(geval.veld, geval.tekst);
  EXPECT_EQ(toont(metBoog), verwacht);
  EXPECT_EQ(tekst(geval.veld), geval.tekst);
  verwachtLezersNietNegatief();
}

const Gelijk Gevallen[] = {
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

INSTANTIATE_TEST_SUITE_P(Table, LeestAlsof,
                         ::testing::Combine(::testing::ValuesIn(Gevallen), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).naam) +
                                  (std::get<1>(info.param) ? "WithArchers" : "");
                         });

// "Troepen invullen" reads its counts strictly and takes them as they are;
// count times villages is rounded and kept in 32 bits.
struct Vulling {
  const char* naam;
  bool boerLimiet;
  Velden velden;
  Velden verwacht;
};
void PrintTo(const Vulling& geval, std::ostream* os) {
  *os << geval.naam;
}

class VullenOpDeGrens : public Extreem, public ::testing::WithParamInterface<Vulling> {};

TEST_P(VullenOpDeGrens, KeepsTheLow32Bits) {
  const Vulling& geval = GetParam();
  if (geval.boerLimiet) vink("CheckBox2");
  zet(geval.velden);
  const Teksten voor = edits();
  EXPECT_TRUE(form.click(form.control("Button3")).empty());
  for (auto [naam, waarde] : geval.verwacht) EXPECT_EQ(tekst(naam), waarde) << naam;
  verwachtOngewijzigd(voor, vullerSchrijft());
  verwachtLezersNietNegatief();
}

const std::string MaxKeerTwee = std::to_string(wrap32(2 * Max));                      // -2
const std::string MinKeerTwee = std::to_string(wrap32(2 * std::int64_t{INT32_MIN}));  // 0
// Farm limit 45000 over a build-up whose farm space 6 x (2^31 - 1) wraps to -6.
const std::string Dorpen = std::to_string(45000 / wrap32(6 * Max));
const std::string ZwareKeerDorpen = std::to_string(wrap32(Max * (45000 / wrap32(6 * Max))));

const Vulling Vullingen[] = {
    {"MaxTimesTwo",
     false,
     {{"AantalDorp", "2"}, {"DefOp1", "2147483647"}},
     {{"Def1", MaxKeerTwee.c_str()}, {"AantalDorp", "2"}}},
    {"MinTimesTwo",
     false,
     {{"AantalDorp", "2"}, {"DefOp2", "-2147483648"}},
     {{"Def2", MinKeerTwee.c_str()}}},
    {"HexMinusOne", false, {{"AantalDorp", "3"}, {"DefOp3", "$FFFFFFFF"}}, {{"Def4", "-3"}}},
    {"FarmSpaceWraps",
     true,
     {{"DefOp4", "2147483647"}},
     {{"AantalDorp", Dorpen.c_str()}, {"Def8", ZwareKeerDorpen.c_str()}, {"Def1", "0"}}},
};

INSTANTIATE_TEST_SUITE_P(Table, VullenOpDeGrens, ::testing::ValuesIn(Vullingen),
                         [](const auto& info) { return std::string(info.param.naam); });

}  // namespace
}  // namespace velmora::test
