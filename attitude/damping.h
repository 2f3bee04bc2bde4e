// Rotation damping: every component of the angular velocity is brought to
// zero at the reaction wheels' angular acceleration.
#pragma once

#include "Orbitersdk.h"

class Vantrel;

namespace vantrel {

// The angular velocity [rad/s] after one damping step of dt seconds: each
// component moves toward zero by RW_ANG_ACCEL * dt, and one smaller than
// that in magnitude becomes exactly zero.
VECTOR3 DampedRates(VECTOR3 w, double dt);

// The crew's command: damping switched on, or off.
void SwitchDamping(Vantrel& v);

}  // namespace vantrel
