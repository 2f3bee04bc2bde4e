// Turning the deployed solar arrays: following the sun, or slewing to the lock
// position. Positions are in revolutions of the array rotation (0 to 1).
#pragma once

#include "Orbitersdk.h"
#include "module/angles.h"
#include "module/codes.h"

class Vantrel;

namespace vantrel {

inline constexpr double TRACK_RATE = 0.04;  // slew rate, tracking and locking [rev/s]
inline constexpr double TRACK_LOCK_POS = 0.25;  // [rev]

// Array rotation angle [rad, 0 to 2 pi] that faces the sun, from a vector
// toward the sun in the vessel frame (only its x and z components count).
double TrackTargetAngle(const VECTOR3& sun_dir_local);

// Brings a position back toward [0, 1] by one revolution at most.
double WrapOnce(double pos);

// One step of following the sun: from pos toward the target angle by at most
// dt x TRACK_RATE the shorter way round, onto the target when it lies within
// that; the result wrapped once.
double TrackSunStep(double pos, double target_angle, double dt);

struct LockStep {
    double pos;
    bool locked;  // passed the lock position: pos is then exactly TRACK_LOCK_POS
};

// One step of slewing toward TRACK_LOCK_POS by dt x TRACK_RATE, straight through
// the positions in between (never across the wrap point); the result wrapped once.
LockStep TrackLockStep(double pos, double dt);

// Tracking becomes locking; locking or locked goes back to tracking; off and
// unknown modes stay as they are.
constexpr int SwitchedTrackMode(int mode) {
    switch (mode) {
        case TRACK_SUN: return TRACK_LOCKING;
        case TRACK_LOCKING:
        case TRACK_LOCKED: return TRACK_SUN;
        default: return mode;
    }
}

// The crew's command: the arrays' tracking mode switched.
void SwitchTrackLock(Vantrel& v);

}  // namespace vantrel
