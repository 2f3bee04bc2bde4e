#include "sim/math/rotation.h"

#include <algorithm>
#include <cmath>

#include "sim/math/portable_math.h"

namespace sim {

Mat3 rotation(const VECTOR3& axis, double angle) {
    const double c = sim::cos(angle), s = sim::sin(angle), t = 1 - c;
    const double x = axis.x, y = axis.y, z = axis.z;
    return {{{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
             {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
             {t * x * z - s * y, t * y * z + s * x, t * z * z + c}}};
}

Mat3 AttitudeFromAngles(const VECTOR3& a) {
    const double sa = sim::sin(a.x), ca = sim::cos(a.x);
    const double sb = sim::sin(a.y), cb = sim::cos(a.y);
    const double sg = sim::sin(a.z), cg = sim::cos(a.z);
    return {{{cb * cg, cb * sg, -sb},
             {sa * sb * cg - ca * sg, sa * sb * sg + ca * cg, sa * cb},
             {ca * sb * cg + sa * sg, ca * sb * sg - sa * cg, ca * cb}}};
}

VECTOR3 AnglesFromAttitude(const Mat3& R) {
    // A zero element counts as +0, whatever sign the arithmetic left it: so a
    // vessel at rest in the global axes saves (0, -0, 0), as the simulator's does.
    // Rounding can take |m13| a little past 1, where asin has no value.
    const auto at = [&R](int i, int j) { return R.m[i][j] + 0.0; };
    return {sim::atan2(at(1, 2), at(2, 2)), -sim::asin(std::clamp(at(0, 2), -1.0, 1.0)),
            sim::atan2(at(0, 1), at(0, 0))};
}

}  // namespace sim
