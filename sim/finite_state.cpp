#include "sim/finite_state.h"

#include <cmath>
#include <initializer_list>

#include "sim/number_text.h"

namespace sim {
namespace {

bool Finite(const VECTOR3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Finite(const Mat3& R) {
    for (const auto& row : R.m)
        for (double x : row)
            if (!std::isfinite(x)) return false;
    return true;
}

bool TanksFinite(const Vessel& v) {
    for (const auto& t : v.tanks)
        if (!std::isfinite(t->mass)) return false;
    return true;
}

// The first part of the vessel's state that is not finite, or null.
const char* NonFinitePart(const Vessel& v) {
    if (!Finite(v.pos)) return "position";
    if (!Finite(v.vel)) return "velocity";
    if (!Finite(v.R)) return "attitude";
    if (!Finite(v.angvel)) return "angular velocity";
    if (!TanksFinite(v)) return "propellant mass";
    return nullptr;
}

}  // namespace

bool StateIsFinite(const Vessel& v) {
    // x * 0 is 0 for a finite x and NaN for any other: one sum tests them all
    // (this runs for every vessel in every step).
    double zero = 0.0;
    for (double x : {v.pos.x, v.pos.y, v.pos.z, v.vel.x, v.vel.y, v.vel.z, v.angvel.x, v.angvel.y, v.angvel.z})
        zero += x * 0.0;
    for (const auto& row : v.R.m)
        for (double x : row) zero += x * 0.0;
    for (const auto& t : v.tanks) zero += t->mass * 0.0;
    return zero == 0.0;
}

std::string NonFiniteState(const World& world) {
    const std::string when = "simulated time " + FormatShortest(world.simt) + " s";
    if (!std::isfinite(world.simt) || !std::isfinite(world.mjd))
        return "the date is not finite at " + when;
    for (const auto& v : world.vessels())
        if (const char* part = NonFinitePart(*v))
            return "vessel \"" + v->name + "\": " + part + " not finite at " + when;
    return {};
}

}  // namespace sim
