// The battle model's arithmetic. Every sum and product here is an extended
// value; real::store rounds it to the double the caller keeps.
#include "battle/Formulas.h"

#include <algorithm>
#include <array>

#include "numbers/CheckedArithmetic.h"

namespace velmora {

namespace {

// Edelman and Ridder have no smithy: their three rows are equal, row 1 serves.
int niveauVan(const TechArray& tech, int eenheid) {
  return eenheid <= AantalTechEenheden ? tech[eenheid] : 1;
}

Extended sterkte(const TechArray& tech, const TroepenArray& troepen, const WaardeTabel& tabel,
                 int eenheid) {
  return static_cast<Extended>(troepen[eenheid]) * tabel(niveauVan(tech, eenheid), eenheid);
}

// The wall stands between level 0 and 20. Its two powers for those levels are
// the values the x87 power gives, bit for bit (mantissa and exponent of two):
// seven of them lie one unit from the correctly rounded power, which a
// software power could not know.
constexpr std::int32_t HoogsteMuur = 20;
struct ExtendedBits {
  std::uint64_t mantissa;
  int exponent;
};
using MuurMachten = std::array<ExtendedBits, HoogsteMuur + 1>;

// 1.037 to the level.
constexpr MuurMachten Muur1037 = {{
    {0x8000000000000000, -63},  // 0
    {0x84BC6A7EF9DB22D1, -63},  // 1
    {0x89A5B0FF10ECB74E, -63},  // 2
    {0x8EBD7C68C272670C, -63},  // 3
    {0x9405855D4691C57C, -63},  // 4
    {0x997F94CB7A96A729, -63},  // 5
    {0x9F2D848A4DB75CF6, -63},  // 6
    {0xA5113FF8E48F4CB0, -63},  // 7
    {0xAB2CC4A4A96EB6B2, -63},  // 8
    {0xB18222F5819F191B, -63},  // 9
    {0xB8137EE061CF3986, -63},  // 10
    {0xBEE310A07E0121CC, -63},  // 11
    {0xC5F325775390059B, -63},  // 12
    {0xCD462073CE34D6B6, -63},  // 13
    {0xD4DE7B40CB570CBC, -63},  // 14
    {0xDCBEC6FB4174A37A, -63},  // 15
    {0xE4E9AD10540166F8, -63},  // 16
    {0xED61F0239ECB2E9E, -63},  // 17
    {0xF62A6CFE06B79058, -63},  // 18
    {0xFF461B856090C9A7, -63},  // 19
    {0x845C07DEA0CA0C66, -62},  // 20
}};

// 1.09 to the level.
constexpr MuurMachten Muur109 = {{
    {0x8000000000000000, -63},  // 0
    {0x8B851EB851EB851F, -63},  // 1
    {0x9813A92A30553262, -63},  // 2
    {0xA5C382A12F901085, -63},  // 3
    {0xB4AEB4C94AE2267C, -63},  // 4
    {0xC4F1A137919F76C0, -63},  // 5
    {0xD6AB3768170C891F, -63},  // 6
    {0xE9FD2F97DBAEF1A0, -63},  // 7
    {0xFF0C4AEAA5370241, -63},  // 8
    {0x8B004CAB66D7946E, -62},  // 9
    {0x9782E2EE07234D4F, -62},  // 10
    {0xA525B4CB21615BF2, -62},  // 11
    {0xB402B3251795A43A, -62},  // 12
    {0xC436248C453A2635, -62},  // 13
    {0xD5DEDB0988E5C85E, -62},  // 14
    {0xE91E6EC027236C52, -62},  // 15
    {0xFE197DD6910F923B, -62},  // 16
    {0x8A7BF90FD19E3F0F, -61},  // 17
    {0x96F2A6847148A604, -61},  // 18
    {0xA4887D2F15144E8E, -61},  // 19
    {0xB35755401EA80DF2, -61},  // 20
}};

using MuurWaarden = std::array<Extended, HoogsteMuur + 1>;

MuurWaarden waardenVan(const MuurMachten& machten) {
  MuurWaarden waarden;
  for (std::size_t i = 0; i < waarden.size(); ++i)
    waarden[i] = ext::fromParts(machten[i].mantissa, machten[i].exponent);
  return waarden;
}

// Level 1 holds the grondtal itself, the extended value nearest its decimal
// text, for the levels beyond the table.
Extended muurMacht(const MuurWaarden& waarden, std::int32_t muur) {
  if (muur >= 0 && muur <= HoogsteMuur) return waarden[static_cast<std::size_t>(muur)];
  return real::power(waarden[1], muur);
}

}  // namespace

Extended VerdedigingsMuurMacht(std::int32_t muur) {
  static const MuurWaarden machten = waardenVan(Muur1037);
  return muurMacht(machten, muur);
}

Extended RamMuurMacht(std::int32_t muur) {
  static const MuurWaarden machten = waardenVan(Muur109);
  return muurMacht(machten, muur);
}

namespace {

// The attack of one class, its units in ascending order. One class at a time,
// so the sum stays in registers instead of an array indexed by class.
template <Klasse K>
Extended klasseAanval(const TechArray& tech, const TroepenArray& troepen) {
  Extended som = 0;
  for (int u = 1; u <= AantalEenheden; ++u) {
    // Scouts never attack. An absent unit adds +0, which leaves the sum as it
    // is: the values are never negative and a sum from +0 is never -0.
    if (EenheidKlasse[u] != K || u == Scout || troepen[u] == 0) continue;
    som += sterkte(tech, troepen, AanvalWaarde, u);
  }
  return som;
}

}  // namespace

KlasseAanval KlasseAanvalSommen(const TechArray& tech, const TroepenArray& troepen) {
  return {klasseAanval<Infanterie>(tech, troepen), klasseAanval<Cavalerie>(tech, troepen),
          klasseAanval<Boogschutter>(tech, troepen)};
}

AanvalPerKlasse AanvalMetFactoren(const KlasseAanval& som, double geloof, double geluk,
                                  double moraal) {
  // A factor of exactly 1 (no faith rule, full morale) leaves a product as
  // it is, to the last bit: it is skipped.
  const auto maal = [](Extended s, double factor) { return factor == 1.0 ? s : s * factor; };
  const auto metFactoren = [&](Extended s) {
    return real::store(maal(maal(maal(s, geloof), geluk), moraal));
  };
  return {metFactoren(som.infanterie), metFactoren(som.cavalerie), metFactoren(som.boog)};
}

AanvalPerKlasse AanvalSommen(const TechArray& tech, const TroepenArray& troepen, double geloof,
                             double geluk, double moraal) {
  return AanvalMetFactoren(KlasseAanvalSommen(tech, troepen), geloof, geluk, moraal);
}

namespace {

// The stack's defence against several tables in one pass over its units, each
// table's sum in the units' order as a single table's would be.
template <class... Tabellen>
std::array<double, sizeof...(Tabellen)> verdedigingSommen(const TechArray& tech,
                                                          const TroepenArray& troepen,
                                                          const Tabellen&... tabellen) {
  std::array<Extended, sizeof...(Tabellen)> som{};
  for (int u = 1; u <= AantalEenheden; ++u) {
    if (troepen[u] == 0) continue;  // +0 changes nothing
    const Extended aantal = troepen[u];
    const int niveau = niveauVan(tech, u);
    std::size_t t = 0;
    ((som[t++] += aantal * tabellen(niveau, u)), ...);
  }
  std::array<double, sizeof...(Tabellen)> opgeslagen{};
  for (std::size_t t = 0; t < som.size(); ++t) opgeslagen[t] = real::store(som[t]);
  return opgeslagen;
}

}  // namespace

double VerdedigingSom(const TechArray& tech, const TroepenArray& troepen,
                      const WaardeTabel& tabel) {
  return verdedigingSommen(tech, troepen, tabel)[0];
}

std::array<double, 2> VerdedigingSommen(const TechArray& tech, const TroepenArray& troepen,
                                        const WaardeTabel& eerste, const WaardeTabel& tweede) {
  return verdedigingSommen(tech, troepen, eerste, tweede);
}

std::array<double, 3> VerdedigingSommen(const TechArray& tech, const TroepenArray& troepen,
                                        const WaardeTabel& eerste, const WaardeTabel& tweede,
                                        const WaardeTabel& derde) {
  return verdedigingSommen(tech, troepen, eerste, tweede, derde);
}

double VerdedigingFactor(std::int32_t nacht, std::int32_t muurInGevecht, double geloof,
                         double limietFactor) {
  const Extended muur = VerdedigingsMuurMacht(muurInGevecht);
  return real::store(muur * nacht * geloof * limietFactor);
}

double BoerderijFactor(std::int32_t stackGrootte, std::int32_t limiet) {
  if (stackGrootte == 0) return 1.0;
  const std::int32_t teVeel = i32::sub(stackGrootte, limiet);
  const Extended factor = 1 - real::divide(teVeel, stackGrootte);
  return real::store(std::min(factor, Extended(1)));
}

double RamSchade(std::int32_t level, std::int32_t rammen, std::int32_t muur,
                 const WaardeTabel& aanval, double geloof) {
  if (level < 1 || level > 3) return 0.0;
  const Extended kracht = static_cast<Extended>(rammen) * aanval(level, Ram) * geloof;
  return real::store(real::divide(kracht, 8 * RamMuurMacht(muur)));
}

std::int32_t MuurNaRammen(std::int32_t muur, double schade) {
  const std::int64_t half = real::ceil(Extended(muur) / 2);
  // Wrapping 64-bit difference: no damage the rams can do comes near it.
  const auto geraakt = static_cast<std::int64_t>(static_cast<std::uint64_t>(muur) -
                                                 static_cast<std::uint64_t>(real::round(schade)));
  return i32::wrap(std::max(half, geraakt));
}

double VerliesRatio(double eigen, double vijand, double exponent) {
  if (eigen > vijand) return real::storedPower(real::divide(vijand, eigen), exponent);
  return 1.0;  // a tie costs everything
}

std::int32_t ScoutVerlies(std::int32_t aanvaller, std::int32_t verdediger, double exponent) {
  if (aanvaller == 0) return 0;
  if (real::divide(verdediger, aanvaller) >= 2) return aanvaller;
  const Extended deel = real::divide(verdediger, 2 * Extended(aanvaller));
  return roundCount(aanvaller * real::power(deel, exponent));
}

}  // namespace velmora
