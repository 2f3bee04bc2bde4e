/*
 * Turns a view measured from the sun into one measured from the nose by adding the sun's own
 * angles; a view already from the nose keeps its angles.
 */
#include "sim/script/camera_view.h"

#include <algorithm>
#include <cmath>

namespace sim {

CameraView FromNose(const CameraView& view, const VECTOR3& s) {
    CameraView seen = view;
    seen.from_sun = false;
    if (!view.from_sun || (s.x == 0 && s.y == 0 && s.z == 0)) return seen;
    constexpr double kDegPerRad = 57.295779513082323;
    seen.azimuth_deg += std::atan2(s.x, s.z) * kDegPerRad;
    // The inner clamp keeps asin defined when rounding takes s.y past 1. With the sun straight
    // above, 25 + 90 is held at 89.
    seen.elevation_deg =
        std::clamp(seen.elevation_deg + std::asin(std::clamp(s.y, -1.0, 1.0)) * kDegPerRad, -89.0, 89.0);
    return seen;
}

}  // namespace sim
