// "Troepen invullen": the defence build-up of one village, times the number
// of defence villages, becomes the defender's Speer, Zwaard, Boog and Zware.
#pragma once

#include <array>
#include <cstdint>

#include "catalogue/Catalogue.h"

namespace velmora {

// Speer, Zwaard, Boog and Zware of one village (DefOp1..DefOp4).
using Opbouw = std::array<std::int32_t, 4>;

// The defender's units the build-up fills, in the build-up's order.
inline constexpr std::array<int, 4> OpbouwEenheden{Speer, Zwaard, Boog, Zware};

// Farm space of the build-up: Speer, Zwaard and Boog take 1, the Zware 6.
std::int32_t OpbouwPlaats(const Opbouw& opbouw);

// The share of the stack that the farm limit covers when `procent` percent of
// the stack is to fill it; outside (0, 1] it covers the whole stack.
double LimietAandeel(double procent);

// In a farm-limit world: the defence villages the farm limit asks for, to one
// decimal, when `procent` percent of the stack is to fill it.
double DorpenVoorLimiet(std::int32_t boerderijLimiet, double procent, std::int32_t plaats);

// The build-up of all villages together.
Opbouw OpbouwTotaal(const Opbouw& opbouw, double aantalDorpen);

}  // namespace velmora
