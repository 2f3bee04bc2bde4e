// asin: fdlibm 5.3's e_asin.c, written out in C++ for the reference host.
// Error below 1 ulp.
//
// ====================================================
// Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//
// Developed at SunPro, a Sun Microsystems, Inc. business.
// Permission to use, copy, modify, and distribute this
// software is freely granted, provided that this notice
// is preserved.
// ====================================================
#include <cmath>

#include "portable_math/portable_math.h"
#include "portable_math/fdlibm.h"

namespace portable {
namespace {

constexpr double kPio2Hi = 1.57079632679489655800e+00;  // 0x3FF921FB 54442D18
constexpr double kPio2Lo = 6.12323399573676603587e-17;  // 0x3C91A626 33145C07
constexpr double kPio4Hi = 7.85398163397448278999e-01;  // 0x3FE921FB 54442D18

// asin(x) = x + x^3 R(x^2), R = P/Q
constexpr double kPS0 = 1.66666666666666657415e-01;   // 0x3FC55555 55555555
constexpr double kPS1 = -3.25565818622400915405e-01;  // 0xBFD4D612 03EB6F7D
constexpr double kPS2 = 2.01212532134862925881e-01;   // 0x3FC9C155 0E884455
constexpr double kPS3 = -4.00555345006794114027e-02;  // 0xBFA48228 B5688F3B
constexpr double kPS4 = 7.91534994289814532176e-04;   // 0x3F49EFE0 7501B288
constexpr double kPS5 = 3.47933107596021167570e-05;   // 0x3F023DE1 0DFDF709
constexpr double kQS1 = -2.40339491173441421878e+00;  // 0xC0033A27 1C8A2D4B
constexpr double kQS2 = 2.02094576023350569471e+00;   // 0x40002AE5 9C598AC8
constexpr double kQS3 = -6.88283971605453293030e-01;  // 0xBFE6066C 1B8D0159
constexpr double kQS4 = 7.70381505559019352791e-02;   // 0x3FB3B8C5 B12E9282

double P(double t) { return t * (kPS0 + t * (kPS1 + t * (kPS2 + t * (kPS3 + t * (kPS4 + t * kPS5))))); }
double Q(double t) { return 1.0 + t * (kQS1 + t * (kQS2 + t * (kQS3 + t * kQS4))); }

}  // namespace

double asin(double x) {
    const std::int32_t hx = fdlibm::HighWord(x);
    const std::int32_t ix = hx & 0x7fffffff;
    if (ix >= 0x3ff00000) {  // |x| >= 1
        if (((ix - 0x3ff00000) | static_cast<std::int32_t>(fdlibm::LowWord(x))) == 0)
            return x * kPio2Hi + x * kPio2Lo;  // +-1: +-pi/2
        return (x - x) / (x - x);  // |x| > 1 or NaN: NaN
    }
    if (ix < 0x3fe00000) {                 // |x| < 0.5
        if (ix < 0x3e400000) return x;     // |x| < 2^-27
        const double t = x * x;
        return x + x * (P(t) / Q(t));
    }
    // 0.5 <= |x| < 1: asin(x) = pi/2 - 2 asin(sqrt((1 - |x|)/2))
    const double t = (1.0 - std::fabs(x)) * 0.5;
    const double p = P(t), q = Q(t);
    const double s = std::sqrt(t);  // correctly rounded on every target
    double result;
    if (ix >= 0x3FEF3333) {  // |x| > 0.975
        result = kPio2Hi - (2.0 * (s + s * (p / q)) - kPio2Lo);
    } else {
        const double w = fdlibm::FromWords(static_cast<std::uint32_t>(fdlibm::HighWord(s)), 0);  // s to 21 bits
        const double c = (t - w * w) / (s + w);
        const double r = p / q;
        const double pp = 2.0 * s * r - (kPio2Lo - 2.0 * c);
        const double qq = kPio4Hi - 2.0 * w;
        result = kPio4Hi - (pp - qq);
    }
    return hx > 0 ? result : -result;
}

}  // namespace portable
