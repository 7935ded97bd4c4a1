#include "input/Reken.h"

#include <cfloat>
#include <cmath>

namespace velmora::real {

namespace {

[[noreturn]] void raise(const char* message) {
  throw HandlerError(message);
}

// 2^63 as an extended value: the first magnitude beyond the signed 64-bit range.
constexpr long double TwoTo63 = 9223372036854775808.0L;

std::int64_t toInt64(long double whole) {
  if (std::isnan(whole) || whole >= TwoTo63 || whole < -TwoTo63) raise(OngeldigeBewerking);
  return static_cast<std::int64_t>(whole);
}

}  // namespace

long double divide(long double a, long double b) {
  if (b == 0.0L) {
    if (a == 0.0L || std::isnan(a)) raise(OngeldigeBewerking);
    raise(DeelDoorNul);
  }
  const long double q = a / b;
  if (std::isnan(q)) raise(OngeldigeBewerking);
  if (std::isinf(q) && std::isfinite(a)) raise(Overloop);
  return q;
}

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

double store(long double x) {
  if (std::isnan(x)) raise(OngeldigeBewerking);
  const double d = static_cast<double>(x);
  if (std::isinf(d)) raise(Overloop);
  return d;
}

// nearbyintl rounds in the default mode, to nearest with halves to even.
std::int64_t round(long double x) {
  return toInt64(::nearbyintl(x));
}

std::int64_t trunc(long double x) {
  return toInt64(::truncl(x));
}

std::int64_t ceil(long double x) {
  return toInt64(::ceill(x));
}

}  // namespace velmora::real
