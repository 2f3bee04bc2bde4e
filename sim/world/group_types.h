// The thruster group types the host's controls know.
#pragma once

#include "Orbitersdk.h"

namespace sim {

// THGROUP_MAIN..THGROUP_ATT_BACK: the types a script or the host's controls address.
constexpr int kGroupTypes = THGROUP_ATT_BACK + 1;

}  // namespace sim
