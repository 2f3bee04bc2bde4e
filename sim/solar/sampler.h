// A body's theory evaluated on a grid of simulated time and interpolated
// between, as the simulator does: each body is evaluated exactly every
// sampling interval from the session's start, and in between its six
// numbers are interpolated linearly. A single step that jumps past a whole
// interval takes the theory exactly at its end, and the grid starts again
// there (the pair then spans from the last grid point to that end).
#pragma once

#include <functional>

#include "host/api_export.h"

namespace sim {

// Six numbers of a body's state in its theory's form.
struct Sample {
    double v[6] = {0, 0, 0, 0, 0, 0};
};

enum class SampleForm {
    // x, y, z [m] and their rates [m/s]: the interpolated position is then
    // scaled to the interpolated distance from the theory's origin.
    Rectangular,
    // Longitude, latitude [rad], radius [AU] and their rates per second: a
    // longitude that differs by more than pi from the older sample's has the
    // older one turned by a whole turn.
    Polar,
};

class OAPIFUNC Sampler {
public:
    using Theory = std::function<Sample(double simt)>;

    // Evaluates the theory at simulated times 0 and interval [s].
    void start(Theory theory, double interval, SampleForm form);
    // Called each frame with the frame's end [s]: once it passes the later
    // sample, the older moves on.
    void advance(double simt);
    // Interpolated at a time within the samples held (this frame's or the
    // last frame's) [s].
    Sample at(double simt) const;
    // The same, and the older sample of the pair it lies between (a whole
    // turn added to its longitude where the interpolation added one).
    Sample at(double simt, Sample& older) const;

private:
    struct Point {
        double t = 0;
        Sample s;
    };
    static Sample Between(const Point& a, const Point& b, double simt, SampleForm form, Sample& older);

    Theory theory_;
    double interval_ = 0;
    SampleForm form_ = SampleForm::Rectangular;
    Point lo_, hi_;  // the pair for times from lo_.t
    Point last_lo_, last_hi_;  // the pair before, for the start of the frame that moved on
    bool exact_ = false;  // hi_ was taken at the end of a step past a whole interval
};

}  // namespace sim
