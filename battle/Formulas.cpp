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

long double sterkte(const TechArray& tech, const TroepenArray& troepen, const WaardeTabel& tabel,
                    int eenheid) {
  return static_cast<long double>(troepen[eenheid]) * tabel(niveauVan(tech, eenheid), eenheid);
}

// The wall stands between level 0 and 20. The two powers of a wall level are
// taken once from real::power and kept, the very values it gives every time.
constexpr std::int32_t HoogsteMuur = 20;
using MuurMachten = std::array<long double, HoogsteMuur + 1>;

MuurMachten machtenVan(long double grondtal) {
  MuurMachten machten{};
  for (std::int32_t muur = 0; muur <= HoogsteMuur; ++muur) {
    machten[static_cast<std::size_t>(muur)] = real::power(grondtal, muur);
  }
  return machten;
}

long double muurMacht(const MuurMachten& machten, long double grondtal, std::int32_t muur) {
  if (muur >= 0 && muur <= HoogsteMuur) return machten[static_cast<std::size_t>(muur)];
  return real::power(grondtal, muur);
}

}  // namespace

AanvalPerKlasse AanvalSommen(const TechArray& tech, const TroepenArray& troepen, double geloof,
                             double geluk, double moraal) {
  long double som[4] = {};
  for (int u = 1; u <= AantalEenheden; ++u) {
    if (u == Scout) continue;  // scouts never attack
    som[EenheidKlasse[u]] += sterkte(tech, troepen, AanvalWaarde, u);
  }
  const auto metFactoren = [&](long double s) { return real::store(s * geloof * geluk * moraal); };
  return {metFactoren(som[Infanterie]), metFactoren(som[Cavalerie]),
          metFactoren(som[Boogschutter])};
}

double VerdedigingSom(const TechArray& tech, const TroepenArray& troepen,
                      const WaardeTabel& tabel) {
  long double som = 0.0L;
  for (int u = 1; u <= AantalEenheden; ++u) som += sterkte(tech, troepen, tabel, u);
  return real::store(som);
}

double VerdedigingFactor(std::int32_t nacht, std::int32_t muurInGevecht, double geloof,
                         double limietFactor) {
  static const MuurMachten machten = machtenVan(1.037L);
  const long double muur = muurMacht(machten, 1.037L, muurInGevecht);
  return real::store(muur * nacht * geloof * limietFactor);
}

double BoerderijFactor(std::int32_t stackGrootte, std::int32_t limiet) {
  if (stackGrootte == 0) return 1.0;
  const std::int32_t teVeel = i32::sub(stackGrootte, limiet);
  const long double factor = 1.0L - real::divide(teVeel, stackGrootte);
  return real::store(std::min(factor, 1.0L));
}

double RamSchade(std::int32_t level, std::int32_t rammen, std::int32_t muur,
                 const WaardeTabel& aanval, double geloof) {
  if (level < 1 || level > 3) return 0.0;
  const long double kracht = static_cast<long double>(rammen) * aanval(level, Ram) * geloof;
  static const MuurMachten machten = machtenVan(1.09L);
  return real::store(real::divide(kracht, 8.0L * muurMacht(machten, 1.09L, muur)));
}

std::int32_t MuurNaRammen(std::int32_t muur, double schade) {
  const std::int64_t half = real::ceil(muur / 2.0L);
  // Wrapping 64-bit difference: no damage the rams can do comes near it.
  const auto geraakt = static_cast<std::int64_t>(static_cast<std::uint64_t>(muur) -
                                                 static_cast<std::uint64_t>(real::round(schade)));
  return i32::wrap(std::max(half, geraakt));
}

double VerliesRatio(double eigen, double vijand, double exponent) {
  if (eigen > vijand) return real::store(real::power(real::divide(vijand, eigen), exponent));
  return 1.0;  // a tie costs everything
}

std::int32_t ScoutVerlies(std::int32_t aanvaller, std::int32_t verdediger, double exponent) {
  if (aanvaller == 0) return 0;
  if (real::divide(verdediger, aanvaller) >= 2.0L) return aanvaller;
  const long double deel = real::divide(verdediger, 2.0L * aanvaller);
  return roundCount(aanvaller * real::power(deel, exponent));
}

}  // namespace velmora
