// Reduction by pi/2 of large arguments, with as many bits of 2/pi as the
// argument needs: fdlibm 5.3's __kernel_rem_pio2 (double-double result),
// written out in C++ for the reference host.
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

#include "portable_math/fdlibm.h"

namespace portable::fdlibm {
namespace {

// 2/pi in 24-bit chunks: 1584 bits, enough for any double.
constexpr int kIpio2[] = {
    0xA2F983, 0x6E4E44, 0x1529FC, 0x2757D1, 0xF534DD, 0xC0DB62, 0x95993C, 0x439041, 0xFE5163, 0xABDEBB,
    0xC561B7, 0x246E3A, 0x424DD2, 0xE00649, 0x2EEA09, 0xD1921C, 0xFE1DEB, 0x1CB129, 0xA73EE8, 0x8235F5,
    0x2EBB44, 0x84E99C, 0x7026B4, 0x5F7E41, 0x3991D6, 0x398353, 0x39F49C, 0x845F8B, 0xBDF928, 0x3B1FF8,
    0x97FFDE, 0x05980F, 0xEF2F11, 0x8B5A0A, 0x6D1F6D, 0x367ECF, 0x27CB09, 0xB74F46, 0x3F669E, 0x5FEA2D,
    0x7527BA, 0xC7EBE5, 0xF17B3D, 0x0739F7, 0x8A5292, 0xEA6BFB, 0x5FB11F, 0x8D5D08, 0x560330, 0x46FC7B,
    0x6BABF0, 0xCFBC20, 0x9AF436, 0x1DA9E3, 0x91615E, 0xE61B08, 0x659985, 0x5F14A0, 0x68408D, 0xFFD880,
    0x4D7327, 0x310606, 0x1556CA, 0x73A8C9, 0x60E27B, 0xC08C6B,
};
static_assert(sizeof kIpio2 / sizeof kIpio2[0] == 66);

// pi/2 in 24-bit pieces.
constexpr double kPio2[] = {
    1.57079625129699707031e+00,  // 0x3FF921FB 40000000
    7.54978941586159635335e-08,  // 0x3E74442D 00000000
    5.39030252995776476554e-15,  // 0x3CF84698 80000000
    3.28200341580791294123e-22,  // 0x3B78CC51 60000000
    1.27065575308067607349e-29,  // 0x39F01B83 80000000
    1.22933308981111328932e-36,  // 0x387A2520 40000000
    2.73370053816464559624e-44,  // 0x36E38222 80000000
    2.16741683877804819444e-51,  // 0x3569F31D 00000000
};

constexpr double kTwo24 = 1.67772160000000000000e+07;   // 0x41700000 00000000
constexpr double kTwon24 = 5.96046447753906250000e-08;  // 0x3E700000 00000000
constexpr int kJk = 4;  // initial number of terms, for a double-double result (fdlibm's prec 2)

}  // namespace

int KernelRemPio2(const double* x, double* y, int e0, int nx) {
    int iq[20] = {};
    double f[20] = {}, fq[20] = {}, q[20] = {};
    const int jp = kJk;

    // jx: last chunk of x; jv: first chunk of 2/pi that matters; q0: the scale of q.
    const int jx = nx - 1;
    int jv = (e0 - 3) / 24;
    if (jv < 0) jv = 0;
    int q0 = e0 - 24 * (jv + 1);

    // f[0..jx+jk] = kIpio2[jv-jx .. jv+jk]
    int j = jv - jx;
    const int m = jx + kJk;
    for (int i = 0; i <= m; ++i, ++j) f[i] = j < 0 ? 0.0 : static_cast<double>(kIpio2[j]);

    for (int i = 0; i <= kJk; ++i) {
        double fw = 0.0;
        for (j = 0; j <= jx; ++j) fw += x[j] * f[jx + i - j];
        q[i] = fw;
    }

    int jz = kJk;
    int n = 0, ih = 0;
    double z = 0.0;
    for (;;) {
        // Distil q[] into 24-bit integers iq[], last first.
        int i = 0;
        z = q[jz];
        for (j = jz; j > 0; ++i, --j) {
            const double fw = static_cast<double>(static_cast<int>(kTwon24 * z));
            iq[i] = static_cast<int>(z - kTwo24 * fw);
            z = q[j - 1] + fw;
        }

        // n: the integer part, modulo 8.
        z = std::ldexp(z, q0);
        z -= 8.0 * std::floor(z * 0.125);
        n = static_cast<int>(z);
        z -= static_cast<double>(n);
        ih = 0;
        if (q0 > 0) {  // iq[jz-1] holds part of n
            i = iq[jz - 1] >> (24 - q0);
            n += i;
            iq[jz - 1] -= i << (24 - q0);
            ih = iq[jz - 1] >> (23 - q0);
        } else if (q0 == 0) {
            ih = iq[jz - 1] >> 23;
        } else if (z >= 0.5) {
            ih = 2;
        }

        if (ih > 0) {  // the fraction is above 1/2: take 1 - fraction, one more quadrant
            n += 1;
            int carry = 0;
            for (i = 0; i < jz; ++i) {
                j = iq[i];
                if (carry == 0) {
                    if (j != 0) {
                        carry = 1;
                        iq[i] = 0x1000000 - j;
                    }
                } else {
                    iq[i] = 0xffffff - j;
                }
            }
            if (q0 == 1) iq[jz - 1] &= 0x7fffff;
            else if (q0 == 2) iq[jz - 1] &= 0x3fffff;
            if (ih == 2) {
                z = 1.0 - z;
                if (carry != 0) z -= std::ldexp(1.0, q0);
            }
        }

        // A fraction that came out zero needs more chunks of 2/pi.
        if (z != 0.0) break;
        j = 0;
        for (i = jz - 1; i >= kJk; --i) j |= iq[i];
        if (j != 0) break;
        int k = 1;
        while (iq[kJk - k] == 0) ++k;  // the number of terms needed
        for (i = jz + 1; i <= jz + k; ++i) {
            f[jx + i] = static_cast<double>(kIpio2[jv + i]);
            double fw = 0.0;
            for (j = 0; j <= jx; ++j) fw += x[j] * f[jx + i - j];
            q[i] = fw;
        }
        jz += k;
    }

    // Chop off zero terms, or split z into 24-bit chunks.
    if (z == 0.0) {
        jz -= 1;
        q0 -= 24;
        while (iq[jz] == 0) {
            --jz;
            q0 -= 24;
        }
    } else {
        z = std::ldexp(z, -q0);
        if (z >= kTwo24) {
            const double fw = static_cast<double>(static_cast<int>(kTwon24 * z));
            iq[jz] = static_cast<int>(z - kTwo24 * fw);
            jz += 1;
            q0 += 24;
            iq[jz] = static_cast<int>(fw);
        } else {
            iq[jz] = static_cast<int>(z);
        }
    }

    // The chunks as doubles.
    double fw = std::ldexp(1.0, q0);
    for (int i = jz; i >= 0; --i) {
        q[i] = fw * static_cast<double>(iq[i]);
        fw *= kTwon24;
    }

    // fq = kPio2[0..jp] * q[jz..0]
    for (int i = jz; i >= 0; --i) {
        fw = 0.0;
        for (int k = 0; k <= jp && k <= jz - i; ++k) fw += kPio2[k] * q[i + k];
        fq[jz - i] = fw;
    }

    // Compressed into y[0] + y[1].
    fw = 0.0;
    for (int i = jz; i >= 0; --i) fw += fq[i];
    y[0] = ih == 0 ? fw : -fw;
    fw = fq[0] - fw;
    for (int i = 1; i <= jz; ++i) fw += fq[i];
    y[1] = ih == 0 ? fw : -fw;
    return n & 7;
}

}  // namespace portable::fdlibm
