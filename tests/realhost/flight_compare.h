// Comparing what a script printed in the reference host with what the test
// pilot printed flying it in the host simulator.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace realhost {

// How far apart the hosts came, per quantity: the largest difference beyond
// what the two texts' digits allow, and that difference over its tolerance.
struct Margin {
    double worst = 0;  // in the quantity's unit
    double share = 0;  // of the tolerance; above 1 is a disagreement
};
using Margins = std::map<std::string, Margin>;

// How long the flight was: the tolerances of position and velocity grow with
// its simulated seconds, the drawn vertices' with its frames; and how far from
// the global origin it flew [m], which sets the last place of its coordinates
// (the position's drift a frame grows with it).
struct FlightLength {
    double seconds = 0;
    int frames = 0;
    double reach = 1.5e11;
};

// Empty when the two outputs agree; otherwise one entry a disagreement:
// "line N: WHY\n  reference: ...\n  real host: ...". `margins`, when given,
// gathers how close each quantity came.
std::string CompareFlights(std::string_view reference, std::string_view real_host, const FlightLength& length = {},
                           Margins* margins = nullptr);

}  // namespace realhost
