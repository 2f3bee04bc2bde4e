// The host's own lines of a vessel's scenario block: position, velocity,
// attitude, angular velocity, propellant, radio channels and status, read and
// written as the simulator reads and writes them.
#pragma once

#include "host/types.h"
#include "sim/world/vessel.h"

namespace sim {

// Applies a line if it is one of the host's keys; other lines are ignored. A
// host line that does not read is reported through the load status (when it
// is the host's LoadStatus) with its file and line.
void ParseHostStateLine(Vessel& v, const char* line, void* status);
// Writes the host's lines after the vessel's own.
void WriteHostState(const Vessel& v, FILEHANDLE scn);

}  // namespace sim
