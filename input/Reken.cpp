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

// A whole value has no fraction left, so converting it in the current
// rounding mode (llrintl, one fistp) gives it exactly, without the two
// control-word switches of a truncating cast.
std::int64_t toInt64(long double whole) {
  if (std::isnan(whole) || whole >= TwoTo63 || whole < -TwoTo63) raise(OngeldigeBewerking);
  return ::llrintl(whole);
}

// truncl and ceill switch the x87 rounding mode there and back, which costs
// more than the rest of a loss ratio. Rounding to nearest and stepping back
// by one where that went past the value gives the same whole number: the step
// is exact, since a value with a fraction lies far below 2^64.
long double towardZero(long double x) {
  const long double r = ::rintl(x);
  if (x >= 0.0L ? r > x : r < x) return x >= 0.0L ? r - 1.0L : r + 1.0L;
  return r;
}

long double upward(long double x) {
  const long double r = ::rintl(x);
  return r < x ? r + 1.0L : r;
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

// rintl rounds in the current mode, which the program never changes from
// nearest with halves to even. It is nearbyintl without the care for the
// inexact flag, which nothing here reads, and many times faster: a run rounds
// a dozen losses every clear.
std::int64_t round(long double x) {
  return toInt64(::rintl(x));
}

std::int64_t trunc(long double x) {
  return toInt64(towardZero(x));
}

std::int64_t ceil(long double x) {
  return toInt64(upward(x));
}

}  // namespace velmora::real
