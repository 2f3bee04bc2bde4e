// The HUD as the host draws it for a vessel. Each frame in cockpit view the
// host hands the focus vessel's clbkDrawHUD its HUDPAINTSPEC and the graphics
// client's sketchpad. The tap stands in that call for every vessel of a class
// (they share the class's table of virtual functions): it hands the vessel a
// sketchpad that draws on the client's and keeps the texts the vessel draws,
// while the host's default HUD, which the vessel asks its base class for, is
// drawn on the client's sketchpad alone.
#pragma once

#include <string>
#include <vector>

#include "Orbitersdk.h"

namespace pilot {

struct DrawnText {
    int x = 0, y = 0;  // [pixels]
    DWORD colour = 0;  // the text colour set when it was drawn
    std::string text;
};

struct DrawnHud {
    long long frame = -1;  // the pilot's frame it was drawn in
    HUDPAINTSPEC spec{};
    std::vector<DrawnText> texts;
};

// Taps the HUD of vessel v's class; false with error if the host's base
// drawing cannot be found or the vessel's code cannot be tapped.
bool TapHud(const VESSEL& v, std::string& error);

// Gives every tapped class its own drawing back: the tap's code goes with the
// pilot's module, and the host may draw a HUD after it has unloaded that.
void UntapHuds();

// The frame that the host's drawing from now on belongs to.
void SetHudFrame(long long frame);

// What the host drew last for vessel v's HUD, or null if nothing yet.
const DrawnHud* LastHud(const VESSEL& v);

}  // namespace pilot
