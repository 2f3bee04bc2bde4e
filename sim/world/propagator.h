// How the simulator moves a free vessel over one frame: one Runge-Kutta
// method (RK2, RK4, RK6 or RK8) chosen from the frame's length and the
// vessel's rate, in up to ten substeps, moving position, velocity, attitude
// (a quaternion) and angular velocity together under gravity and the frame's
// thrust, held in the vessel frame. Each substep's first stage is the
// derivative stored at the end of the previous substep or frame.
#pragma once

#include "host/api_export.h"
#include "sim/math/quaternion.h"
#include "sim/world/gravity.h"
#include "sim/world/step_state.h"

namespace sim {

// The method (0 RK2, 1 RK4, 2 RK6, 3 RK8) and its substeps for a frame of dt
// seconds at a frame-start rate [rad/s].
struct PropagationMode {
    int level;
    int substeps;
};
OAPIFUNC PropagationMode ChoosePropagation(double dt, double rate);

// What the frame's thrust gives, held for the whole frame: the force and the
// moment in the vessel frame, each divided by the frame-start mass [m/s^2,
// m^2/s^2].
struct HeldForces {
    VECTOR3 force{0, 0, 0};
    VECTOR3 moment{0, 0, 0};
};

// The gravity-gradient torque of one body, when the simulator's
// DistributedVesselMass option is on (and the frame covers less than a tenth
// of the vessel's orbit about it): 3 G M / r^3 x (I Re) x Re per unit mass,
// Re the direction to the body in the vessel frame, at each stage.
struct TidalTorque {
    int body;
    double mass;  // [kg]
};

// The state at the frame's end, which the host shows from the next frame on.
struct FrameEnd {
    VECTOR3 pos, vel;  // global [m, m/s]
    Quat q;
    VECTOR3 angvel;  // vessel frame [rad/s]
};

// Angular acceleration [rad/s^2] from Euler's equations in the host's
// left-handed form, for a moment per unit mass and inertia per unit mass.
OAPIFUNC VECTOR3 AngularAcceleration(const VECTOR3& moment, const VECTOR3& w, const VECTOR3& pmi);

// Integrates one frame of dt seconds from the row's state. The row keeps the
// frame-start state that the host shows until the frame ends; it takes the
// stored derivatives and the position and velocity sums at once.
OAPIFUNC FrameEnd Propagate(StepState& s, const HeldForces& held, const BodiesInFrame& bodies, double dt,
                            const TidalTorque* tidal = nullptr);

// The last resort against a runaway spin: a rate above 100 pi rad/s is cut to it.
OAPIFUNC void LimitRate(FrameEnd& end);

// Makes the frame's end the row's state.
OAPIFUNC void CommitFrame(StepState& s, const FrameEnd& end);

}  // namespace sim
