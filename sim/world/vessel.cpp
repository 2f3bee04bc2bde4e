#include "sim/world/vessel.h"

#include <cmath>

#include "sim/world/motion.h"

namespace sim {

void Vessel::set_pos(const VECTOR3& pos) {
    state->pos = pos;
    state->gravity = SunGravity(pos);
}

void Vessel::set_empty_mass(double mass) {
    empty_mass_ = mass;
    update_mass();
}

void Vessel::set_propellant(Tank& tank, double mass) {
    tank.mass = mass;
    update_mass();
}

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
    group_level_[type] = level;
    bool active = false;
    for (double l : group_level_) active = active || l != 0.0;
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
