// Names of keyboard keys in scripts ("g", "5", "numpad2", "shift", ...) and
// their scan codes.
#pragma once

#include <string>
#include <string_view>

#include "sim/text/sim_api.h"

namespace sim {

// The scan code of a key name, any letter case; false if there is no such key.
SIMAPI bool KeyCode(std::string_view name, DWORD& code);

}  // namespace sim
