/*
 * Draws a vessel's HUD and keeps what was drawn. DrawVesselHud passes a surface to the vessel's
 * callback; RecordingSketchpad appends each colour change and text to its calls in order, while
 * the base class discards them.
 */
#include "sim/api/sketchpad.h"

#include "sim/world/world.h"

oapi::Sketchpad::~Sketchpad() = default;
DWORD oapi::Sketchpad::SetTextColor(DWORD) { return 0; }
bool oapi::Sketchpad::Text(int, int, const char*, int) { return true; }

namespace sim {

namespace {
constexpr int kHudMode = 1;  // the host's orbit HUD
}  // namespace

void DrawVesselHud(Vessel& v, int width, int height, oapi::Sketchpad& skp) {
    // The vessel reads only the surface size and centre.
    HUDPAINTSPEC hps{width, height, width / 2, height / 2, 0.0, 0};
    v.clbk()->clbkDrawHUD(kHudMode, &hps, &skp);
}

DWORD RecordingSketchpad::SetTextColor(DWORD col) {
    DWORD previous = color;
    color = col;
    calls.push_back({SketchCall::Color, col, 0, 0, {}, 0});
    return previous;
}

bool RecordingSketchpad::Text(int x, int y, const char* str, int len) {
    // Each text carries the colour in force when it was drawn. Only len characters of str are
    // read, so it needs no terminator; a negative len records empty text but is itself kept.
    calls.push_back({SketchCall::Text, color, x, y, std::string(str, len > 0 ? std::size_t(len) : 0), len});
    return true;
}

}  // namespace sim
