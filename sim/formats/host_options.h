// The simulator's physics options a user sets in its launchpad, as it reads
// them from the root's Orbiter.cfg: the first line that begins with the
// option's name, its value after '=' (a comment after ';' cut off), true or
// false in any letter case; an option not there keeps its default, off.
#pragma once

#include <string_view>

#include "sim/text/sim_api.h"

namespace sim {

struct HostOptions {
    bool distributed_mass = false;  // DistributedVesselMass: gravity-gradient torque
    bool nonspherical_gravity = false;  // NonsphericalGravitySources (not modelled here)
    bool radiation_pressure = false;  // RadiationPressure (not modelled here)
};

SIMAPI HostOptions ParseHostOptions(std::string_view cfg);

// The value of a configuration's item, as the simulator reads one: the first
// line that begins with its name (in any letter case, if asked), after '='
// and its blanks, a comment after ';' cut off and trailing blanks too. False
// when no line has it.
SIMAPI bool ConfigItem(std::string_view cfg, std::string_view name, std::string_view& value, bool any_case = false);

}  // namespace sim
