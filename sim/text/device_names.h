// Windows' device names, which it opens as devices in any folder and with any
// extension ("NUL.scn" is NUL): never a file to read or save.
#pragma once

#include <string_view>

#include "sim/text/sim_api.h"

namespace sim {

// The list as messages give it.
inline constexpr const char* kWindowsDeviceNames = "CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9";

// Whether a name (without an extension) is one of them, in any letter case.
SIMAPI bool IsWindowsDeviceName(std::string_view name);

// Whether a file name (no folder) opens one: its stem before the first '.',
// less trailing blanks, which Windows drops.
SIMAPI bool IsWindowsDeviceFileName(std::string_view file_name);

}  // namespace sim
