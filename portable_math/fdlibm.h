// What the fdlibm routines of this folder share: the two 32-bit words of a
// double, as they read and write them (the high word holds the sign, the
// exponent and the top 20 bits of the fraction), and the argument reduction
// and polynomial kernels behind sin and cos.
#pragma once

#include <cstdint>
#include <cstring>

namespace portable::fdlibm {

inline std::int32_t HighWord(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
}

inline std::uint32_t LowWord(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return static_cast<std::uint32_t>(bits);
}

inline double FromWords(std::uint32_t high, std::uint32_t low) {
    const std::uint64_t bits = (std::uint64_t(high) << 32) | low;
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// x reduced by a multiple n of pi/2 to y[0] + y[1] with |y| <= pi/4; returns n
// (its low three bits at least are right for any finite x).
int RemPio2(double x, double y[2]);

// The large-argument reduction behind RemPio2: x[0..nx-1] are 24-bit chunks of
// |x| scaled by 2^-e0. Returns n mod 8.
int KernelRemPio2(const double* x, double* y, int e0, int nx);

// sin and cos on [-pi/4, pi/4] of the reduced argument x + y (|y| < ulp(x)/2);
// iy = 0 says y is zero.
double KernelSin(double x, double y, int iy);
double KernelCos(double x, double y);

}  // namespace portable::fdlibm
