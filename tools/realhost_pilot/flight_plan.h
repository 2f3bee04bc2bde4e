// What the test pilot flies: a vantrel-sim script, checked for what the host
// simulator can do, and the length of its frames.
#pragma once

#include <string>

#include "sim/script/script.h"

namespace pilot {

struct FlightPlan {
    sim::Script script;
    double frame_length = 0;  // [s], every step and run of the script; 0 if it takes none
    long long frames = 0;  // the frames the script flies in all
};

// Reads and checks the script at PATH for a run with a graphics client
// (`drawing`) or without; false with error "file:line: message".
bool LoadFlightPlan(const std::string& path, bool drawing, FlightPlan& plan, std::string& error);

}  // namespace pilot
