// Where the bodies of the solar system are, frame by frame, as the
// simulator places them: each built body's theory sampled on its grid, its
// global state its parent's plus its own (a planet whose series is its
// system's barycentre less its moons' share), the ephemerides set for each
// frame's end before the vessels move. A body's state is worked out only
// when something asks for it; the samplers move on every frame, so that
// what is asked gets the simulator's answer whatever was asked before.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/api_export.h"
#include "sim/solar/bodies.h"
#include "sim/solar/body_state.h"
#include "sim/solar/elp82.h"
#include "sim/solar/orbital_elements.h"
#include "sim/solar/sampler.h"
#include "sim/solar/vsop87.h"

namespace sim {

// The simulator's constant of gravitation [m^3/(kg s^2)].
constexpr double kGravitation = 6.67259e-11;

// (The reserved name tidy finds here, __i0, is the compiler's own, of the
// class's implicit copy assignment.)
class OAPIFUNC SolarSystem {  // NOLINT(bugprone-reserved-identifier)
public:
    // A session from this date [MJD], at simulated time 0.
    void start(double mjd0);
    bool started() const { return started_; }
    double mjd0() const { return mjd0_; }
    double time_now() const { return t0_; }  // [s]
    double time_end() const { return t1_; }  // of the frame begun [s]

    // A frame from the time now to simt1 [s]: the samplers move on, and the
    // frame's end becomes what the next frame starts from.
    void begin_frame(double simt1);
    // The frame is over: its end is now.
    void end_frame();

    // A body's global state now (the frame's start) and at the frame's end.
    const BodyState& now(int body);
    const BodyState& at_end(int body);
    // Its global position a fraction of the way through the frame: relative
    // to its parent, between the two ends by the normalised sum and the mean
    // radius, plus the parent's.
    VECTOR3 in_frame(int body, double fraction);

    // The built bodies, heaviest first: the order the simulator scans them.
    const std::vector<int>& by_mass() const { return by_mass_; }
    // G M of each of them [m^3/s^2], in that order.
    const double* gm_by_mass() const { return gm_by_mass_.data(); }
    // Their positions a fraction of the way through the frame, in that
    // order: worked out once a frame for each fraction, for the bodies whose
    // bit `wanted` holds (the others are left as they were).
    const VECTOR3* positions_in_frame(double fraction, std::uint64_t wanted);
    // A body's index by name; -1 when the system has none of that name.
    static int Find(std::string_view name);
    static bool Built(int body) { return kBodies[body].theory != Theory::NotBuilt; }
    // The terms a body's series keep after truncation (0 for a body without one).
    static std::size_t KeptTerms(int body);

private:
    struct Held {
        double t = -1;  // the time it is for [s]; -1: not worked out
        BodyState state;
    };
    // Relative to the parent's true centre at simulated time t.
    BodyState Relative(int body, double t);
    BodyState Global(int body, double t);
    const BodyState& Memo(std::vector<Held>& held, int body, double t);

    bool started_ = false;
    double mjd0_ = 0;
    double t0_ = 0, t1_ = 0;  // the frame's start and end [s]
    std::vector<Sampler> samplers_;  // by body; unused for the others
    // The planet shifted from its series' barycentre by its moons' theory,
    // and the shift's samples.
    int shifted_ = -1;
    Sampler shift_;
    std::vector<KeplerOrbit> orbits_;  // by body
    std::vector<Held> start_, end_;  // each body's state at the frame's ends
    // Each body's last in-frame position: for which frame, at which fraction.
    struct Fraction {
        std::uint64_t frame = 0;
        double fraction = -1;
        VECTOR3 pos{0, 0, 0};
    };
    std::vector<Fraction> fraction_;
    std::uint64_t frame_ = 1;  // counts frames begun and ended: what the memos are for
    std::vector<int> sampled_;  // the bodies moved by a sampled series
    std::vector<int> by_mass_;
    std::vector<double> gm_by_mass_;
    // A spherical series' sample angles and their sines and cosines, two a
    // body [rad].
    struct BaseAngles {
        double l = std::nan(""), b = std::nan("");
        double sl = 0, cl = 1, sb = 0, cb = 1;
    };
    std::vector<BaseAngles> angles_;
    // positions_in_frame's tables, each for one fraction and set of bodies.
    struct FrameTable {
        std::uint64_t frame = 0;
        double fraction = -1;
        std::uint64_t bodies = 0;
        std::vector<VECTOR3> pos;
    };
    FrameTable tables_[4];
    unsigned next_table_ = 0;
};

}  // namespace sim
