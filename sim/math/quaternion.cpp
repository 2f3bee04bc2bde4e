/*
 * Keeps an attitude as a quaternion, advances it by small rotations and converts it to and from a
 * matrix. Turned gives the raw first-order step and TurnedUnit builds on it by restoring unit
 * length. IntoFrame rotates a vector straight from the quaternion, while MatrixOf gives the matrix
 * for the opposite direction, so the two have to keep the same sign convention. QuatOf inverts
 * MatrixOf and depends on the exact placing of its signs.
 */
#include "sim/math/quaternion.h"

#include <cmath>

namespace sim {

// The step lies at right angles to q, so the squared length grows by the factor 1 + |W|^2 / 4: a W
// of 0.2 rad takes length 1 to about 1.005.
Quat Turned(const Quat& q, const VECTOR3& W) {
    return {q.x + 0.5 * (q.s * W.x - q.y * W.z + q.z * W.y), q.y + 0.5 * (q.s * W.y - q.z * W.x + q.x * W.z),
            q.z + 0.5 * (q.s * W.z - q.x * W.y + q.y * W.x), q.s + 0.5 * (-q.x * W.x - q.y * W.y - q.z * W.z)};
}

Quat TurnedUnit(const Quat& q, const VECTOR3& W) {
    const Quat t = Turned(q, W);
    // Needs a q that is not zero, since the length is a divisor here.
    const double scale = 1.0 / std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z + t.s * t.s);
    return {t.x * scale, t.y * scale, t.z * scale, t.s * scale};
}

VECTOR3 IntoFrame(const Quat& q, const VECTOR3& p) {
    // v = s p + (x, y, z) cross p; the return line then adds twice (x, y, z) cross v to p. For a
    // unit q this equals MatrixOf(q).transposed() * p without building the matrix.
    const double vx = q.s * p.x + q.y * p.z - q.z * p.y;
    const double vy = q.s * p.y + q.z * p.x - q.x * p.z;
    const double vz = q.s * p.z + q.x * p.y - q.y * p.x;
    const double x2 = 2.0 * q.x, y2 = 2.0 * q.y, z2 = 2.0 * q.z;
    return {p.x + y2 * vz - z2 * vy, p.y + z2 * vx - x2 * vz, p.z + x2 * vy - y2 * vx};
}

Mat3 MatrixOf(const Quat& q) {
    const double xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const double xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const double xs = q.x * q.s, ys = q.y * q.s, zs = q.z * q.s;
    // The signs of the zs, ys and xs terms set the direction, vessel to global. Flipping them
    // would give the transpose, and IntoFrame and QuatOf would no longer agree with it.
    return {{{1 - 2 * (yy + zz), 2 * (xy + zs), 2 * (xz - ys)},
             {2 * (xy - zs), 1 - 2 * (xx + zz), 2 * (yz + xs)},
             {2 * (xz + ys), 2 * (yz - xs), 1 - 2 * (xx + yy)}}};
}

Quat QuatOf(const Mat3& R) {
    // The largest of the four squared components first, so that nothing is
    // divided by a number near 0.
    const double(&m)[3][3] = R.m;
    // For a rotation matrix 1 + trace is 4 s^2, and 1 + 2 m[i][i] - trace is four times the square
    // of vector component i, so comparing trace and diagonal finds the largest component.
    const double trace = m[0][0] + m[1][1] + m[2][2];
    Quat q;
    if (trace >= m[0][0] && trace >= m[1][1] && trace >= m[2][2]) {
        q.s = 0.5 * std::sqrt(1 + trace);
        // The differences and sums below are four times a product with the component just found,
        // as m[1][2] - m[2][1] = 4 x s, so 0.25 / s leaves x. The identity has trace 3, giving s =
        // 1 and x = y = z = 0.
        const double f = 0.25 / q.s;
        q.x = (m[1][2] - m[2][1]) * f;
        q.y = (m[2][0] - m[0][2]) * f;
        q.z = (m[0][1] - m[1][0]) * f;
    } else if (m[0][0] >= m[1][1] && m[0][0] >= m[2][2]) {
        // A half turn about x has the diagonal (1, -1, -1) and trace -1, so it comes here and
        // gives x = 1 and s = 0, where the first branch would divide by 0.
        q.x = 0.5 * std::sqrt(1 + m[0][0] - m[1][1] - m[2][2]);
        const double f = 0.25 / q.x;
        q.s = (m[1][2] - m[2][1]) * f;
        q.y = (m[0][1] + m[1][0]) * f;
        q.z = (m[0][2] + m[2][0]) * f;
    } else if (m[1][1] >= m[2][2]) {
        q.y = 0.5 * std::sqrt(1 - m[0][0] + m[1][1] - m[2][2]);
        const double f = 0.25 / q.y;
        q.s = (m[2][0] - m[0][2]) * f;
        q.x = (m[0][1] + m[1][0]) * f;
        q.z = (m[1][2] + m[2][1]) * f;
    } else {
        q.z = 0.5 * std::sqrt(1 - m[0][0] - m[1][1] + m[2][2]);
        const double f = 0.25 / q.z;
        q.s = (m[0][1] - m[1][0]) * f;
        q.x = (m[0][2] + m[2][0]) * f;
        q.y = (m[1][2] + m[2][1]) * f;
    }
    // q and -q stand for the same attitude; the positive root makes the largest component the
    // positive one.
    return q;
}

}  // namespace sim
