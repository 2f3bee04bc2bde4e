#include "support/test_hooks.h"

#include "sim/world/world.h"

namespace vt {

// The world is made first, so it outlives the hooks, which leave it as they go.
HostTestHooks::HostTestHooks() { sim::World::get().attach_seam(this); }
HostTestHooks::~HostTestHooks() { sim::World::get().attach_seam(nullptr); }

HostTestHooks& TestHooks() {
    static HostTestHooks hooks;
    return hooks;
}

}  // namespace vt
