#include "numbers/SoftExtended.h"

#include <cmath>
#include <ostream>

namespace velmora {

double SoftExtended::subnormalDouble() const {
  // value = mantissa x 2^(exponent - 63): keep the bits from 2^-1074 up.
  const int drop = -1074 - (exponent_ - 63);  // 12 or more
  double kept = 0.0;
  // Past 64 the value is under 2^-1075, half the smallest subnormal, so zero is the nearest.
  if (drop <= 64) {
    // Shifting 64 bits by 64 is undefined, hence the separate case.
    const std::uint64_t high = drop == 64 ? 0 : mantissa_ >> drop;
    const std::uint64_t low = drop == 64 ? mantissa_ : mantissa_ & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    const bool up = low > half || (low == half && (high & 1) != 0);
    // A carry to 2^52 correctly gives 2^-1022, the smallest normal double.
    kept = std::ldexp(static_cast<double>(high + (up ? 1 : 0)), -1074);
  }
  return negative_ ? -kept : kept;
}

std::ostream& operator<<(std::ostream& out, const SoftExtended& x) {
  if (x.negative_) out << '-';
  if (x.isNan()) return out << "nan";
  if (x.isInf()) return out << "inf";
  if (x.isZero()) return out << '0';
  // Restored below, since std::dec would otherwise replace the caller's number base.
  const std::ios::fmtflags flags = out.flags();
  out << "0x" << std::hex << x.mantissa_ << std::dec << 'p' << x.exponent_;
  out.flags(flags);
  return out;
}

}  // namespace velmora
