/*
 * Checks simulation state for NaN and infinity in two ways. FrameEndIsFinite gives a plain yes or
 * no on one vessel's computed frame end, and NonFiniteState searches the whole world and names the
 * first bad value it meets.
 */
#include "sim/world/finite_state.h"

#include <cmath>
#include <limits>

#include "sim/text/number_text.h"
#include "sim/text/text_lines.h"
#include "sim/world/world.h"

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
    // The order decides which part is named when several are bad.
    if (!Finite(v.pos())) return "position";
    if (!Finite(v.vel())) return "velocity";
    if (!Finite(v.R())) return "attitude";
    if (!Finite(v.angvel())) return "angular velocity";
    if (!TanksFinite(v)) return "propellant mass";
    return nullptr;
}

}  // namespace

bool FrameEndIsFinite(const StepState& s, const FrameEnd& e) {
    constexpr double kMax = std::numeric_limits<double>::max();
    // False for infinity and also for NaN, since a comparison with NaN is false. The int result
    // lets the tests be joined with &, which evaluates all of them without branching.
    const auto within = [](double x) { return int(std::fabs(x) <= kMax); };
    const int finite = within(e.pos.x) & within(e.pos.y) & within(e.pos.z) & within(e.vel.x) & within(e.vel.y) &
        within(e.vel.z) & within(e.angvel.x) & within(e.angvel.y) & within(e.angvel.z) & within(e.q.x) & within(e.q.y) &
        within(e.q.z) & within(e.q.s);
    // The tanks are not examined here; their result is read from the step state.
    return (finite & int(s.tanks_finite)) != 0;
}

std::string NonFiniteState(const World& world) {
    const Clock& clock = world.clock();
    const std::string when = "simulated time " + FormatShortest(clock.simt) + " s";
    // The clock comes before the vessels, so a bad date is reported even when a vessel is bad too.
    if (!std::isfinite(clock.simt) || !std::isfinite(clock.mjd)) return "the date is not finite at " + when;
    for (const auto& v : world.fleet().vessels())
        if (const char* part = NonFinitePart(*v))
            return "vessel " + Quoted(v->name) + ": " + part + " not finite at " + when;
    return {};
}

}  // namespace sim
