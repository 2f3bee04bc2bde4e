/*
 * Setters that write a vessel's step state together with whatever is derived from it. Setting
 * position or velocity also resets the acceleration to gravity alone, and each motion setter tells
 * the world, which reckons the air again before the next step. Mass and thruster changes end in
 * update_mass or refresh_controls, which recompute their totals from the records.
 */
#include "sim/world/vessel.h"

#include <cmath>

#include "sim/world/gravity.h"
#include "sim/world/world.h"

namespace sim {
namespace {

// Gravity alone at the position, from the sources, where the bodies are now.
VECTOR3 GravityNow(const VECTOR3& pos, GravitySources sources) {
    World& w = World::get();
    return Gravity(pos, sources, {&w.solar(), true, w.fields_now()}, 0.0);
}

}  // namespace

void Vessel::set_pos(const VECTOR3& pos) {
    state->pos = state->pos_base = pos;
    state->pos_add = {0, 0, 0};
    World::get().placed(*this);
    // Must follow placed(), which rescans the gravity sources for the new position; earlier, the
    // old sources would be used.
    state->acc = GravityNow(pos, state->sources);
}

void Vessel::set_vel(const VECTOR3& vel) {
    state->vel = state->vel_base = vel;
    state->vel_add = {0, 0, 0};
    state->acc = GravityNow(state->pos, state->sources);
    World::get().moved(*this);
}

void Vessel::set_attitude(const Mat3& R) {
    state->R = R;
    state->q = QuatOf(R);
    World::get().moved(*this);
}

void Vessel::set_empty_mass(double mass) {
    empty_mass_ = mass;
    update_mass();
}

void Vessel::set_propellant(Tank& tank, double mass) {
    tank.mass = mass;
    update_mass();
}

// Sums afresh, so repeated changes build up no rounding error: 1000 empty with tanks of 200 and
// 300 gives 1500. One NaN or infinite tank clears tanks_finite.
void Vessel::update_mass() {
    double m = empty_mass_;
    bool finite = true;
    for (const auto& t : tanks) {
        m += t->mass;
        finite = finite && std::isfinite(t->mass);
    }
    state->mass = m;
    state->tanks_finite = finite;
}

void Vessel::set_group_level(THGROUP_TYPE type, double level) {
    ThrusterGroup* g = group_of_type(type);
    if (g == nullptr) return;
    for (Thruster* th : g->members) th->level_permanent = level;
    refresh_controls();
}

void Vessel::refresh_controls() {
    bool active = false;
    // A thruster marked deleted can still hold a nonzero level, which must not count.
    for (const auto& t : thrusters) active = active || (t->level_permanent != 0.0 && !t->deleted);
    state->controls_active = active;
}

ThrusterGroup* Vessel::group_of_type(THGROUP_TYPE type) const {
    for (const auto& g : groups)
        if (g->type == type) return g.get();
    return nullptr;
}

int Vessel::thruster_index(const Thruster* th) const {
    for (std::size_t i = 0; i < thrusters.size(); ++i)
        if (thrusters[i].get() == th) return static_cast<int>(i);
    return -1;
}

}  // namespace sim
