// Evaluating a vessel's animations: where each mesh group stands.
#pragma once

#include "host/api_export.h"
#include "sim/math/math.h"
#include "sim/world/vessel.h"

namespace sim {

// Progress of a component over its state range, clamped to [0, 1].
OAPIFUNC double ComponentProgress(const AnimationComponent& c, double state);

// The transform of one component at its animation's current state, relative to
// the state the mesh as stored shows.
OAPIFUNC Affine ComponentTransform(const Vessel& v, const AnimationComponent& c);

// The current transform of a mesh group: the transforms of the components that
// list it, in the order they were added, then those of their ancestors up each
// parent chain, child first; every component moves the group at most once.
OAPIFUNC Affine GroupPose(const Vessel& v, UINT mesh_index, UINT group);

}  // namespace sim
