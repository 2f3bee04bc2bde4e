// Writing the world as a scenario file: the environment, the focus and every
// vessel's block, its own lines first, then the host's.
#pragma once

#include <string>

#include "host/api_export.h"

namespace sim {

class World;
struct Vessel;

// A vessel's block as a scenario holds it: NAME:CLASS, the lines its
// clbkSaveState writes, END; every line ends in a line end.
OAPIFUNC std::string VesselBlockText(const Vessel& v);
// The whole scenario as the host writes it.
OAPIFUNC std::string ScenarioFileText(const World& world);
// Written to a temporary file and renamed into place; refused while a state
// is not finite (its text would not read back).
OAPIFUNC bool SaveScenarioFile(const World& world, const std::string& path, std::string& error);

}  // namespace sim
