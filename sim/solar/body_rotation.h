// How the simulator turns a body: about its own axis at its sidereal rate,
// the axis tilted by its obliquity and precessing about a reference axis, as
// each body's configuration gives them.
#pragma once

#include <cstddef>

#include "host/api_export.h"
#include "sim/math/math.h"

namespace sim {

struct RotationElements {
    const char* body;
    double sid_period;  // [s]; negative for a retrograde spin
    double sid_offset;  // the rotation at the elements' epoch [rad]
    double obliquity;  // of the axis against the precession reference [rad]
    double lan;  // of the axis against the reference, at lan_mjd [rad]
    double lan_mjd;  // [days]
    double prec_period;  // [days]; 0 for none
    double prec_obliquity, prec_lan;  // the precession reference's tilt against the ecliptic [rad]
};

extern OAPIFUNC const RotationElements kRotations[];
extern OAPIFUNC const std::size_t kRotationCount;

// The elements of the body's rotation, or null for a body the simulator does
// not turn.
OAPIFUNC const RotationElements* RotationOf(const char* body);

class OAPIFUNC BodyRotation {
public:
    // A session that starts at mjd0 [days]; epoch_mjd is the body's elements'
    // epoch (J2000 for a body on a series), where the offset counts from.
    BodyRotation(const RotationElements& e, double epoch_mjd, double mjd0);

    // The body's attitude (its frame to the global frame) at simulated time
    // simt [s], the date mjd [days]: the precession as of that date.
    // (With axis, the axis of rotation in the global frame then, too.)
    Mat3 at(double simt, double mjd, VECTOR3* axis = nullptr) const;
    double period() const { return period_; }  // [s]

private:
    const RotationElements& e_;
    double period_;
    double phase_;  // the rotation at simulated time 0, the node's share taken in [rad]
    double omega_;  // [rad/s]
    double prec_omega_;  // [rad/day]
    double cos_eps_, sin_eps_;
    Mat3 ref_;  // the precession reference's tilt
    bool tilted_ref_;
};

}  // namespace sim
