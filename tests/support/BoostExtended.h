// Boost.Multiprecision's binary float with the x87 extended format's mantissa
// and exponent range: the independent reference of the software extended
// real, with exact conversions between the two.
#pragma once

#include <boost/math/special_functions/next.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cstdint>

#include "numbers/SoftExtended.h"

namespace boost::multiprecision::backends {

using VelmoraExtendedBackend = cpp_bin_float<64, digit_base_2, void, std::int16_t, -16382, 16383>;

namespace detail_velmora {

// Where the difference's magnitude is the larger operand itself, that
// operand; otherwise nothing. With the smaller 65 places below, it is less
// than half a unit of the larger: the larger stands, unless its mantissa is
// a power of two, where the unit below is half as large (Boost gets that case
// right).
inline const VelmoraExtendedBackend* largerStands(const VelmoraExtendedBackend& a,
                                                  const VelmoraExtendedBackend& b) {
  if (eval_fpclassify(a) != FP_NORMAL || eval_fpclassify(b) != FP_NORMAL) return nullptr;
  const int apart = a.exponent() - b.exponent();
  if (apart != 65 && apart != -65) return nullptr;
  const VelmoraExtendedBackend& larger = apart > 0 ? a : b;
  if (eval_lsb(larger.bits()) == VelmoraExtendedBackend::bit_count - 1) return nullptr;
  return &larger;
}

}  // namespace detail_velmora

// Sum and difference. Boost 1.74 rounds a difference wrongly when the
// smaller operand lies exactly 65 binary places below the larger one: it
// turns "larger less a little under half a unit" into an exact half and then
// rounds that tie to even. These overloads, chosen over Boost's templates for
// this one type, give the correctly rounded result.
inline void eval_add(VelmoraExtendedBackend& result, const VelmoraExtendedBackend& a,
                     const VelmoraExtendedBackend& b) {
  if (a.sign() != b.sign()) {
    if (const VelmoraExtendedBackend* larger = detail_velmora::largerStands(a, b)) {
      result = *larger;
      return;
    }
  }
  eval_add<64, digit_base_2, void, std::int16_t, -16382, 16383>(result, a, b);
}
inline void eval_subtract(VelmoraExtendedBackend& result, const VelmoraExtendedBackend& a,
                          const VelmoraExtendedBackend& b) {
  if (a.sign() == b.sign()) {
    if (const VelmoraExtendedBackend* larger = detail_velmora::largerStands(a, b)) {
      const bool flip = larger == &b;
      result = *larger;
      if (flip) result.negate();
      return;
    }
  }
  eval_subtract<64, digit_base_2, void, std::int16_t, -16382, 16383>(result, a, b);
}
inline void eval_add(VelmoraExtendedBackend& result, const VelmoraExtendedBackend& a) {
  eval_add(result, result, a);
}
inline void eval_subtract(VelmoraExtendedBackend& result, const VelmoraExtendedBackend& a) {
  eval_subtract(result, result, a);
}

}  // namespace boost::multiprecision::backends

namespace velmora::reference {

using BoostExtended =
    boost::multiprecision::number<boost::multiprecision::backends::VelmoraExtendedBackend,
                                  boost::multiprecision::et_off>;

// Both conversions are exact: the two types hold the same values.
inline BoostExtended toBoost(SoftExtended x) {
  namespace mp = boost::multiprecision;
  if (x.isNan()) return std::numeric_limits<BoostExtended>::quiet_NaN();
  BoostExtended b = 0;
  if (x.isInf()) {
    b = std::numeric_limits<BoostExtended>::infinity();
  } else if (!x.isZero()) {
    const ExtendedParts p = x.toParts();
    b = mp::ldexp(BoostExtended(p.mantissa), p.exponent);
  }
  return x.signBit() ? -b : b;
}

inline SoftExtended fromBoost(const BoostExtended& b) {
  namespace mp = boost::multiprecision;
  if (mp::isnan(b)) return SoftExtended::quietNaN();
  const bool negative = mp::signbit(b) != 0;
  SoftExtended x;
  if (mp::isinf(b)) {
    x = SoftExtended::infinity();
  } else if (b != 0) {
    int e = 0;
    const BoostExtended f = mp::frexp(mp::abs(b), &e);  // in [0.5, 1)
    x = SoftExtended::fromParts(mp::ldexp(f, 64).convert_to<std::uint64_t>(), e - 64);
  }
  return negative ? -x : x;
}

// x^1.5 of a finite x above zero: the root of x cubed (exact in 192 bits) in
// a 256-bit float, rounded to 64 bits, halves to even.
inline SoftExtended threeHalves(SoftExtended x) {
  namespace mp = boost::multiprecision;
  using Wide = mp::number<mp::backends::cpp_bin_float<256, mp::backends::digit_base_2>, mp::et_off>;
  using Rounded =
      mp::number<mp::backends::cpp_bin_float<64, mp::backends::digit_base_2>, mp::et_off>;
  const ExtendedParts p = x.toParts();
  const Wide w = mp::ldexp(Wide(p.mantissa), p.exponent);
  const Rounded r(mp::sqrt(w * w * w));
  int e = 0;
  const Rounded f = mp::frexp(r, &e);
  return SoftExtended::fromParts(mp::ldexp(f, 64).convert_to<std::uint64_t>(), e - 64);
}

}  // namespace velmora::reference
