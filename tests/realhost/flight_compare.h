// Comparing what a script printed in the reference host with what the test
// pilot printed flying it in the host simulator.
#pragma once

#include <string>
#include <string_view>

namespace realhost {

// Empty when the two outputs agree; otherwise one entry a disagreement:
// "line N: WHY\n  reference: ...\n  real host: ...".
std::string CompareFlights(std::string_view reference, std::string_view real_host);

}  // namespace realhost
