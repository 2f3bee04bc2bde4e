// The vessel's status lines on the head-up display.
#pragma once

#include <iterator>
#include <string_view>

#include "Orbitersdk.h"
#include "module/codes.h"

namespace vantrel {

// Text colours, 0x00BBGGRR.
constexpr COLORREF HUD_GREEN = 0x66FF66;  // light green: selections and prompts
constexpr COLORREF HUD_YELLOW = 0x66FFFF;  // light yellow: states in progress

// Where the lines go on a W x H surface [pixels].
struct HudLayout {
    int x;  // every line
    int hint_y;  // reaction-wheel hint and damping marker
    int solar_y;  // solar-array prompt
    int track_y;  // tracking word
    int engine_y;  // engine selection
};

// Rows scale with the surface height; on surfaces wider than about 1.37 times
// their height the block moves right and up.
HudLayout ComputeHudLayout(int W, int H);

// A line drawn when its code has the value given.
struct HudLine {
    int code;
    std::string_view text;
    COLORREF color;
};

constexpr HudLine kEngineLines[] = {
    {ENG_FOUR, "4 engines", HUD_GREEN},
    {ENG_THREE, "3 engines", HUD_GREEN},
    {ENG_TWO, "2 engines", HUD_GREEN},
    {ENG_ONE, "1 engine", HUD_GREEN},
};
static_assert(std::size(kEngineLines) == 4, "one line for each engine code");

// By solar-array status; SOLAR_INITIAL shows no prompt.
constexpr HudLine kSolarPrompts[] = {
    {SOLAR_STOWED, "1 = Deploy Solar Panels", HUD_GREEN},
    {SOLAR_DEPLOYING, "Solar Panels Deploying", HUD_YELLOW},
    {SOLAR_READY, "2 = Solar Panels Tracking/Lock", HUD_GREEN},
};
static_assert(std::size(kSolarPrompts) == 3, "a prompt for the ready, deploying and stowed arrays");

// By tracking mode; off shows nothing.
constexpr HudLine kTrackWords[] = {
    {TRACK_SUN, "Tracking", HUD_YELLOW},
    {TRACK_LOCKING, "Locking", HUD_YELLOW},
    {TRACK_LOCKED, "Locked", HUD_YELLOW},
};
static_assert(std::size(kTrackWords) == 3, "a word for each tracking mode but off");

constexpr std::string_view kWheelHint = "Shift+NumPad = Reaction Wheel Att.Control";
// Drawn from the hint's own point: the blanks carry its words past the hint.
constexpr std::string_view kDampingMarker = "                                          Kill Rot.Active";
static_assert(kWheelHint.size() == 41 && kDampingMarker.size() == 57);

}  // namespace vantrel
