// One simulation step, in the order the simulator runs it.
#include <cmath>

#include "sim/world/finite_state.h"
#include "sim/world/motion.h"
#include "sim/world/world.h"

namespace sim {

bool World::step(double dt) {
    clock_.simstep = dt;
    ReckonStaleAir();
    keyboard_.poll(fleet_.focus().vessel());
    // A callback makes or destroys no vessel: the rows stay where they are.
    std::vector<StepState>& states = fleet_.states();
    const std::size_t n = states.size();
    const double simt = clock_.simt, mjd = clock_.mjd;
    for (std::size_t i = 0; i < n; ++i) states[i].clbk->clbkPreStep(simt, dt, mjd);
    // Every vessel moves; the new states are shown only once the post-steps,
    // which still see the frame's start (but the mass at its end), are done.
    frame_ends_.resize(n);
    ReviseSourcesDue(simt);
    // The bodies are set for the frame's end before any vessel moves.
    SolarSystem& sys = solar();
    const double simt1 = clock_.simt_after(dt);
    if (dt != 0.0) sys.begin_frame(simt1);
    fields_.set_frame_start({simt, mjd});
    const BodiesInFrame bodies{&sys, false, fields_.on() ? &fields_ : nullptr};
    bool finite = true;
    const Instant now{simt, mjd}, end{simt1, clock_.mjd_at(simt1)};
    for (std::size_t i = 0; i < n; ++i) {
        frame_ends_[i] = MoveOneFrame(states[i], bodies, dt);
        finite = FrameEndIsFinite(states[i], frame_ends_[i]) && finite;
        if (dt != 0.0) ReckonAir(*states[i].record, frame_ends_[i], now, end);
    }
    if (finite && std::isfinite(simt1)) {
        const double mjd1 = clock_.mjd_at(simt1);
        for (std::size_t i = 0; i < n; ++i) states[i].clbk->clbkPostStep(simt1, dt, mjd1);
    }
    for (std::size_t i = 0; i < n; ++i) CommitFrame(states[i], frame_ends_[i]);
    if (dt != 0.0) sys.end_frame();
    clock_.advance(dt);
    ChooseReferencesDue(simt1);
    return finite && std::isfinite(clock_.mjd);
}

}  // namespace sim
