// atan and atan2: fdlibm 5.3's s_atan.c and e_atan2.c, written out in C++ for
// the reference host. Error below 1 ulp.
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

// atan(0.5), atan(1), atan(1.5), atan(inf), each as a head and a tail.
constexpr double kAtanHi[] = {
    4.63647609000806093515e-01,  // 0x3FDDAC67 0561BB4F
    7.85398163397448278999e-01,  // 0x3FE921FB 54442D18
    9.82793723247329054082e-01,  // 0x3FEF730B D281F69B
    1.57079632679489655800e+00,  // 0x3FF921FB 54442D18
};
constexpr double kAtanLo[] = {
    2.26987774529616870924e-17,  // 0x3C7A2B7F 222F65E2
    3.06161699786838301793e-17,  // 0x3C81A626 33145C07
    1.39033110312309984516e-17,  // 0x3C700788 7AF0CBBD
    6.12323399573676603587e-17,  // 0x3C91A626 33145C07
};
// atan(x) ~ x - x^3 (aT[0] + aT[1] x^2 + ...) on [-7/16, 7/16]
constexpr double kAT[] = {
    3.33333333333329318027e-01,   // 0x3FD55555 5555550D
    -1.99999999998764832476e-01,  // 0xBFC99999 9998EBC4
    1.42857142725034663711e-01,   // 0x3FC24924 920083FF
    -1.11111104054623557880e-01,  // 0xBFBC71C6 FE231671
    9.09088713343650656196e-02,   // 0x3FB745CD C54C206E
    -7.69187620504482999495e-02,  // 0xBFB3B0F2 AF749A6D
    6.66107313738753120669e-02,   // 0x3FB10D66 A0D03D51
    -5.83357013379057348645e-02,  // 0xBFADDE2D 52DEFD9A
    4.97687799461593236017e-02,   // 0x3FA97B4B 24760DEB
    -3.65315727442169155270e-02,  // 0xBFA2B444 2C6A6C2F
    1.62858201153657823623e-02,   // 0x3F90AD3A E322DA11
};

constexpr double kPiO4 = 7.8539816339744827900E-01;   // 0x3FE921FB 54442D18
constexpr double kPiO2 = 1.5707963267948965580E+00;   // 0x3FF921FB 54442D18
constexpr double kPi = 3.1415926535897931160E+00;     // 0x400921FB 54442D18
constexpr double kPiLo = 1.2246467991473531772E-16;   // 0x3CA1A626 33145C07

}  // namespace

double atan(double x) {
    const std::int32_t hx = fdlibm::HighWord(x);
    const std::int32_t ix = hx & 0x7fffffff;
    if (ix >= 0x44100000) {  // |x| >= 2^66, infinity, NaN
        if (ix > 0x7ff00000 || (ix == 0x7ff00000 && fdlibm::LowWord(x) != 0)) return x + x;  // NaN
        return hx > 0 ? kAtanHi[3] + kAtanLo[3] : -kAtanHi[3] - kAtanLo[3];
    }
    int id = -1;  // which of the kAtanHi angles the argument is reduced by (-1: none)
    if (ix < 0x3fdc0000) {              // |x| < 7/16
        if (ix < 0x3e200000) return x;  // |x| < 2^-29
    } else {
        x = std::fabs(x);
        if (ix < 0x3ff30000) {      // |x| < 19/16
            if (ix < 0x3fe60000) {  // 7/16 <= |x| < 11/16
                id = 0;
                x = (2.0 * x - 1.0) / (2.0 + x);
            } else {  // 11/16 <= |x| < 19/16
                id = 1;
                x = (x - 1.0) / (x + 1.0);
            }
        } else if (ix < 0x40038000) {  // 19/16 <= |x| < 39/16
            id = 2;
            x = (x - 1.5) / (1.0 + 1.5 * x);
        } else {  // 39/16 <= |x| < 2^66
            id = 3;
            x = -1.0 / x;
        }
    }
    const double z = x * x;
    const double w = z * z;
    // the series split into odd and even powers
    const double s1 = z * (kAT[0] + w * (kAT[2] + w * (kAT[4] + w * (kAT[6] + w * (kAT[8] + w * kAT[10])))));
    const double s2 = w * (kAT[1] + w * (kAT[3] + w * (kAT[5] + w * (kAT[7] + w * kAT[9]))));
    if (id < 0) return x - x * (s1 + s2);
    const double r = kAtanHi[id] - ((x * (s1 + s2) - kAtanLo[id]) - x);
    return hx < 0 ? -r : r;
}

double atan2(double y, double x) {
    const std::int32_t hx = fdlibm::HighWord(x), ix = hx & 0x7fffffff;
    const std::int32_t hy = fdlibm::HighWord(y), iy = hy & 0x7fffffff;
    const std::uint32_t lx = fdlibm::LowWord(x), ly = fdlibm::LowWord(y);
    if (std::isnan(x) || std::isnan(y)) return x + y;
    if (x == 1.0) return atan(y);
    const int m = ((hy >> 31) & 1) | ((hx >> 30) & 2);  // 2 sign(x) + sign(y)

    if ((iy | ly) == 0) {  // y = +-0
        switch (m) {
            case 0:
            case 1: return y;  // atan2(+-0, +x) = +-0
            case 2: return kPi;
            default: return -kPi;
        }
    }
    if ((ix | lx) == 0) return hy < 0 ? -kPiO2 : kPiO2;  // x = +-0

    if (ix == 0x7ff00000) {  // x = +-infinity
        if (iy == 0x7ff00000) {
            switch (m) {
                case 0: return kPiO4;
                case 1: return -kPiO4;
                case 2: return 3.0 * kPiO4;
                default: return -3.0 * kPiO4;
            }
        }
        switch (m) {
            case 0: return 0.0;
            case 1: return -0.0;
            case 2: return kPi;
            default: return -kPi;
        }
    }
    if (iy == 0x7ff00000) return hy < 0 ? -kPiO2 : kPiO2;  // y = +-infinity

    double z;
    const int k = (iy - ix) >> 20;
    if (k > 60) z = kPiO2 + 0.5 * kPiLo;  // |y/x| > 2^60
    else if (hx < 0 && k < -60) z = 0.0;  // |y|/x < -2^60
    else z = atan(std::fabs(y / x));
    switch (m) {
        case 0: return z;
        case 1: return -z;
        case 2: return kPi - (z - kPiLo);
        default: return (z - kPiLo) - kPi;
    }
}

}  // namespace portable
