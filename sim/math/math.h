// Small vector and rigid-transform arithmetic of the reference host.
#pragma once

#include <cmath>

#include "host/types.h"

// Vector arithmetic on the host's own vector type.
inline VECTOR3 operator+(const VECTOR3& a, const VECTOR3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline VECTOR3 operator-(const VECTOR3& a, const VECTOR3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline VECTOR3 operator-(const VECTOR3& a) { return {-a.x, -a.y, -a.z}; }
inline VECTOR3 operator*(const VECTOR3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline VECTOR3 operator*(double s, const VECTOR3& a) { return a * s; }

namespace sim {

// Shared by the test and the lift in PosAngle, so both use the same double for a full turn.
constexpr double kTwoPi = 6.28318530717958647693;

// An angle reduced to [0, 2 pi), as the simulator reduces it [rad].
inline double PosAngle(double angle) {
    // fmod keeps the sign of its argument, so a negative angle leaves a remainder in (-2 pi, 0]
    // that the next line has to lift: -1 stays -1 here and then becomes about 5.283, while 7
    // becomes about 0.717.
    const double a = std::fmod(angle, kTwoPi);
    return a >= 0.0 ? a : a + kTwoPi;
}

inline double dot(const VECTOR3& a, const VECTOR3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters: swapping the arguments flips the sign. (1,0,0) with (0,1,0) gives (0,0,1).
inline VECTOR3 cross(const VECTOR3& a, const VECTOR3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(const VECTOR3& a) { return std::sqrt(dot(a, a)); }

// Rows first: m[i][j] is row i, column j, and vectors are multiplied as columns on the right.
struct Mat3 {
    double m[3][3];

    static Mat3 identity() { return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}; }
    VECTOR3 operator*(const VECTOR3& v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Mat3 operator*(const Mat3& b) const {
        // The zero start is needed because the loops below add into r.
        Mat3 r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) r.m[i][j] += m[i][k] * b.m[k][j];
        return r;
    }
    // For a rotation matrix this is also the inverse, at no cost in rounding.
    Mat3 transposed() const {
        Mat3 r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
        return r;
    }
};

// p -> R p + t
struct Affine {
    // A default Affine leaves points where they are.
    Mat3 R = Mat3::identity();
    VECTOR3 t{0, 0, 0};

    VECTOR3 operator*(const VECTOR3& p) const { return R * p + t; }
    // This transform applied after `first`.
    Affine after(const Affine& first) const { return {R * first.R, R * first.t + t}; }
};

}  // namespace sim
