/*
 * Keeps one rotation per turning body, found through an index by body number, and works out
 * attitude and axis together, once per simulated time.
 */
#include "sim/world/body_turns.h"

#include "sim/solar/solar_system.h"

namespace sim {
namespace {

// A body's elements epoch, where its rotation's offset counts from [MJD].
double EpochMjd(const BodyRecord& b) {
    const double year = b.theory == Theory::Elements ? b.elements.epoch : 2000.0;
    // Years of 365.25 days counted from 2000.0: an epoch of 2001.0 gives 51909.75.
    return (year - 2000.0) * 365.25 + 51544.5;
}

}  // namespace

void BodyTurns::start(double mjd0) {
    turning_.clear();
    index_.assign(kBodyCount, -1);
    for (std::size_t i = 0; i < kRotationCount; ++i) {
        const RotationElements& e = kRotations[i];
        const int body = SolarSystem::Find(e.body);
        if (body < 0 || !SolarSystem::Built(body)) continue;
        index_[static_cast<std::size_t>(body)] = static_cast<int>(turning_.size());
        turning_.push_back({BodyRotation(e, EpochMjd(kBodies[static_cast<std::size_t>(body)]), mjd0)});
    }
}

const Mat3& BodyTurns::attitude(int body, Instant t) {
    Turning& b = Of(body);
    // The stored time starts at -1, so a first request at time 0 still computes.
    if (b.t != t.simt) {
        b.R = b.rotation.at(t.simt, t.mjd, &b.axis);
        b.t = t.simt;
    }
    return b.R;
}

VECTOR3 BodyTurns::axis(int body, Instant t) {
    // Called for its effect: it brings the stored axis to t.
    attitude(body, t);
    return Of(body).axis;
}

// Needs a body for which turns() is true.
double BodyTurns::period(int body) const {
    return turning_[static_cast<std::size_t>(index_[static_cast<std::size_t>(body)])].rotation.period();
}

}  // namespace sim
