// Where the sun is: the simulator puts it on its VSOP87E series about the
// solar system's barycentre (the global origin), truncated at 1e-6 AU. Here
// it starts where the series puts it at the session's start and moves on at
// its velocity then: the planets, which pull the sun and the vessels alike
// (1e-7 m/s^2 and more), are not in this host, and a sun that fell toward
// them while the vessels did not would part them by the sun's own
// acceleration (4 cm in 10 minutes). So a vessel's motion about the sun is
// the simulator's but for the planets' tidal pull, and its global position,
// which the vessel reads, is the simulator's barycentric one.
#pragma once

#include "host/api_export.h"
#include "sim/math/math.h"
#include "sim/solar/vsop87.h"

namespace sim {

struct OAPIFUNC Sun {
    static constexpr double kErrorLimit = 1e-6;  // [AU], the simulator's Sun.cfg

    // The series, read once per process from the copy built into the host.
    static const Vsop87Series& Series();

    // A session from this date [MJD].
    void start(double mjd0) { at_start = Series().At(mjd0); }
    // The state at simulated time t [s] of the session.
    BodyState at(double simt) const { return {at_start.pos + at_start.vel * simt, at_start.vel}; }

    BodyState at_start;
};

}  // namespace sim
