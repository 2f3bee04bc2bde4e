// A vessel's estimate of the sunlight it gets, which the simulator keeps for
// a span of simulated time (sim/world/radiation.h reckons it).
#pragma once

namespace sim {

struct Sunlight {
    double factor = 1.0;  // 0 in shadow to 1
    double from = -1.0, until = -1.0;  // the estimate's span of simulated time [s]
};

}  // namespace sim
