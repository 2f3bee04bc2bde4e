// exp and log after fdlibm's (the same reductions and minimax polynomials),
// and pow, tanh and acos built on them and on the other routines here: the
// same bits in every build, within an ulp or two of the correctly rounded
// results.
#include <cmath>
#include <limits>

#include "portable_math/portable_math.h"

namespace portable {
namespace {

// Exponentials and logarithms reduce their argument to a small remainder and a power of two, then
// evaluate a polynomial; pow and tanh go through them. ln 2 is split so that kLn2Hi ends in zero
// bits: k * kLn2Hi is then exact for every exponent k, and kLn2Lo restores the rest.
constexpr double kLn2Hi = 6.93147180369123816490e-01, kLn2Lo = 1.90821492927058770002e-10;
constexpr double kInvLn2 = 1.44269504088896338700e+00;
constexpr double kP1 = 1.66666666666666019037e-01, kP2 = -2.77777777770155933842e-03,
                 kP3 = 6.61375632143793436117e-05, kP4 = -1.65339022054652515390e-06,
                 kP5 = 4.13813679705723846039e-08;
constexpr double kLg1 = 6.666666666666735130e-01, kLg2 = 3.999999999940941908e-01, kLg3 = 2.857142874366239149e-01,
                 kLg4 = 2.222219843214978396e-01, kLg5 = 1.818357216161805012e-01, kLg6 = 1.531383769920937332e-01,
                 kLg7 = 1.479819860511658591e-01;

}  // namespace

double exp(double x) {
    if (std::isnan(x)) return x;
    if (x > 7.09782712893383973096e+02) return std::numeric_limits<double>::infinity();
    if (x < -7.45133219101941108420e+02) return 0.0;
    const double ax = std::fabs(x);
    if (ax < 0x1p-28) return 1.0 + x;
    int k = 0;
    double hi = 0, lo = 0;
    if (ax > 0.5 * kLn2Hi) {
        if (ax < 1.5 * kLn2Hi) {
            k = x < 0 ? -1 : 1;
        } else {
            // Adding a half away from zero before truncating rounds to the nearest integer: x = 10
            // gives 14.93, so k = 14 and a remainder near 0.296.
            k = static_cast<int>(kInvLn2 * x + (x < 0 ? -0.5 : 0.5));
        }
        hi = x - k * kLn2Hi;
        lo = k * kLn2Lo;
        x = hi - lo;
    }
    const double t = x * x;
    const double c = x - t * (kP1 + t * (kP2 + t * (kP3 + t * (kP4 + t * kP5))));
    if (k == 0) return 1.0 - ((x * c) / (c - 2.0) - x);
    // Uses hi and lo separately, because x = hi - lo has already been rounded.
    const double y = 1.0 - ((lo - (x * c) / (2.0 - c)) - hi);
    // ldexp also covers the ends of the range, where 2^k itself is no double: k reaches 1024 and
    // -1075.
    return std::ldexp(y, k);
}

double log(double x) {
    if (std::isnan(x) || x == std::numeric_limits<double>::infinity()) return x;
    if (x < 0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return -std::numeric_limits<double>::infinity();
    int k = 0;
    double m = std::frexp(x, &k);  // x = m 2^k, m in [0.5, 1)
    // Centres m on 1, within [sqrt(1/2), sqrt(2)), so x just below or above 1 gets k = 0 and no ln
    // 2 term to cancel. For x = 10, 0.625 * 2^4 becomes 1.25 * 2^3.
    if (m < 0.70710678118654752440) {
        m *= 2.0;
        --k;
    }
    const double f = m - 1.0, dk = k;
    if (std::fabs(f) < 0x1p-20) {
        if (f == 0) return dk * kLn2Hi + dk * kLn2Lo;
        const double R = f * f * (0.5 - 0.33333333333333333 * f);
        return k == 0 ? f - R : dk * kLn2Hi - ((R - dk * kLn2Lo) - f);
    }
    // log(1 + f) = 2 atanh(s), an odd series in s; f = 0.25 gives s = 1/9.
    const double s = f / (2.0 + f), z = s * s, w = z * z;
    const double t1 = w * (kLg2 + w * (kLg4 + w * kLg6));
    const double t2 = z * (kLg1 + w * (kLg3 + w * (kLg5 + w * kLg7)));
    const double R = t2 + t1, hfsq = 0.5 * f * f;
    return k == 0 ? f - (hfsq - s * (hfsq + R)) : dk * kLn2Hi - ((hfsq - (s * (hfsq + R) + dk * kLn2Lo)) - f);
}

double pow(double x, double y) {
    // Comes before the NaN test, since pow(NaN, 0) and pow(1, NaN) are 1.
    if (y == 0 || x == 1) return 1.0;
    if (std::isnan(x) || std::isnan(y)) return x + y;
    if (y == 1) return x;
    if (y == 2) return x * x;
    if (y == 3) return x * x * x;
    if (y == -2) return 1.0 / (x * x);
    if (y == 0.5 && x >= 0) return std::sqrt(x);
    if (x == 0) return y > 0 ? 0.0 : std::numeric_limits<double>::infinity();
    if (x < 0) {
        if (y != std::trunc(y)) return std::numeric_limits<double>::quiet_NaN();
        const double r = exp(y * log(-x));
        // fmod keeps the sign of y, so an odd negative y gives -1; hence the test against 0, not
        // 1.
        return std::fmod(y, 2.0) != 0 ? -r : r;
    }
    return exp(y * log(x));
}

double tanh(double x) {
    if (std::isnan(x)) return x;
    const double ax = std::fabs(x);
    // Here 1 - tanh is below 2e-19, far under half an ulp of 1; returning early also avoids
    // infinity / infinity.
    if (ax > 22) return x < 0 ? -1.0 : 1.0;
    const double e = exp(2 * ax);
    const double t = (e - 1) / (e + 1);
    return x < 0 ? -t : t;
}

// The factored form keeps the digits that 1 - x * x would lose near |x| = 1.
double acos(double x) { return atan2(std::sqrt((1 - x) * (1 + x)), x); }

}  // namespace portable
