// The software extended real against the x87 type, operand by operand: built
// with VELMORA_SOFT_EXTENDED=ON on x86-64, where both exist side by side.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "numbers/Extended.h"

#if VELMORA_EXTENDED_SOFT && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))

namespace velmora {
namespace {

long double hardware(const Extended& x) {
  if (ext::isNan(x)) return __builtin_nanl("");
  if (ext::isInf(x)) return x < 0 ? -__builtin_huge_vall() : __builtin_huge_vall();
  if (x == 0) return 0.0L;
  const ext::Parts p = ext::toParts(x);
  const long double v = std::ldexp(static_cast<long double>(p.mantissa), p.exponent);
  return p.negative ? -v : v;
}

Extended software(long double x) {
  if (std::isinf(x)) return x < 0 ? -ext::infinity() : ext::infinity();
  if (x == 0) return 0;
  int e = 0;
  const long double f = std::frexp(std::fabs(x), &e);
  const Extended v = ext::fromParts(static_cast<std::uint64_t>(std::ldexp(f, 64)), e - 64);
  return x < 0 ? -v : v;
}

// Equal values, or both NaN. Below the normal range the x87 type still has
// subnormals, the software type a zero of the same sign.
bool same(const Extended& soft, long double hard) {
  if (std::isnan(hard)) return ext::isNan(soft);
  if (std::fpclassify(hard) == FP_SUBNORMAL) {
    return soft == 0 && boost::multiprecision::signbit(soft) == std::signbit(hard);
  }
  return !ext::isNan(soft) && hardware(soft) == hard;
}

class Operands {
 public:
  explicit Operands(std::uint64_t seed) : rng_(seed) {}

  // Mostly values near the game's figures, sometimes anywhere in the
  // exponent range, sometimes short mantissas (exact sums, ties).
  long double next() {
    const std::uint64_t kind = rng_() % 16;
    std::uint64_t mantissa = rng_() | (std::uint64_t{1} << 63);
    if (kind == 0) mantissa &= ~std::uint64_t{0} << (rng_() % 64);
    int exponent = static_cast<int>(rng_() % 161) - 80 - 63;
    if (kind == 1) exponent = static_cast<int>(rng_() % 32000) - 16000 - 63;
    long double v = std::ldexp(static_cast<long double>(mantissa), exponent);
    if (kind == 2) v = static_cast<long double>(static_cast<std::int32_t>(rng_()));
    if (kind == 3) v = std::ldexp(1.0L, static_cast<int>(rng_() % 200) - 100);
    return rng_() % 2 ? -v : v;
  }

  double nextDouble() { return static_cast<double>(next()); }

 private:
  std::mt19937_64 rng_;
};

constexpr int Rounds = 200000;

TEST(SoftExtended, ArithmeticRoundsAsTheX87Does) {
  Operands ops(7);
  for (int i = 0; i < Rounds; ++i) {
    const long double a = ops.next();
    const long double b = ops.next();
    const Extended x = software(a);
    const Extended y = software(b);
    ASSERT_TRUE(same(x + y, a + b)) << static_cast<double>(a) << " + " << static_cast<double>(b);
    ASSERT_TRUE(same(x - y, a - b)) << static_cast<double>(a) << " - " << static_cast<double>(b);
    ASSERT_TRUE(same(x * y, a * b)) << static_cast<double>(a) << " * " << static_cast<double>(b);
    ASSERT_TRUE(same(x / y, a / b)) << static_cast<double>(a) << " / " << static_cast<double>(b);
    ASSERT_EQ(x < y, a < b);
    ASSERT_EQ(x == y, a == b);
  }
}

TEST(SoftExtended, MixedWithDoublesAndIntegers) {
  Operands ops(11);
  for (int i = 0; i < Rounds; ++i) {
    const long double a = ops.next();
    const double d = ops.nextDouble();
    const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(i) * 2654435761u);
    const Extended x = software(a);
    ASSERT_TRUE(same(x * d, a * d)) << static_cast<double>(a) << " * " << d;
    ASSERT_TRUE(same(x + d, a + d)) << static_cast<double>(a) << " + " << d;
    ASSERT_TRUE(same(Extended(d) / x, d / a)) << d << " / " << static_cast<double>(a);
    ASSERT_TRUE(same(x * n, a * n)) << static_cast<double>(a) << " * " << n;
    ASSERT_TRUE(same(static_cast<Extended>(n) / 100 + 1, static_cast<long double>(n) / 100 + 1));
  }
}

TEST(SoftExtended, RoundingToDoublesAndWholeNumbers) {
  Operands ops(13);
  for (int i = 0; i < Rounds; ++i) {
    const long double a = ops.next();
    const Extended x = software(a);
    ASSERT_EQ(ext::toDouble(x), static_cast<double>(a)) << static_cast<double>(a);
    ASSERT_TRUE(same(ext::rint(x), std::rint(a))) << static_cast<double>(a);
    const long double half = std::trunc(a) + (a < 0 ? -0.5L : 0.5L);
    if (std::fabs(half) < 0x1p62L) {
      ASSERT_TRUE(same(ext::rint(software(half)), std::rint(half))) << static_cast<double>(half);
    }
  }
}

TEST(SoftExtended, WholePowersTakeTheX87Steps) {
  Operands ops(17);
  for (int i = 0; i < Rounds / 10; ++i) {
    const long double a = ops.next();
    for (int n = -3; n <= 3; ++n)
      ASSERT_TRUE(same(ext::pow(software(a), n), ::powl(a, n)))
          << static_cast<double>(a) << "^" << n;
  }
}

// The x87 power is not correctly rounded, the software one is: they may
// differ by one unit in the last place, never more.
TEST(SoftExtended, LossPowersWithinOneUnitOfTheX87) {
  std::mt19937_64 rng(19);
  int differ = 0;
  constexpr int Count = 20000;
  for (int i = 0; i < Count; ++i) {
    const long double a = std::ldexp(static_cast<long double>(rng() | (std::uint64_t{1} << 63)),
                                     -64 - static_cast<int>(rng() % 20));
    for (const double y : {1.5, 1.6}) {
      const long double hard = ::powl(a, y);
      const long double soft = hardware(ext::pow(software(a), y));
      if (soft != hard) {
        ++differ;
        ASSERT_TRUE(soft == std::nextafter(hard, 0.0L) || soft == std::nextafter(hard, 2.0L))
            << static_cast<double>(a) << "^" << y;
      }
    }
  }
  EXPECT_LT(differ, 2 * Count / 4);
}

}  // namespace
}  // namespace velmora

#endif
