// The host's own lines of a vessel's scenario block: position, velocity,
// attitude, angular velocity, propellant, radio channels and status, read and
// written as the simulator reads and writes them.
#pragma once

#include <string>

#include "host/types.h"
#include "sim/formats/scenario_block.h"
#include "sim/world/vessel.h"

namespace sim {

// Applies a line if it is one of the host's keys; other lines are ignored. A
// host line that does not read is reported through the load status (when it
// is the host's LoadStatus) with its file and line.
void ParseHostStateLine(Vessel& v, const char* line, void* status);
// Once its block is read: places the vessel where the block's RPOS and RVEL
// put it relative to its STATUS body. False, with the file and line in
// error, when that is inside a planet or moon (where the simulator's state turns to
// NaN).
OAPIFUNC bool PlaceLoadedVessel(Vessel& v, const LoadStatus& status, std::string& error);
// Writes the host's lines after the vessel's own.
void WriteHostState(const Vessel& v, FILEHANDLE scn);

}  // namespace sim
