// The keys the simulator acts on itself when the focus vessel passes them on
// (its default key map, keys without Shift or Ctrl): autopilots that fire the
// thrusters, the main and retro thrust, and the time acceleration, which
// changes the length of the frames. The reference host flies none of them.
#pragma once

#include <string_view>

#include "sim/text/sim_api.h"  // and the host API

namespace sim {

struct HostKey {
    DWORD key;
    std::string_view action;  // what the simulator would do, after "would"
    bool changes_time;  // changes the time acceleration, and so the frame length
};

// The simulator's action for a key passed on without Shift; null if it has none
// that changes the flight.
SIMAPI const HostKey* HostKeyAction(DWORD key);

}  // namespace sim
