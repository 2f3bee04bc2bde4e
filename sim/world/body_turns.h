// How the bodies of the session stand turned, as the simulator turns them
// (sim/solar/body_rotation.h): each body's attitude at an instant, worked
// out once an instant, for the air about a vessel and the bodies'
// nonspherical gravity.
#pragma once

#include <vector>

#include "host/api_export.h"
#include "sim/math/math.h"
#include "sim/solar/body_rotation.h"

namespace sim {

// An instant of the session: simulated time [s] and date [MJD].
struct Instant {
    double simt, mjd;
};

class OAPIFUNC BodyTurns {
public:
    // A session from mjd0 [MJD]: every body the simulator turns.
    void start(double mjd0);
    bool turns(int body) const {
        return body >= 0 && static_cast<std::size_t>(body) < index_.size() &&
            index_[static_cast<std::size_t>(body)] >= 0;
    }
    // The body's attitude (its frame to the global frame) at the instant.
    const Mat3& attitude(int body, Instant t);
    // Its axis of rotation in the global frame at the date.
    VECTOR3 axis(int body, Instant t);
    double period(int body) const;  // [s]

private:
    struct Turning {
        BodyRotation rotation;
        double t = -1;  // the attitude's time [s]
        Mat3 R = Mat3::identity();
        VECTOR3 axis{0, 1, 0};
    };
    Turning& Of(int body) { return turning_[static_cast<std::size_t>(index_[static_cast<std::size_t>(body)])]; }
    std::vector<Turning> turning_;
    std::vector<int> index_;  // by body: its entry, or -1
};

}  // namespace sim
