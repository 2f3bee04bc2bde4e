// Solar-array sun tracking, run by the post-step while the arrays are ready.
#include "mechanisms/sun_tracking.h"

#include <cmath>

#include "module/codes.h"
#include "module/vantrel.h"
#include "portable_math/portable_math.h"

namespace vantrel {

double TrackTargetAngle(const VECTOR3& sun_dir_local) {
    double d = portable::atan2(-sun_dir_local.x, sun_dir_local.z) + kPi;
    if (d < 0) d += kTwoPi;
    if (d < 0) d += kTwoPi;
    return d;
}

double WrapOnce(double pos) {
    if (pos > 1.0) return pos - 1.0;
    if (pos < 0.0) return pos + 1.0;
    return pos;
}

double TrackSunStep(double pos, double target_angle, double dt) {
    const double e = target_angle - pos * 2 * kPi;  // [rad]
    // Forward when the sun is ahead by less than half a turn or behind by
    // more (the other way round is shorter); back in the other two cases.
    const double direction = e > kPi || (e > -kPi && e < 0) ? -1.0 : 1.0;
    const double inc = dt * TRACK_RATE;  // [rev]
    const double inc_angle = inc * 2 * kPi;  // [rad]
    const bool within_step = (e > 0 && e < inc_angle) || (e < 0 && -e < inc_angle);
    return WrapOnce(within_step ? target_angle / kTwoPi : pos + direction * inc);
}

LockStep TrackLockStep(double pos, double dt) {
    const double inc = dt * TRACK_RATE;
    LockStep out{};
    if (pos > TRACK_LOCK_POS) {
        out.pos = pos - inc;
        out.locked = out.pos < TRACK_LOCK_POS;
    } else {
        out.pos = pos + inc;
        out.locked = out.pos > TRACK_LOCK_POS;
    }
    if (out.locked) out.pos = TRACK_LOCK_POS;
    out.pos = WrapOnce(out.pos);
    return out;
}

void SwitchTrackLock(Vantrel& v) { v.track_mode = SwitchedTrackMode(v.track_mode); }

}  // namespace vantrel

void Vantrel::SolarArrayTracking() {
    if (track_mode == TRACK_OFF) track_mode = TRACK_SUN;
    switch (track_mode) {
        case TRACK_SUN: {
            // The sun lies at the global origin: its direction from the vessel
            // is opposite to the vessel's global position.
            VECTOR3 pos_global;
            GetGlobalPos(pos_global);
            VECTOR3 sun_dir_local;
            Global2Local({-pos_global.x, -pos_global.y, -pos_global.z}, sun_dir_local);
            track_pos = vantrel::TrackSunStep(track_pos, vantrel::TrackTargetAngle(sun_dir_local), last_simdt);
            SetAnimation(anim_track, track_pos);
            break;
        }
        case TRACK_LOCKING: {
            const vantrel::LockStep step = vantrel::TrackLockStep(track_pos, last_simdt);
            track_pos = step.pos;
            if (step.locked) track_mode = TRACK_LOCKED;
            SetAnimation(anim_track, track_pos);
            break;
        }
        case TRACK_LOCKED:
            SetAnimation(anim_track, vantrel::TRACK_LOCK_POS);  // track_pos is kept as it is
            break;
        default: break;  // a mode outside the code set does nothing
    }
}
