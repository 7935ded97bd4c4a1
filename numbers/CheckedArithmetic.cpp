#include "numbers/CheckedArithmetic.h"

#include <cfloat>
#include <cmath>

namespace velmora::real {

namespace {

[[noreturn]] void raise(const char* message) {
  throw HandlerError(message);
}

}  // namespace

namespace detail {

void divideByZero(Extended a) {
  if (a == 0 || ext::isNan(a)) raise(OngeldigeBewerking);
  raise(DeelDoorNul);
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
  if (base == 0 && exp < 0) raise(DeelDoorNul);
  const Extended p = ext::pow(base, exp);
  if (ext::isNan(p)) raise(OngeldigeBewerking);
  if (ext::isInf(p) && !ext::isInf(base)) raise(Overloop);
  return p;
}

}  // namespace velmora::real
