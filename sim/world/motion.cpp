#include "sim/world/motion.h"

#include <algorithm>

#include "sim/world/aerodynamics.h"
#include "sim/world/encke.h"
#include "sim/world/radiation.h"
#include "sim/world/world.h"

namespace sim {

Wrench FireThrusters(Vessel& v, double dt, double pressure) {
    Wrench out;
    bool cut_off = false;
    for (const auto& t : v.thrusters) {
        if (t->deleted) continue;
        const double level = std::clamp(t->level_permanent, 0.0, 1.0);
        if (!(level > 0.0)) continue;
        Tank* tank = t->tank;
        if (tank == nullptr || !(tank->mass > 0.0)) {
            t->level_permanent = 0.0;
            cut_off = true;
            continue;
        }
        double thrust = level * t->max_thrust;  // [N]
        // std::max keeps 0 for a rate that is not a number (no exhaust speed).
        tank->mass = std::max(0.0, tank->mass - thrust / (tank->efficiency * t->isp) * dt);
        // Ambient pressure takes thrust off (not propellant) where the
        // thruster has a reference exhaust speed.
        if (t->isp_ref > 0.0) thrust *= std::max(0.0, 1.0 - pressure * ((t->isp - t->isp_ref) / (t->p_ref * t->isp)));
        const VECTOR3 f = t->dir * thrust;
        out.force = out.force + f;
        out.torque = out.torque + cross(f, t->pos);
    }
    if (cut_off) v.refresh_controls();
    return out;
}

FrameEnd MoveOneFrame(StepState& s, const BodiesInFrame& bodies, double dt) {
    if (dt == 0.0) return {s.pos, s.vel, s.q, s.angvel};
    const double mass = s.mass;  // the frame's, at its start
    HeldForces held;
    const bool fired = s.controls_active;
    const SurfaceAir& air = s.record->air;
    const bool radiant = World::get().options().radiation_pressure && !bodies.frozen;
    if (fired || air.in_atmosphere || radiant) {
        Wrench w;
        if (fired) w = FireThrusters(*s.record, dt, air.air.p);
        if (air.in_atmosphere) AddAirForces(s.record->caps, air, mass, s.angvel, w);
        if (radiant) AddRadiationForce(*s.record, s, *bodies.system, bodies.system->time_end(), w);
        if (mass > 0) {  // divided, as the simulator divides them
            held.force = {w.force.x / mass, w.force.y / mass, w.force.z / mass};
            held.moment = {w.torque.x / mass, w.torque.y / mass, w.torque.z / mass};
        }
    }
    Vessel& v = *s.record;
    const bool encke = !bodies.frozen && TakesEncke(s, v, *bodies.system, dt);
    if (!encke) v.orbit_stabilised = false;
    // The gravity-gradient torque of the reference body, with the option on,
    // unless the frame covers a tenth of the orbit (the simulator's guard).
    const int ref = v.reference_body;
    const TidalTorque tidal{ref, kBodies[ref].mass};
    const bool tidal_on = World::get().options().distributed_mass && !(OrbitShare(s, v, *bodies.system, dt) > 0.1);
    const FrameEnd end =
        encke ? EnckeFrame(s, v, held, bodies) : Propagate(s, held, bodies, dt, tidal_on ? &tidal : nullptr);
    if (fired) s.record->update_mass();
    return end;
}

void Integrate(StepState& s, double dt) { CommitFrame(s, MoveOneFrame(s, {&World::get().solar(), true}, dt)); }

}  // namespace sim
