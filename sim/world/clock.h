// The simulation's time: the step under way, the time since the start and the date.
#pragma once

namespace sim {

struct Clock {
    static constexpr double kStartMjd = 60000.0;  // the date of a scenario that gives none
    static constexpr double kSecondsPerDay = 86400.0;

    double simstep = 0.0;  // length of the step under way, or of the last one [s]
    double simt = 0.0;  // simulation time since the start [s]
    double mjd0 = kStartMjd;  // date at simulation time 0 [days]
    double mjd = kStartMjd;  // date now [days]

    // Time 0 at the date.
    void start(double date) {
        simt = 0.0;
        mjd0 = mjd = date;
    }
    // The time is a running sum of the steps, as the simulator keeps it.
    double simt_after(double dt) const { return simt + dt; }
    double mjd_at(double t) const { return mjd0 + t * (1.0 / kSecondsPerDay); }
    void advance(double dt) {
        simt = simt_after(dt);
        mjd = mjd_at(simt);
    }
};

}  // namespace sim
