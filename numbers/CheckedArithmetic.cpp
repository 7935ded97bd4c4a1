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

// a x b = hi + lo exactly (Dekker's product, each factor split into halves
// of 26 bits by Veltkamp's constant), for products far from the ends of the
// double range. Every operation must round on its own: a product and a sum
// fused into one rounding would leave the error term inexact, which is why
// the tree builds with -ffp-contract=off.
struct DoublePair {
  double hi;
  double lo;
};

DoublePair exactProduct(double a, double b) {
  constexpr double Split = 0x1p27 + 1;
  const double sa = Split * a;
  const double ah = sa - (sa - a);
  const double al = a - ah;
  const double sb = Split * b;
  const double bh = sb - (sb - b);
  const double bl = b - bh;
  const double p = a * b;
  double e = ah * bh - p;
  e += ah * bl;
  e += al * bh;
  e += al * bl;
  return {p, e};
}

// 2^k for a k within the normal double range.
double twoTo(int k) {
  return bitCast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
}

// x^1.5 for x from 2^-600 to below 1, rounded to the nearest double, in
// doubles alone (a root and a product in the software real cost several
// times as much), or 0 where a halfway point between two doubles lies within
// 17 units of the extended last place of the power.
//
// x = xh + xl exactly (its top 53 bits and its last 11) and s = sqrt(xh):
// the root of x is s + (x - s^2) / 2s to within 2^-104 of itself, and x
// times it is xh s + s ((x - s^2) / 2 + xl) to within as little, since xh /
// s^2 lies within 2^-52 of 1; s^2 and xh s are exact as pairs of doubles,
// the rest is small beside them. The sum lies within 2^-101 of the power
// relative to it; the x87 power of the C library within one unit of the
// extended last place (2^-63). Outside the 17 units both round to the
// double nearest the true power, which is h.
double threeHalvesNearDouble(Extended x) {
  const ExtendedParts parts = ext::toParts(x);  // x = mantissa x 2^exponent
  const double xh = static_cast<double>(static_cast<std::int64_t>(parts.mantissa >> 11)) *
                    twoTo(parts.exponent + 11);
  const double xl = static_cast<double>(static_cast<std::int64_t>(parts.mantissa & 0x7FF)) *
                    twoTo(parts.exponent);
  const double s = std::sqrt(xh);
  const DoublePair square = exactProduct(s, s);
  const DoublePair leading = exactProduct(xh, s);
  double below = xh - square.hi;  // exact: s^2 lies within a factor 2 of xh
  below -= square.lo;             // xh - s^2; x - s^2 is that plus xl
  double rest = 0.5 * below + 1.5 * xl;
  rest *= s;
  rest += leading.lo;
  const double h = leading.hi + rest;
  const double l = rest - (h - leading.hi);  // exact: h + l = leading.hi + rest
  // The halfway points lie half a unit of h's last place above h and below
  // it, or a quarter below a power of two; the margin is 17/2048 of a unit.
  const auto bits = bitCast<std::uint64_t>(h);
  const double unit = twoTo(static_cast<int>(bits >> 52) - 1023 - 52);
  const bool powerOfTwo = (bits & ((std::uint64_t{1} << 52) - 1)) == 0;
  const double up = unit * (1007.0 / 2048);
  const double down = powerOfTwo ? unit * (495.0 / 2048) : up;
  return (l >= 0 ? l < up : -l < down) ? h : 0;
}

// a / b for doubles from 2^-900 to 2^900 in size, rounded to the extended
// type and then to a double, as an extended division and a store give it,
// in doubles alone (the software real's division costs several times as
// much); 0 where that is not sure. The double quotient q is a / b rounded
// once; the extended rounding comes out at q too unless a / b lies within
// half an extended unit (1/4096 of q's last place, at most) of a halfway
// point between two doubles, where it may land on that point and go to the
// even one. a - q b is exact as a pair of doubles; over b it tells how far
// from q the quotient lies, to within 2^-52 of that distance.
double quotientNearDouble(double a, double b) {
  constexpr double Small = 0x1p-900;
  constexpr double Large = 0x1p900;
  const double q = a / b;
  const auto within = [](double x) { return std::fabs(x) > Small && std::fabs(x) < Large; };
  if (!within(a) || !within(b) || !within(q)) return 0;  // zeros, infinities, NaN included
  const DoublePair product = exactProduct(q, b);
  double rest = a - product.hi;  // exact: q b lies within a factor 2 of a
  rest -= product.lo;
  double beyond = rest / b;  // the quotient minus q
  if (q < 0) beyond = -beyond;
  // The halfway points lie half a unit of q's last place from q, or a
  // quarter below a power of two; the margin is 1/1024 of a unit.
  const auto bits = bitCast<std::uint64_t>(q);
  const double unit = twoTo(static_cast<int>((bits >> 52) & 0x7FF) - 1023 - 52);
  const bool powerOfTwo = (bits & ((std::uint64_t{1} << 52) - 1)) == 0;
  const double up = unit * (511.0 / 1024);
  const double down = powerOfTwo ? unit * (255.0 / 1024) : up;
  return (beyond >= 0 ? beyond < up : -beyond < down) ? q : 0;
}

// The x87 type's own short road: base times its root, one instruction each.
// The root and the product round once each, so the product lies within 1.5
// units of the extended last place from the true power, and where no halfway
// point between two doubles lies within 16 units of it, it rounds to the
// double the power does.
constexpr std::uint64_t HalfwayMargin = 16;

double threeHalvesByRoot(Extended x) {
  using std::sqrt;
  const Extended product = x * sqrt(x);
  const std::uint64_t dropped = ext::mantissa(product) & 0x7FF;
  const bool clear = dropped + HalfwayMargin < 0x400 || dropped > 0x400 + HalfwayMargin;
  return clear ? ext::toDouble(product) : 0;
}

}  // namespace

double storedQuotient(double a, double b) {
  if (VELMORA_EXTENDED_SOFT) {
    if (const double q = quotientNearDouble(a, b); q != 0) return q;
  }
  return store(divide(a, b));
}

double storedPower(Extended base, Extended exp) {
  // A base from 2^-600 to below 1 keeps the power a normal double below 1:
  // no error, no subnormal rounding. There the power of a loss ratio, 1.5 in
  // most worlds, takes a short road wherever that decides the double; the
  // software real's root and product cost several times the doubles' road.
  // Anywhere else, about one base in sixty, the power itself decides.
  if (exp == 1.5 && base >= 0x1p-600 && base < 1) {
    const double near =
        VELMORA_EXTENDED_SOFT ? threeHalvesNearDouble(base) : threeHalvesByRoot(base);
    if (near != 0) return near;
  }
  return store(power(base, exp));
}

}  // namespace velmora::real
