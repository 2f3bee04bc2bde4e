#include "sim/world/motion.h"

#include <algorithm>
#include <cmath>

#include "sim/math/rotation.h"

namespace sim {
namespace {

// I dw/dt = torque - w x (I w), with I = diag(inertia), in the host's
// left-handed frame, where a x b is cross(b, a) by the usual formula.
VECTOR3 AngularAcceleration(const VECTOR3& w, const VECTOR3& inertia, const VECTOR3& torque) {
    const VECTOR3 Iw{inertia.x * w.x, inertia.y * w.y, inertia.z * w.z};
    const VECTOR3 rhs = torque + cross(w, Iw);
    return {inertia.x > 0 ? rhs.x / inertia.x : 0.0, inertia.y > 0 ? rhs.y / inertia.y : 0.0,
            inertia.z > 0 ? rhs.z / inertia.z : 0.0};
}

// Keeps the attitude a rotation despite rounding: Gram-Schmidt on the columns.
void Orthonormalise(Mat3& R) {
    VECTOR3 c0{R.m[0][0], R.m[1][0], R.m[2][0]};
    VECTOR3 c1{R.m[0][1], R.m[1][1], R.m[2][1]};
    c0 = c0 * (1.0 / length(c0));
    c1 = c1 - c0 * dot(c0, c1);
    c1 = c1 * (1.0 / length(c1));
    const VECTOR3 c2 = cross(c0, c1);
    const VECTOR3 cols[3] = {c0, c1, c2};
    for (int j = 0; j < 3; ++j) {
        R.m[0][j] = cols[j].x;
        R.m[1][j] = cols[j].y;
        R.m[2][j] = cols[j].z;
    }
}

}  // namespace

Wrench BurnThrusters(Vessel& v, double dt) {
    Wrench out;
    if (!v.state->controls_active) return out;
    for (const auto& t : v.thrusters) t->level = 0.0;
    for (const auto& g : v.groups) {
        const double level = std::clamp(v.group_level(g->type), 0.0, 1.0);
        if (level == 0.0) continue;
        for (Thruster* t : g->members) t->level += level;
    }
    for (const auto& tank : v.tanks) tank->demand = 0.0;
    const auto flow = [](const Thruster& t) {  // [kg/s] at the thruster's level
        const double exhaust_speed = t.isp * t.tank->efficiency;
        return exhaust_speed > 0 ? t.level * t.max_thrust / exhaust_speed : 0.0;
    };
    for (const auto& t : v.thrusters) {
        t->level = std::min(t->level, 1.0);
        if (t->level > 0.0 && !t->deleted && t->tank != nullptr) t->tank->demand += flow(*t) * dt;
    }
    for (const auto& t : v.thrusters) {
        if (t->level <= 0.0 || t->deleted || t->tank == nullptr) continue;
        const Tank& tank = *t->tank;
        double share = 1.0;  // of the asked thrust the tank can feed this step
        if (tank.mass <= 0.0) share = 0.0;
        else if (tank.demand > tank.mass) share = tank.mass / tank.demand;
        const VECTOR3 f = t->dir * (t->level * t->max_thrust * share);
        out.force = out.force + f;
        out.torque = out.torque + cross(f, t->pos);  // position x force, left-handed
    }
    for (const auto& tank : v.tanks) tank->mass = std::max(0.0, tank->mass - tank->demand);
    v.update_mass();
    return out;
}

VECTOR3 SunGravity(const VECTOR3& pos) {
    const double r2 = dot(pos, pos);
    if (r2 == 0.0) return {0, 0, 0};
    const double r = std::sqrt(r2);
    return pos * (-kGmSun / (r2 * r));
}

void Integrate(StepState& s, double dt) {
    const double m0 = s.mass;
    const Wrench w = s.controls_active ? BurnThrusters(*s.record, dt) : Wrench{};
    const double m = 0.5 * (m0 + s.mass);  // mass over the step

    // Translation: velocity Verlet in the sun's field, thrust held over the step.
    const VECTOR3 a_thrust = m > 0 ? (s.R * w.force) * (1.0 / m) : VECTOR3{0, 0, 0};
    const VECTOR3 g0 = s.gravity;
    s.pos = s.pos + s.vel * dt + (g0 + a_thrust) * (0.5 * dt * dt);
    const VECTOR3 g1 = SunGravity(s.pos);
    s.gravity = g1;  // the next step's g0
    s.vel = s.vel + (g0 + g1) * (0.5 * dt) + a_thrust * dt;

    // Rotation: Euler's equations about the principal axes (classic Runge-Kutta),
    // then the attitude turned by the mean rate over the step.
    const VECTOR3 w0 = s.angvel;
    if (w0.x == 0 && w0.y == 0 && w0.z == 0 && w.torque.x == 0 && w.torque.y == 0 && w.torque.z == 0) return;
    const VECTOR3 inertia = s.pmi * m;
    const VECTOR3 k1 = AngularAcceleration(w0, inertia, w.torque);
    const VECTOR3 k2 = AngularAcceleration(w0 + k1 * (0.5 * dt), inertia, w.torque);
    const VECTOR3 k3 = AngularAcceleration(w0 + k2 * (0.5 * dt), inertia, w.torque);
    const VECTOR3 k4 = AngularAcceleration(w0 + k3 * dt, inertia, w.torque);
    s.angvel = w0 + (k1 + k2 * 2.0 + k3 * 2.0 + k4) * (dt / 6.0);
    const VECTOR3 mean = (w0 + s.angvel) * 0.5;
    const double rate = length(mean);
    if (rate * dt == 0.0) return;
    // Rates are in the vessel frame, and turn it the left-handed way: a right-hand
    // rotation by the opposite angle.
    s.R = s.R * rotation(mean * (1.0 / rate), -rate * dt);
    Orthonormalise(s.R);
}

}  // namespace sim
