// The texts every face shows in the same words, from the one place they are
// kept: the seed rule, a hint joined to an edit's description, and the boxes
// of a scenario that cannot be opened or saved.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "form/FaceTexts.h"
#include "form/Form1.h"

namespace velmora {
namespace {

TEST(Seed, IsAWholeNumberUpToTwoToTheSixtyFourMinusOne) {
  struct {
    const char* text;
    std::optional<std::uint64_t> seed;
  } const cases[] = {
      {"0", 0},
      {"42", 42},
      {"18446744073709551615", UINT64_MAX},
      {"000000000000000000000007", 7},  // leading zeros are digits too
      {"18446744073709551616", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"12a", std::nullopt},
      {"1,5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(seedFromText(c.text), c.seed) << '"' << c.text << '"';
}

TEST(InputHint, SaysWhatTheEditIsReadAsAndFollowsItsDescription) {
  TForm1 form(1);
  form.typeText(form.control("Att3"), "9.000");
  form.typeText(form.control("Muur"), "25");
  form.typeText(form.control("Moraal"), "1E400");
  EXPECT_EQ(hintText(form, form.control("Att3")), "Gelezen als 0");
  EXPECT_EQ(hintText(form, form.control("Muur")), "Gelezen als 20");
  EXPECT_EQ(hintText(form, form.control("Moraal")),
            "Niet te lezen: geeft de fout \u201EFloating point overflow.\u201C");
  EXPECT_EQ(hintText(form, form.control("Att6")), std::nullopt);  // "3100" reads as typed

  EXPECT_EQ(describedWithHint("Aanvaller", "Gelezen als 0"), "Aanvaller. Gelezen als 0");
  EXPECT_EQ(describedWithHint("", "Gelezen als 0"), "Gelezen als 0");
  EXPECT_EQ(describedWithHint("Aanvaller", ""), "Aanvaller");
}

TEST(ScenarioFaultBox, NamesWhereTheScenarioCameFromAndItsLine) {
  EXPECT_EQ(scenarioOpenFaultText({3, "onbekend veld \u201EAtt99\u201C"}, "Bestand: leger.velmora"),
            "Het scenario kan niet worden geopend: onbekend veld \u201EAtt99\u201C.\n\n"
            "Bestand: leger.velmora\nRegel 3");
  EXPECT_EQ(scenarioOpenFaultText({0, "de link is niet goed gecodeerd"}, LinkSource),
            "Het scenario kan niet worden geopend: de link is niet goed gecodeerd.\n\nLink");
  EXPECT_EQ(scenarioSaveFaultText({0, "schijf vol"}, "Bestand: a.velmora"),
            "Het scenario kan niet worden opgeslagen: schijf vol.\n\nBestand: a.velmora");
  EXPECT_EQ(scenarioSaveFaultText({0, "Att3 heeft een regeleinde"}, ""),
            "Het scenario kan niet worden opgeslagen: Att3 heeft een regeleinde.");
}

}  // namespace
}  // namespace velmora
