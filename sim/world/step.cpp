// One simulation step, in the order the simulator runs it.
#include <cmath>

#include "sim/world/finite_state.h"
#include "sim/world/motion.h"
#include "sim/world/world.h"

namespace sim {

bool World::step(double dt) {
    clock_.simstep = dt;
    keyboard_.poll(fleet_.focus().vessel());
    // A callback makes or destroys no vessel: the rows stay where they are.
    std::vector<StepState>& states = fleet_.states();
    const std::size_t n = states.size();
    const double simt = clock_.simt, mjd = clock_.mjd;
    for (std::size_t i = 0; i < n; ++i) states[i].clbk->clbkPreStep(simt, dt, mjd);
    bool finite = true;
    for (std::size_t i = 0; i < n; ++i) {
        Integrate(states[i], dt);
        finite = StateIsFinite(states[i]) && finite;
    }
    clock_.advance(dt);
    if (!finite || !std::isfinite(clock_.mjd)) return false;
    for (std::size_t i = 0; i < n; ++i) states[i].clbk->clbkPostStep(clock_.simt, dt, clock_.mjd);
    return true;
}

}  // namespace sim
