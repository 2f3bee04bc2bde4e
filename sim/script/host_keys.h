// The keys the simulator acts on itself when the focus vessel passes them on
// (its default key map, keys without Shift or Ctrl): autopilots that fire the
// thrusters, the main and retro thrust, the time acceleration, which changes
// the length of the frames, and dialogs and panels that bring a headless
// simulator down. The reference host models none of them.
#pragma once

#include <string>
#include <string_view>

#include "sim/text/sim_api.h"  // and the host API

namespace sim {

struct HostKey {
    DWORD key;
    std::string_view name;  // as a script names it
    std::string_view action;  // what the simulator would do, after "would"
    bool changes_time = false;  // changes the time acceleration, and so the frame length
    bool fells_headless = false;  // ends a headless run: the simulator falls over (flown, both architectures)
};

// The simulator's action for a key passed on without Shift; null if it has none
// that changes the flight.
SIMAPI const HostKey* HostKeyAction(DWORD key);

// The keys' names, ", " between them: what vantrel-sim's help lists.
SIMAPI std::string HostKeyNames();

}  // namespace sim
