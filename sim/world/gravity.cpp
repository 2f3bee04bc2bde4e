#include "sim/world/gravity.h"

#include <cmath>

namespace sim {

VECTOR3 Gravity(const VECTOR3& pos, const BodiesInFrame& b, double f) {
    const VECTOR3 sun{b.sun0.x + (b.sun1.x - b.sun0.x) * f, b.sun0.y + (b.sun1.y - b.sun0.y) * f,
                      b.sun0.z + (b.sun1.z - b.sun0.z) * f};
    const VECTOR3 r{sun.x - pos.x, sun.y - pos.y, sun.z - pos.z};  // toward the sun
    const double d2 = r.x * r.x + r.y * r.y + r.z * r.z;
    if (d2 == 0.0) return {0, 0, 0};
    const double d = std::sqrt(d2);
    const double pull = kGravitation * kSunMass / (d2 * d);
    return {r.x * pull, r.y * pull, r.z * pull};
}

}  // namespace sim
