// One body's position and velocity.
#pragma once

#include "host/types.h"

namespace sim {

// The astronomical unit as the simulator has it (light's speed times its time) [m].
constexpr double kAu = 299792458.0 * 499.004783806;

// Global axes (ecliptic and equinox of J2000, y to the ecliptic's north),
// or relative to a parent body in those axes [m, m/s].
struct BodyState {
    VECTOR3 pos{0, 0, 0};
    VECTOR3 vel{0, 0, 0};
};

}  // namespace sim
