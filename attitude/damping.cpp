/*
 * Slows the vessel's rotation on each axis separately. DampRotation reads the angular velocity
 * from the host, passes it through DampedRates and writes the result back, then clears
 * killrot_active when all three components are exactly zero.
 */
#include "attitude/damping.h"

#include <cmath>

#include "attitude/reaction_wheels.h"
#include "Orbitersdk.h"
#include "module/codes.h"
#include "module/vantrel.h"

namespace {

double TowardZero(double c, double inc) {
    // Snapping to zero keeps a small rate from crossing over and swinging back and forth; the
    // exact comparison with zero in DampRotation depends on it.
    if (std::fabs(c) < inc) return 0.0;
    if (c > 0) return c - inc;
    if (c < 0) return c + inc;
    return c;
}

}  // namespace

VECTOR3 vantrel::DampedRates(VECTOR3 w, double dt) {
    const double inc = RW_ANG_ACCEL * dt;
    return {TowardZero(w.x, inc), TowardZero(w.y, inc), TowardZero(w.z, inc)};
}

void vantrel::SwitchDamping(Vantrel& v) {
    v.killrot_active = v.killrot_active == DAMPING_OFF ? DAMPING_ON : DAMPING_OFF;
}

void Vantrel::DampRotation() {
    VECTOR3 w;
    GetAngularVel(w);
    w = vantrel::DampedRates(w, oapiGetSimStep());
    SetAngularVel(w);
    // Damping switches itself off once the vessel is at rest.
    if (w.x == 0 && w.y == 0 && w.z == 0) killrot_active = DAMPING_OFF;
}
