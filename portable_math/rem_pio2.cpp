// Argument reduction by pi/2 for sin and cos: fdlibm 5.3's __ieee754_rem_pio2,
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

// High words of n pi/2 for n = 1..32: where the quick reduction may cancel.
constexpr std::int32_t kNPio2High[] = {
    0x3FF921FB, 0x400921FB, 0x4012D97C, 0x401921FB, 0x401F6A7A, 0x4022D97C, 0x4025FDBB, 0x402921FB,
    0x402C463A, 0x402F6A7A, 0x4031475C, 0x4032D97C, 0x40346B9C, 0x4035FDBB, 0x40378FDB, 0x403921FB,
    0x403AB41B, 0x403C463A, 0x403DD85A, 0x403F6A7A, 0x40407E4C, 0x4041475C, 0x4042106C, 0x4042D97C,
    0x4043A28C, 0x40446B9C, 0x404534AC, 0x4045FDBB, 0x4046C6CB, 0x40478FDB, 0x404858EB, 0x404921FB,
};

constexpr double kTwo24 = 1.67772160000000000000e+07;    // 0x41700000 00000000
constexpr double kInvPio2 = 6.36619772367581382433e-01;  // 0x3FE45F30 6DC9C883
// pi/2 in three parts of 33 bits and their tails.
constexpr double kPio2_1 = 1.57079632673412561417e+00;   // 0x3FF921FB 54400000
constexpr double kPio2_1t = 6.07710050650619224932e-11;  // 0x3DD0B461 1A626331
constexpr double kPio2_2 = 6.07710050630396597660e-11;   // 0x3DD0B461 1A600000
constexpr double kPio2_2t = 2.02226624879595063154e-21;  // 0x3BA3198A 2E037073
constexpr double kPio2_3 = 2.02226624871116645580e-21;   // 0x3BA3198A 2E000000
constexpr double kPio2_3t = 8.47842766036889956997e-32;  // 0x397B839A 252049C1

int Negated(int n, double y[2]) {
    y[0] = -y[0];
    y[1] = -y[1];
    return -n;
}

}  // namespace

int RemPio2(double x, double y[2]) {
    const std::int32_t hx = HighWord(x);
    const std::int32_t ix = hx & 0x7fffffff;
    if (ix <= 0x3fe921fb) {  // |x| <= pi/4: nothing to reduce
        y[0] = x;
        y[1] = 0;
        return 0;
    }
    if (ix < 0x4002d97c) {  // |x| < 3pi/4: n = +-1
        const double s = hx > 0 ? 1.0 : -1.0;
        double z = x - s * kPio2_1;
        if (ix != 0x3ff921fb) {  // 33 + 53 bits of pi/2 are enough
            y[0] = z - s * kPio2_1t;
            y[1] = (z - y[0]) - s * kPio2_1t;
        } else {  // near pi/2: 33 + 33 + 53 bits
            z -= s * kPio2_2;
            y[0] = z - s * kPio2_2t;
            y[1] = (z - y[0]) - s * kPio2_2t;
        }
        return hx > 0 ? 1 : -1;
    }
    if (ix <= 0x413921fb) {  // |x| <= 2^19 pi/2: medium size
        const double t = std::fabs(x);
        // t >= 0: adding a half and truncating rounds to nearest, as fdlibm does.
        const int n = static_cast<int>(t * kInvPio2 + 0.5);  // NOLINT(bugprone-incorrect-roundings)
        const double fn = n;
        double r = t - fn * kPio2_1;
        double w = fn * kPio2_1t;  // first round, good to 85 bits
        y[0] = r - w;
        if (n >= 32 || ix == kNPio2High[n - 1]) {  // the quick result may have cancelled
            const int j = ix >> 20;
            int i = j - ((HighWord(y[0]) >> 20) & 0x7ff);
            if (i > 16) {  // second round, good to 118 bits
                double u = r;
                w = fn * kPio2_2;
                r = u - w;
                w = fn * kPio2_2t - ((u - r) - w);
                y[0] = r - w;
                i = j - ((HighWord(y[0]) >> 20) & 0x7ff);
                if (i > 49) {  // third round, 151 bits: covers every case
                    u = r;
                    w = fn * kPio2_3;
                    r = u - w;
                    w = fn * kPio2_3t - ((u - r) - w);
                    y[0] = r - w;
                }
            }
        }
        y[1] = (r - y[0]) - w;
        return hx < 0 ? Negated(n, y) : n;
    }
    if (ix >= 0x7ff00000) {  // infinity or NaN
        y[0] = y[1] = x - x;
        return 0;
    }
    // Large: z = |x| scaled by 2^-e0 into [2^23, 2^24), split into 24-bit chunks.
    const int e0 = (ix >> 20) - 1046;
    // e0 is negative below 2^23 (down to 2^19 pi/2): the exponent's change in
    // unsigned arithmetic, which a negative number may not be shifted in.
    double z = FromWords(static_cast<std::uint32_t>(ix) - (static_cast<std::uint32_t>(e0) << 20), LowWord(x));
    double tx[3];
    for (int i = 0; i < 2; ++i) {
        tx[i] = static_cast<double>(static_cast<int>(z));
        z = (z - tx[i]) * kTwo24;
    }
    tx[2] = z;
    int nx = 3;
    while (tx[nx - 1] == 0.0) --nx;  // skip zero chunks
    const int n = KernelRemPio2(tx, y, e0, nx);
    return hx < 0 ? Negated(n, y) : n;
}

}  // namespace portable::fdlibm
