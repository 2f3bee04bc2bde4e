/*
 * The visual's pointer doubles as the made-or-not flag, so repeated calls announce nothing.
 */
#include "sim/world/visual.h"

namespace sim {

Visual* EnsureVisual(Vessel& v) {
    if (!v.visual) {
        v.visual = std::make_unique<Visual>(Visual{&v});
        v.clbk()->clbkVisualCreated(v.visual.get(), 1);
    }
    return v.visual.get();
}

void DestroyVisual(Vessel& v) {
    if (!v.visual) return;
    // Before the reset, while the pointer is still valid.
    v.clbk()->clbkVisualDestroyed(v.visual.get(), 0);
    v.visual.reset();
}

}  // namespace sim
