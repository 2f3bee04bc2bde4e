/*
 * Turns held keypad keys into a new angular velocity. WheelRates applies the held keys of
 * kWheelKeys one after another to a copy of the rates; DriveReactionWheels hands it the host's
 * current rates and writes the result back.
 */
#include "attitude/reaction_wheels.h"

#include "Orbitersdk.h"
#include "module/vantrel.h"

namespace {

double& Component(VECTOR3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

VECTOR3 vantrel::WheelRates(VECTOR3 w, const char* keystate, double dt) {
    const double inc = RW_ANG_ACCEL * dt;
    const double limit = RW_MAX_RATE;
    for (const WheelKey& k : kWheelKeys) {
        if (!KEYDOWN(keystate, k.key)) continue;
        double& c = Component(w, k.axis);
        // With both keys of an axis held at 9.99 deg/s and a step of 0.02 s, the increase is cut
        // to 10 and the decrease then gives 9.96.
        if (k.sign > 0 && c < limit) {
            c += inc;
            if (c > limit) c = limit;
        } else if (k.sign < 0 && c > -limit) {
            c -= inc;
            if (c < -limit) c = -limit;
        }
    }
    return w;
}

void Vantrel::DriveReactionWheels(char* keystate) {
    VECTOR3 w;
    GetAngularVel(w);
    const double dt = oapiGetSimStep();
    if (!vantrel::ShiftHeld(keystate)) return;
    // Written back on every frame with Shift held, whether or not a keypad key is.
    SetAngularVel(vantrel::WheelRates(w, keystate, dt));
}
