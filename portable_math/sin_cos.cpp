// sin and cos: fdlibm 5.3's s_sin.c, s_cos.c and their kernels k_sin.c and
// k_cos.c, written out in C++ for the reference host. Error below 1 ulp.
//
// ====================================================
// Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//
// Developed at SunPro, a Sun Microsystems, Inc. business.
// Permission to use, copy, modify, and distribute this
// software is freely granted, provided that this notice
// is preserved.
// ====================================================
#include "portable_math/portable_math.h"
#include "portable_math/fdlibm.h"

namespace portable {
namespace fdlibm {
namespace {

// sin(x) ~ x + S1 x^3 + ... + S6 x^13 on [-pi/4, pi/4]
constexpr double kS1 = -1.66666666666666324348e-01;  // 0xBFC55555 55555549
constexpr double kS2 = 8.33333333332248946124e-03;   // 0x3F811111 1110F8A6
constexpr double kS3 = -1.98412698298579493134e-04;  // 0xBF2A01A0 19C161D5
constexpr double kS4 = 2.75573137070700676789e-06;   // 0x3EC71DE3 57B1FE7D
constexpr double kS5 = -2.50507602534068634195e-08;  // 0xBE5AE5E6 8A2B9CEB
constexpr double kS6 = 1.58969099521155010221e-10;   // 0x3DE5D93A 5ACFD57C

// cos(x) ~ 1 - x^2/2 + C1 x^4 + ... + C6 x^14 on [-pi/4, pi/4]
constexpr double kC1 = 4.16666666666666019037e-02;   // 0x3FA55555 5555554C
constexpr double kC2 = -1.38888888888741095749e-03;  // 0xBF56C16C 16C15177
constexpr double kC3 = 2.48015872894767294178e-05;   // 0x3EFA01A0 19CB1590
constexpr double kC4 = -2.75573143513906633035e-07;  // 0xBE927E4F 809C52AD
constexpr double kC5 = 2.08757232129817482790e-09;   // 0x3E21EE9E BDB4B1C4
constexpr double kC6 = -1.13596475577881948265e-11;  // 0xBDA8FAE9 BE8838D4

}  // namespace

double KernelSin(double x, double y, int iy) {
    const std::int32_t ix = HighWord(x) & 0x7fffffff;
    if (ix < 0x3e400000 && static_cast<int>(x) == 0) return x;  // |x| < 2^-27
    const double z = x * x;
    const double v = z * x;
    const double r = kS2 + z * (kS3 + z * (kS4 + z * (kS5 + z * kS6)));
    if (iy == 0) return x + v * (kS1 + z * r);
    return x - ((z * (0.5 * y - v * r) - y) - v * kS1);
}

double KernelCos(double x, double y) {
    const std::int32_t ix = HighWord(x) & 0x7fffffff;
    if (ix < 0x3e400000 && static_cast<int>(x) == 0) return 1.0;  // |x| < 2^-27
    const double z = x * x;
    const double r = z * (kC1 + z * (kC2 + z * (kC3 + z * (kC4 + z * (kC5 + z * kC6)))));
    if (ix < 0x3FD33333) return 1.0 - (0.5 * z - (z * r - x * y));  // |x| < 0.3
    // cos = (1 - qx) - ((z/2 - qx) - (z r - x y)), qx about x^2/4 (exact in the subtraction)
    const double qx = ix > 0x3fe90000 ? 0.28125 : FromWords(static_cast<std::uint32_t>(ix - 0x00200000), 0);
    const double hz = 0.5 * z - qx;
    const double a = 1.0 - qx;
    return a - (hz - (z * r - x * y));
}

}  // namespace fdlibm

double sin(double x) {
    const std::int32_t ix = fdlibm::HighWord(x) & 0x7fffffff;
    if (ix <= 0x3fe921fb) return fdlibm::KernelSin(x, 0.0, 0);  // |x| <= pi/4
    if (ix >= 0x7ff00000) return x - x;                         // infinity or NaN: NaN
    double y[2];
    switch (fdlibm::RemPio2(x, y) & 3) {
        case 0: return fdlibm::KernelSin(y[0], y[1], 1);
        case 1: return fdlibm::KernelCos(y[0], y[1]);
        case 2: return -fdlibm::KernelSin(y[0], y[1], 1);
        default: return -fdlibm::KernelCos(y[0], y[1]);
    }
}

double cos(double x) {
    const std::int32_t ix = fdlibm::HighWord(x) & 0x7fffffff;
    if (ix <= 0x3fe921fb) return fdlibm::KernelCos(x, 0.0);  // |x| <= pi/4
    if (ix >= 0x7ff00000) return x - x;                      // infinity or NaN: NaN
    double y[2];
    switch (fdlibm::RemPio2(x, y) & 3) {
        case 0: return fdlibm::KernelCos(y[0], y[1]);
        case 1: return -fdlibm::KernelSin(y[0], y[1], 1);
        case 2: return -fdlibm::KernelCos(y[0], y[1]);
        default: return fdlibm::KernelSin(y[0], y[1], 1);
    }
}

}  // namespace portable
