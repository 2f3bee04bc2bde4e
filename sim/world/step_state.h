// What every step reads of a vessel, one row a vessel in the fleet's array in
// step order, its members in the order a step reads them: the pre- and
// post-step passes walk the callbacks, the motion pass everything else. A
// fleet step then streams through one array instead of each vessel's
// scattered records; the records are reached only for a burn.
#pragma once

#include <cstddef>

#include "host/Orbitersdk.h"
#include "sim/math/math.h"
#include "sim/math/quaternion.h"
#include "sim/world/gravity.h"

namespace sim {

struct Vessel;

// The position and velocity sums take a frame's increments this many frames
// before they are folded into their bases.
constexpr int kFoldEvery = 1000;

// 64-byte lines: the pre-step pass reads the first (the callbacks), a
// post-step the first two (the callbacks and, through the host calls of sun
// tracking, position and attitude), the motion everything. The state the host
// shows (position, velocity, attitude, rates) is the frame's start until the
// frame ends.
struct alignas(64) StepState {
    VESSEL3* clbk = nullptr;  // the module's vessel, whose callbacks the step calls
    VECTOR3 pos{0, 0, 0};  // global [m]: pos_base + pos_add
    Mat3 R = Mat3::identity();  // attitude: vessel frame to global
    double mass = 0.0;  // empty mass plus propellant [kg]
    bool controls_active = false;  // some thruster's level is not 0: it may fire
    bool tanks_finite = true;  // every tank's mass is a finite number
    int updates_since_fold = 0;  // frames since the sums were last folded
    Quat q;  // the attitude the motion integrates; R is rebuilt from it
    VECTOR3 vel{0, 0, 0};  // global [m/s]: vel_base + vel_add
    VECTOR3 angvel{0, 0, 0};  // vessel frame [rad/s]
    VECTOR3 pmi{0, 0, 0};  // principal moments of inertia per unit mass [m^2]
    // The derivatives at the end of the last substep, which the next one
    // takes for its first stage [m/s^2, rad/s^2].
    VECTOR3 acc{0, 0, 0};
    VECTOR3 arot{0, 0, 0};
    VECTOR3 pos_base{0, 0, 0}, pos_add{0, 0, 0};  // [m]
    VECTOR3 vel_base{0, 0, 0}, vel_add{0, 0, 0};  // [m/s]
    Vessel* record = nullptr;  // the host's other records of it (thrusters, tanks, groups)
    GravitySources sources = 0;  // the bodies whose pull it feels
};
static_assert(sizeof(StepState) == std::size_t{6} * 64, "six cache lines a row");

}  // namespace sim
