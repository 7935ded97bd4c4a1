// The luck of a clear, from a uniform draw or as typed.
#pragma once

namespace velmora {

// The luck of one clear from a uniform draw in [0, 1): -25.0 to 25.0 in steps
// of 0.1.
double GelukUitTrekking(double trekking);

// No luck beyond 25 percent either way.
inline double GelukBegrensd(double geluk) {
  if (geluk > 25) return 25;
  if (geluk < -25) return -25;
  return geluk;
}

// What a clear multiplies the attack by for a luck in percent: 1 + luck / 100.
double GelukMultiplier(double procent);

}  // namespace velmora
