// Expected mesh-group transforms, built from hinge points, axes and angles.
#pragma once

#include <gtest/gtest.h>

#include "sim/math/math.h"
#include "sim/math/rotation.h"

namespace vt {

inline constexpr double kDeg = sim::kRadPerDeg;

// A right-hand turn by angle_deg about axis through point.
inline sim::Affine TurnAbout(const VECTOR3& point, const VECTOR3& axis, double angle_deg) {
    sim::Affine a;
    a.R = sim::rotation(axis, angle_deg * kDeg);
    // Chosen so that the hinge stays put: R * point + (point - R * point) = point.
    a.t = point - a.R * point;
    return a;
}

inline sim::Affine Shift(const VECTOR3& d) {
    sim::Affine a;
    a.t = d;
    return a;
}

// Rotations are compared element by element, translations by the length of their difference. A
// difference equal to tol passes, so 0.0 asks for equal values; the default leaves room for angles
// stored as float, whose rounding near 180 degrees is about 1e-7 radians.
inline ::testing::AssertionResult Near(const sim::Affine& got, const sim::Affine& want, double tol = 1e-6) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::abs(got.R.m[i][j] - want.R.m[i][j]) > tol)
                return ::testing::AssertionFailure()
                    << "rotation differs at " << i << "," << j << ": " << got.R.m[i][j] << " vs " << want.R.m[i][j];
    const VECTOR3 d = got.t - want.t;
    if (sim::length(d) > tol)
        return ::testing::AssertionFailure() << "translation (" << got.t.x << ", " << got.t.y << ", " << got.t.z
                                             << ") vs (" << want.t.x << ", " << want.t.y << ", " << want.t.z << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace vt
