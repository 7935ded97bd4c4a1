#include "numbers/CheckedArithmetic.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace velmora::real {

namespace {

[[noreturn]] void raise(const char* message) {
  throw HandlerError(ErrorKind::RealArithmetic, message);
}

}  // namespace

namespace detail {

void divideByZero(Extended a) {
  if (a == 0 || ext::isNan(a)) raise(OngeldigeBewerking);
  raise(DivisionByZeroMessage);
}

void checkQuotient(Extended a, Extended q) {
  if (ext::isNan(q)) raise(OngeldigeBewerking);
  if (ext::isFinite(a)) raise(Overloop);
}

void storeFault(Extended x) {
  raise(ext::isNan(x) ? OngeldigeBewerking : Overloop);
}

void wholeFault() {
  raise(OngeldigeBewerking);
}

}  // namespace detail

Extended power(Extended base, Extended exp) {
  if (ext::isNan(base) || ext::isNan(exp)) raise(OngeldigeBewerking);
  if (base < 0 && ext::rint(exp) != exp) raise(OngeldigeBewerking);
  // Zero to a negative power divides by zero.
  if (base == 0 && exp < 0) raise(DivisionByZeroMessage);
  const Extended p = ext::pow(base, exp);
  if (ext::isNan(p)) raise(OngeldigeBewerking);
  if (ext::isInf(p) && !ext::isInf(base)) raise(Overloop);
  return p;
}

namespace {

// The 11 bits of the 64-bit mantissa that a store into a double drops lie at
// least this many units from the halfway pattern 0x400.
constexpr std::uint64_t HalfwayMargin = 16;

bool clearOfHalfway(const Extended& x) {
  const std::uint64_t dropped = ext::mantissa(x) & 0x7FF;
  return dropped + HalfwayMargin < 0x400 || dropped > 0x400 + HalfwayMargin;
}

}  // namespace

double storedPower(Extended base, Extended exp) {
  // base^1.5 as base times its root: the root and the product round once
  // each, so the product lies within 1.5 units of the last place from the
  // true power; the x87 power of the C library lies within 1 (its documented
  // bound; powl misses the correctly rounded power by one unit now and then),
  // the software type's power within half a unit. Where no halfway point
  // between two doubles lies within 16 units of the product, both round to
  // the same double. A base from 2^-600 to below 1 keeps the power a normal
  // double below 1: no error, no subnormal rounding. Anywhere else, about one
  // base in a hundred, the power itself decides.
  if (exp == 1.5 && base >= 0x1p-600 && base < 1) {
    using std::sqrt;
    const Extended product = base * sqrt(base);
    if (clearOfHalfway(product)) return ext::toDouble(product);
  }
  return store(power(base, exp));
}

}  // namespace velmora::real
