#include "sim/world/gravity.h"

#include <cmath>

namespace sim {

VECTOR3 Gravity(const VECTOR3& pos, double /*frame_fraction*/) {
    const VECTOR3 r{-pos.x, -pos.y, -pos.z};  // toward the sun
    const double d2 = r.x * r.x + r.y * r.y + r.z * r.z;
    if (d2 == 0.0) return {0, 0, 0};
    const double d = std::sqrt(d2);
    const double f = kGravitation * kSunMass / (d2 * d);
    return {r.x * f, r.y * f, r.z * f};
}

}  // namespace sim
