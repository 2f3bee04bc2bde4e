// What every step reads of a vessel, one row a vessel in the fleet's array in
// step order, its members in the order a step reads them: the pre- and
// post-step passes walk the callbacks, the motion pass everything else. A
// fleet step then streams through one array instead of each vessel's
// scattered records; the records are reached only for a burn.
#pragma once

#include "host/Orbitersdk.h"
#include "sim/math/math.h"

namespace sim {

struct Vessel;

// 64-byte lines, four to a row: the pre-step pass reads the first (the
// callbacks), a post-step the first two (the callbacks and, through the host
// calls of sun tracking, position and attitude), the motion of a vessel that
// neither turns nor fires the first three; the last holds what only a turn
// or a burn reads.
struct alignas(64) StepState {
    VESSEL3* clbk = nullptr;    // the module's vessel, whose callbacks the step calls
    VECTOR3 pos{0, 0, 0};       // global [m]
    Mat3 R = Mat3::identity();  // attitude: vessel frame to global
    double mass = 0.0;          // empty mass plus propellant [kg]
    bool controls_active = false;  // some control level is not 0: the thrusters may fire
    bool tanks_finite = true;      // every tank's mass is a finite number
    VECTOR3 vel{0, 0, 0};          // global [m/s]
    VECTOR3 angvel{0, 0, 0};       // vessel frame [rad/s]
    VECTOR3 gravity{0, 0, 0};      // the sun's pull at pos [m/s^2], computed once a step
    VECTOR3 pmi{0, 0, 0};          // principal moments of inertia per unit mass [m^2]
    Vessel* record = nullptr;      // the host's other records of it (thrusters, tanks, groups)
};
static_assert(sizeof(StepState) == 4 * 64, "four cache lines a row");

}  // namespace sim
