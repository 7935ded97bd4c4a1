// Helpers of the form readers that stand on their own.
#pragma once

namespace velmora {

// The luck of one clear from a uniform draw in [0, 1): -25.0 to 25.0 in steps
// of 0.1.
double GelukUitTrekking(double trekking);

}  // namespace velmora
