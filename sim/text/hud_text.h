// The line of a text that a vessel draws on its HUD, as `hud` prints it in
// both hosts: text X Y 0xRRGGBB "TEXT" (the colour as the host's COLORREF
// holds it; '"' and '\' escaped).
#pragma once

#include <string>
#include <string_view>

#include "sim/text/sim_api.h"

namespace sim {

SIMAPI std::string FormatHudText(int x, int y, unsigned long colour, std::string_view text);

}  // namespace sim
