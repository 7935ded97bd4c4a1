// The fixed facts about the twelve unit kinds: order, attack class, farm
// space, build time, attack and defence per smithy level, and the headers of
// the results grid. Everything here is constant for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora {

// Unit index, in the game's own order. Every troop array, table, grid column
// and control number follows it.
enum Eenheid : int {
  Speer = 1,
  Zwaard,
  Bijl,
  Boog,
  Scout,
  Lichte,
  BeBoog,
  Zware,
  Ram,
  Kata,
  Edelman,
  Ridder,
};

inline constexpr int AantalEenheden = 12;
inline constexpr int AantalTechEenheden = 10;  // Edelman and Ridder have no smithy

// Attack classes.
enum Klasse : std::int32_t {
  Infanterie = 1,
  Cavalerie = 2,
  Boogschutter = 3,
};

// A fixed-size array indexed from 1, as the game numbers its units.
template <typename T, int N>
struct PerEenheid {
  std::array<T, N> values{};

  constexpr T& operator[](int n) { return values[static_cast<std::size_t>(n - 1)]; }
  constexpr const T& operator[](int n) const { return values[static_cast<std::size_t>(n - 1)]; }
  constexpr bool operator==(const PerEenheid&) const = default;
};

using TroepenArray = PerEenheid<std::int32_t, AantalEenheden>;   // counts, units 1..12
using TechArray = PerEenheid<std::int32_t, AantalTechEenheden>;  // smithy levels, units 1..10

// A value table: three smithy levels by twelve units.
struct WaardeTabel {
  std::array<PerEenheid<double, AantalEenheden>, 3> niveau;

  // A level outside 1..3 makes the unit count nothing.
  constexpr double operator()(int level, int eenheid) const {
    if (level < 1 || level > 3) return 0.0;
    return niveau[static_cast<std::size_t>(level - 1)][eenheid];
  }
};

inline constexpr PerEenheid<std::int32_t, AantalEenheden> EenheidKlasse{
    {Infanterie, Infanterie, Infanterie, Boogschutter, Cavalerie, Cavalerie, Boogschutter,
     Cavalerie, Infanterie, Infanterie, Infanterie, Cavalerie}};

inline constexpr PerEenheid<std::int32_t, AantalEenheden> BoerderijPlaats{
    {1, 1, 1, 1, 2, 4, 5, 6, 5, 8, 100, 10}};

// Base build time in seconds at world speed 1; Edelman and Ridder have none.
inline constexpr PerEenheid<double, AantalTechEenheden> BouwTijd{
    {149, 220, 193, 261, 176, 352, 523, 704, 1336, 2003}};

inline constexpr std::array<std::string_view, 17> KolomKoppen{
    "Clear:",  "Speer:", "Zwaard:", "Bijl:",       "Boog:",       "Scout:",
    "LCav.:",  "BB:",    "ZCav.:",  "Ram:",        "Kata:",       "Edel:",
    "Ridder:", "Muur:",  "Geluk:",  "Stack left:", "Boer Limiet:"};

// All three smithy rows are stored as the game lists them: 1.4 times a
// level-1 value is not always what a double multiplication gives (45 x 1.4).
inline constexpr WaardeTabel AanvalWaarde{{{
    {{10, 25, 40, 15, 0, 130, 120, 150, 2, 100, 30, 150}},
    {{12.5, 31.25, 50, 18.75, 0, 162.5, 150, 187.5, 2.5, 125, 30, 150}},
    {{14, 35, 56, 21, 0, 182, 168, 210, 2.8, 140, 30, 150}},
}}};

inline constexpr WaardeTabel VerdedigingAlgemeen{{{
    {{15, 50, 10, 50, 2, 30, 40, 200, 20, 100, 100, 250}},
    {{18.75, 62.5, 12.5, 62.5, 2.5, 37.5, 50, 250, 25, 125, 100, 250}},
    {{21, 70, 14, 70, 2.8, 42, 56, 280, 28, 140, 100, 250}},
}}};

inline constexpr WaardeTabel VerdedigingCavalerie{{{
    {{45, 25, 5, 40, 1, 40, 30, 80, 50, 50, 50, 400}},
    {{56.25, 31.25, 6.25, 50, 1.25, 50, 37.5, 100, 62.5, 62.5, 50, 400}},
    {{63, 35, 7, 56, 1.4, 56, 42, 112, 70, 70, 50, 400}},
}}};

// Against cavalry in the archer world: only the Zwaard differs.
inline constexpr WaardeTabel VerdedigingCavalerieMetBoog{{{
    {{45, 15, 5, 40, 1, 40, 30, 80, 50, 50, 50, 400}},
    {{56.25, 18.75, 6.25, 50, 1.25, 50, 37.5, 100, 62.5, 62.5, 50, 400}},
    {{63, 21, 7, 56, 1.4, 56, 42, 112, 70, 70, 50, 400}},
}}};

inline constexpr WaardeTabel VerdedigingBoog{{{
    {{20, 40, 10, 5, 2, 30, 50, 180, 20, 100, 100, 150}},
    {{25, 50, 12.5, 6.25, 2.5, 37.5, 62.5, 225, 25, 125, 100, 150}},
    {{28, 56, 14, 7, 2.8, 42, 70, 252, 28, 140, 100, 150}},
}}};

// Farm space of a troop array, in wrapping 32-bit arithmetic: the game sums
// in 32 bits, so the products and the sum wrap through unsigned arithmetic.
inline std::int32_t BoerderijSom(const TroepenArray& troepen) {
  std::uint32_t som = 0;
  for (int u = 1; u <= AantalEenheden; ++u) {
    som += static_cast<std::uint32_t>(troepen[u]) * static_cast<std::uint32_t>(BoerderijPlaats[u]);
  }
  return static_cast<std::int32_t>(som);
}

}  // namespace velmora
