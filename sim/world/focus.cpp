/*
 * Swaps the stored vessel before either callback runs, so vessel() already gives the new one
 * there.
 */
#include "sim/world/focus.h"

#include "sim/world/vessel.h"

namespace sim {

void Focus::set(Vessel* v) {
    if (v == vessel_) return;
    Vessel* old = vessel_;
    vessel_ = v;
    if (old != nullptr) old->clbk()->clbkFocusChanged(false, v, old);
    if (v != nullptr) v->clbk()->clbkFocusChanged(true, v, old);
}

}  // namespace sim
