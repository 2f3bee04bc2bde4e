#include "sim/world/aerodynamics.h"

#include <cmath>

#include "sim/math/portable_math.h"

namespace sim {

void AddAirForces(const ClassCaps& caps, const SurfaceAir& air, double mass, const VECTOR3& angvel, Wrench& w) {
    if (air.airspeed < 1e-8) return;
    const VECTOR3& a = air.airvel_ship;
    const double aoa = sim::atan2(-a.y, a.z);  // angle of attack
    const double beta = sim::atan2(a.x, a.z);  // sideslip
    // The nose turned into the airflow (less the elevator's trim, which no
    // key of this host sets), and the spin damped.
    const double fac = caps.size * mass * air.air.rho;
    const VECTOR3& cs = caps.cross_sections;
    w.torque.x -= fac * air.airspeed * cs.y * sim::sin(aoa) * caps.pitch_moment_scale;
    w.torque.y -= fac * air.airspeed * cs.x * sim::sin(beta) * caps.bank_moment_scale;
    if (angvel.x != 0) w.torque.x -= fac * angvel.x * caps.rot_drag.x;
    if (angvel.y != 0) w.torque.y -= fac * angvel.y * caps.rot_drag.y;
    if (angvel.z != 0) w.torque.z -= fac * angvel.z * caps.rot_drag.z;
    // Parasite drag only: the vessel defines no lift. The simulator takes the
    // forward drag coefficient for air from behind too.
    const VECTOR3 flow{a.x / air.airspeed, a.y / air.airspeed, a.z / air.airspeed};
    const double forward = cs.z * 0.5 * caps.cw[0], vertical = cs.y * 0.5 * caps.cw[3], side = cs.x * 0.5 * caps.cw[2];
    const double drag =
        (side * std::fabs(flow.x) + vertical * std::fabs(flow.y) + forward * std::fabs(flow.z)) * air.dynamic_pressure;
    w.force = w.force - flow * drag;
}

}  // namespace sim
