// The host as vantrel-sim starts it, and fleets of the tracking probe for it:
// shared by the scale benchmarks and the cache-line count of a step.
#pragma once

#include <cstddef>
#include <string>

#include "sim/formats/scenario_file.h"

namespace bench {

// A fresh world on the build's add-on tree, the call log off, the class's
// module opened and the one shared mesh loaded; false with error otherwise.
bool HostWithRoot(std::string& error);

// A scenario of the build's add-on tree (Scenarios/Vantrel/NAME).
std::string ScenarioPath(const std::string& name);

// n copies of the tracking probe of ArraysTracking.scn, spread round the orbit
// so that each turns its arrays toward the sun from its own side.
bool FleetScenario(std::size_t n, sim::ScenarioText& fleet, std::string& error);

}  // namespace bench
