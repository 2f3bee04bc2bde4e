// A vessel's visual: made, and announced to the vessel, when something first
// looks at it; destroyed, and announced, before the vessel goes.
#pragma once

#include "host/api_export.h"
#include "sim/world/vessel.h"

namespace sim {

OAPIFUNC Visual* EnsureVisual(Vessel& v);
OAPIFUNC void DestroyVisual(Vessel& v);

}  // namespace sim
