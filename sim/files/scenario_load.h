// Loading a scenario into the world: every ship created through its class's
// module, given its class capabilities and its block, then told it exists.
#pragma once

#include <string>

#include "host/api_export.h"
#include "sim/formats/scenario_file.h"

namespace sim {

class World;

// The environment and clock taken from the scenario, its ships added to the
// world's vessels; the focus goes to the ship it names, or the first vessel.
// False with error ("file:line: ...") on the first failure.
OAPIFUNC bool LoadScenario(World& world, const ScenarioText& scenario, std::string& error);
OAPIFUNC bool LoadScenarioFile(World& world, const std::string& path, std::string& error);

}  // namespace sim
