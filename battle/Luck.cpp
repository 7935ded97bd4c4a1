#include "battle/Luck.h"

#include <array>
#include <cstdint>

#include "numbers/NumberText.h"

namespace velmora {

namespace {

// A draw gives a whole number of tenths from -250 to 250. The luck and the
// multiplier of each are worked out once, by the very steps a clear would
// take, and looked up after that.
constexpr int HoogsteTienden = 250;

double tiendenAlsGeluk(std::int64_t tienden) {
  return real::store(static_cast<Extended>(tienden) / 10);
}

double multiplierVan(double procent) {
  return real::store(Extended(procent) / 100 + 1);
}

struct GelukTabel {
  std::array<double, 2 * HoogsteTienden + 1> procent{};
  std::array<double, 2 * HoogsteTienden + 1> multiplier{};
};

const GelukTabel& gelukTabel() {
  static const GelukTabel tabel = [] {
    GelukTabel t;
    for (int i = 0; i <= 2 * HoogsteTienden; ++i) {
      t.procent[i] = tiendenAlsGeluk(i - HoogsteTienden);
      t.multiplier[i] = multiplierVan(t.procent[i]);
    }
    return t;
  }();
  return tabel;
}

}  // namespace

double GelukUitTrekking(double trekking) {
  // A draw that is a whole number m of 2^-53, as every draw of a 53-bit
  // generator is: each step of Afronden(1, r x 50 - 25) is exact in extended
  // precision, the value rounded is (500 m - 250 x 2^53) / 2^53 plus or minus
  // a half, and its tenths come out of 64-bit integers.
  constexpr double Schaal = 0x1p53;
  if (trekking >= 0 && trekking < 1) {
    const double m = trekking * Schaal;  // exact: a power of two
    const auto whole = static_cast<std::int64_t>(m);
    if (static_cast<double>(whole) == m) {
      const std::int64_t a = 500 * whole - 250 * (std::int64_t{1} << 53);
      constexpr std::int64_t Half = std::int64_t{1} << 52;
      const std::int64_t tienden = a >= 0 ? (a + Half) >> 53 : -((Half - a) >> 53);
      return gelukTabel().procent[static_cast<std::size_t>(tienden + HoogsteTienden)];
    }
  }
  return Afronden(1, static_cast<Extended>(trekking) * 50 - 25);
}

double GelukMultiplier(double procent) {
  // A luck of whole tenths within 25 percent either way, as every draw gives
  // and most typed lucks are, is looked up; any other is worked out.
  const double index = procent * 10 + (HoogsteTienden + 0.5);
  if (index >= 0 && index < 2 * HoogsteTienden + 1) {
    const GelukTabel& tabel = gelukTabel();
    const auto i = static_cast<std::size_t>(index);  // the nearest tenth
    if (tabel.procent[i] == procent) return tabel.multiplier[i];
  }
  return multiplierVan(procent);
}

}  // namespace velmora
