// Flights for the differential suite, generated from a seed over the space a
// user may fly: a scenario of one to four ships (any attitude, rates on all
// axes, mechanisms stopped mid-motion in every status, tanks from full to
// nearly empty, every engine code, thrusters left firing) and a script (one
// frame length, key storms, thrust on every group, reaction wheels, focus
// switches, observations). The same seed gives the same flight everywhere.
#pragma once

#include <cstdint>
#include <string>

namespace realhost {

struct GeneratedFlight {
    std::string scenario;  // a .scn file's text
    std::string script;  // a vantrel-sim script's text
};

GeneratedFlight GenerateFlight(std::uint64_t seed);

}  // namespace realhost
