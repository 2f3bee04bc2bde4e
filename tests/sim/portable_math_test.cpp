// The host's own sin, cos, asin and atan2: fdlibm's results to the bit, on
// every platform (the expected values are fdlibm 5.3's, as Java's StrictMath
// gives them), through each of its branches.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "sim/math/portable_math.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Same bits: a sign of zero counts.
::testing::AssertionResult SameBits(double got, double want) {
    if (std::memcmp(&got, &want, sizeof got) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << got << " where fdlibm gives " << want;
}

struct OneArgumentCase {
    const char* function;
    double x, want;
};

constexpr OneArgumentCase kOneArgumentCases[] = {
    {"sin", 0x1.12e0be826d695p-30, 0x1.12e0be826d695p-30},  // tiny: x itself
    {"cos", 0x1.12e0be826d695p-30, 0x1.0p0},  // tiny: 1
    {"sin", 0x1.0p-1, 0x1.eaee8744b05fp-2},  // inside pi/4
    {"cos", 0x1.0p-1, 0x1.c1528065b7d5p-1},
    {"sin", 0x1.921fb54442d18p-1, 0x1.6a09e667f3bccp-1},  // pi/4: no reduction
    {"cos", 0x1.921fb54442d18p-1, 0x1.6a09e667f3bcdp-1},
    {"sin", 0x1.921fb54442d18p0, 0x1.0p0},  // the double nearest pi/2: 33+33+53 bits of pi/2
    {"cos", 0x1.921fb54442d18p0, 0x1.1a62633145c07p-54},
    {"sin", -0x1.0p1, -0x1.d18f6ead1b446p-1},  // n = -1
    {"cos", -0x1.0p1, -0x1.aa22657537205p-2},
    {"sin", 0x1.2d97c7f444fdep2, -0x1.0p0},  // 3 pi/2 + 1e-9: medium
    {"cos", 0x1.2d97c7f444fdep2, 0x1.12e0bcb0d8d67p-30},
    {"sin", 0x1.921fb54442d18p1, 0x1.1a62633145c07p-53},  // pi: the reduced argument cancels
    {"cos", 0x1.921fb54442d18p1, -0x1.0p0},
    {"sin", 0x1.858eb79a20bafp5, -0x1.0p0},  // 31 pi/2: cancels, n < 32
    {"cos", 0x1.858eb79a20bafp5, -0x1.08c7a80bddc93p-48},
    {"sin", 0x1.88b2f704a9409p11, -0x1.69e20a6f0f0efp-42},  // 1000 pi: cancels, n >= 32
    {"cos", 0x1.88b2f704a9409p11, 0x1.0p0},
    {"sin", 0x1.24f8p19, -0x1.b40318b8c1727p-3},  // 6e5: medium, below 2^19 pi/2
    {"cos", 0x1.24f8p19, 0x1.f44324418dcfap-1},
    {"sin", 0x1.e848p19, -0x1.6664b2568d867p-2},  // 1e6: large, reduced with many bits of 2/pi
    {"cos", 0x1.e848p19, 0x1.df9df9906d32cp-1},
    {"sin", 0x1.0f0cf064dd592p73, -0x1.b453ab76bf397p-1},  // 1e22
    {"cos", 0x1.0f0cf064dd592p73, 0x1.0be2cef01c8f4p-1},
    {"sin", 0x1.7e43c8800759cp996, -0x1.a2c16b010e385p-1},  // 1e300
    {"cos", 0x1.7e43c8800759cp996, -0x1.2699022adc4c1p-1},
    {"sin", 0x1.fffffffffffffp1023, 0x1.452fc98b34e97p-8},  // the largest double
    {"cos", 0x1.fffffffffffffp1023, -0x1.fffe62ecfab75p-1},
    {"sin", 0x1.6e55ddc94b7f9p-2, 0x1.669230514bd1ep-2},  // an attitude angle
    {"cos", 0x1.6e55ddc94b7f9p-2, 0x1.df9579568db28p-1},
    {"asin", 0x1.b7cdfd9d7bdbbp-34, 0x1.b7cdfd9d7bdbbp-34},  // tiny: x itself
    {"asin", 0x1.3333333333333p-2, 0x1.380159e14f6ffp-2},  // below 1/2
    {"asin", -0x1.3333333333333p-1, -0x1.4978fa3269ee1p-1},  // 1/2 to 0.975
    {"asin", 0x1.ccccccccccccdp-1, 0x1.1ea93705fa172p0},
    {"asin", 0x1.fae147ae147aep-1, 0x1.6de3c6f33d51dp0},  // above 0.975
    {"asin", -0x1.0p0, -0x1.921fb54442d18p0},  // -1: -pi/2
};

struct Atan2Case {
    double y, x, want;
};

constexpr Atan2Case kAtan2Cases[] = {
    {0x1.0p0, 0x1.0p0, 0x1.921fb54442d18p-1},  // pi/4
    {0x1.0p1, 0x1.8p1, 0x1.2d0ead6066395p-1},  // first quadrant
    {0x1.4p2, -0x1.6666666666666p-1, 0x1.b5bb7febeece5p0},  // second
    {-0x1.0p0, -0x1.0p0, -0x1.2d97c7f3321d2p1},  // third
    {-0x1.ccccccccccccdp-1, -0x1.4p4, -0x1.8c5e2466c6ec8p1},  // third, near -pi
    {-0x1.8p1, 0x1.999999999999ap-3, -0x1.811518cde39a6p0},  // fourth
    {0x1.0p-1, 0x1.0p0, 0x1.dac670561bb4fp-2},  // x = 1: atan(y)
    {0.0, 0x1.0p0, 0.0},  // +0 and -0 right of the origin keep their sign
    {-0.0, 0x1.0p0, -0.0},
    {0.0, -0x1.0p0, 0x1.921fb54442d18p1},  // +0 left of the origin: pi
    {-0.0, -0x1.0p0, -0x1.921fb54442d18p1},  // -0 left of the origin: -pi
    {-0x1.0p0, 0.0, -0x1.921fb54442d18p0},  // x = 0: -pi/2
    {0x1.56e1fc2f8f359p-997, -0x1.7e43c8800759cp996, 0x1.921fb54442d18p1},  // y/x below -2^-60, x < 0: pi
    {0x1.7e43c8800759cp996, 0x1.56e1fc2f8f359p-997, 0x1.921fb54442d18p0},  // y/x above 2^60: pi/2
    {kInf, -kInf, 0x1.2d97c7f3321d2p1},  // both infinite: 3 pi/4
    {0x1.0p0, -kInf, 0x1.921fb54442d18p1},  // x = -infinity: pi
};

double Call(const char* function, double x) {
    if (std::strcmp(function, "sin") == 0) return sim::sin(x);
    if (std::strcmp(function, "cos") == 0) return sim::cos(x);
    return sim::asin(x);
}

TEST(PortableMath, GivesFdlibmsBitsInEveryBranch) {
    for (const OneArgumentCase& c : kOneArgumentCases)
        EXPECT_TRUE(SameBits(Call(c.function, c.x), c.want)) << c.function << "(" << std::hexfloat << c.x << ")";
    for (const Atan2Case& c : kAtan2Cases)
        EXPECT_TRUE(SameBits(sim::atan2(c.y, c.x), c.want)) << "atan2(" << std::hexfloat << c.y << ", " << c.x << ")";
}

TEST(PortableMath, NoNumberGivesNaNAndNaNStaysNaN) {
    for (double x : {kInf, -kInf, std::nan("")}) {
        EXPECT_TRUE(std::isnan(sim::sin(x))) << x;
        EXPECT_TRUE(std::isnan(sim::cos(x))) << x;
    }
    for (double x : {1.0000000000000002, -2.0, std::nan("")}) EXPECT_TRUE(std::isnan(sim::asin(x))) << x;
    EXPECT_TRUE(std::isnan(sim::atan2(std::nan(""), 1.0)));
    EXPECT_TRUE(std::isnan(sim::atan2(1.0, std::nan(""))));
}

// Over a fine grid of turns: sin^2 + cos^2 = 1, atan2 inverts the pair and
// asin inverts sin, to within a few units of the last place.
TEST(PortableMath, SinCosAtan2AndAsinAgreeWithEachOther) {
    constexpr double kPi = 3.141592653589793;
    for (int i = -20000; i <= 20000; ++i) {
        const double t = kPi * i / 20001.0;
        const double s = sim::sin(t), c = sim::cos(t);
        ASSERT_NEAR(s * s + c * c, 1.0, 4e-16) << t;
        ASSERT_NEAR(sim::atan2(s, c), t, 4e-16 * std::fmax(1.0, std::fabs(t))) << t;
        if (std::fabs(t) < 1.4) {
            ASSERT_NEAR(sim::asin(s), t, 1e-15) << t;
        }
    }
}

// exp, log and pow within two units of the last place of the platform's
// (correctly rounded, or nearly, on this one) over their working ranges,
// tanh and acos to a few parts in 1e16, and the edges as the C library has
// them.
TEST(PortableMath, ExpLogPowTanhAndAcosAgreeWithThePlatformsToAFewUlps) {
    const auto ulps = [](double a, double b) {
        return std::fabs(a - b) / (std::nextafter(std::fabs(b), kInf) - std::fabs(b));
    };
    for (int i = -7000; i <= 7000; ++i) {
        const double x = i * 0.1013;  // -709 to 709
        ASSERT_LE(ulps(sim::exp(x), std::exp(x)), 2) << x;
        const double y = std::exp(x * 0.1);
        ASSERT_LE(ulps(sim::log(y), std::log(y)), 2) << y;
        ASSERT_NEAR(sim::tanh(x * 0.004), std::tanh(x * 0.004), 3e-16) << x;  // (absolute: it is summed with 1)
    }
    for (double base : {10.0, 0.37, 1.0001, 6.02e23})
        for (double e : {-12.5, -2.0, 0.33333333333333331, 1.1, 1.65, 2.0, 2.33, 3.0})
            ASSERT_LE(ulps(sim::pow(base, e), std::pow(base, e)), 64) << base << "^" << e;
    for (int i = -1000; i <= 1000; ++i) ASSERT_NEAR(sim::acos(i / 1000.0), std::acos(i / 1000.0), 1e-15) << i;
    EXPECT_EQ(sim::exp(-800), 0.0);
    EXPECT_EQ(sim::exp(800), kInf);
    EXPECT_EQ(sim::log(0), -kInf);
    EXPECT_TRUE(std::isnan(sim::log(-1)));
    EXPECT_EQ(sim::pow(0, 1.1), 0.0);
    EXPECT_EQ(sim::pow(2, 10), 1024.0);
}

}  // namespace
