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

void divideByZero(long double a) {
  if (a == 0.0L || std::isnan(a)) raise(OngeldigeBewerking);
  raise(DeelDoorNul);
}

void checkQuotient(long double a, long double q) {
  if (std::isnan(q)) raise(OngeldigeBewerking);
  if (std::isfinite(a)) raise(Overloop);
}

void storeFault(long double x) {
  raise(std::isnan(x) ? OngeldigeBewerking : Overloop);
}

void wholeFault() {
  raise(OngeldigeBewerking);
}

}  // namespace detail

long double power(long double base, long double exp) {
  if (std::isnan(base) || std::isnan(exp)) raise(OngeldigeBewerking);
  if (base < 0.0L && ::truncl(exp) != exp) raise(OngeldigeBewerking);
  // Zero to a negative power divides by zero.
  if (base == 0.0L && exp < 0.0L) raise(DeelDoorNul);
  const long double p = ::powl(base, exp);
  if (std::isnan(p)) raise(OngeldigeBewerking);
  if (std::isinf(p) && !std::isinf(base)) raise(Overloop);
  return p;
}

}  // namespace velmora::real
