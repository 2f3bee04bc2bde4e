// A drawing surface that records what is drawn on it.
#pragma once

#include <string>
#include <vector>

#include "host/sketchpad.h"

namespace sim {

struct Vessel;

// The vessel draws its HUD on a width x height surface, in the host's orbit
// HUD mode, through the sketchpad's calls.
OAPIFUNC void DrawVesselHud(Vessel& v, int width, int height, oapi::Sketchpad& skp);

struct SketchCall {
    enum Kind { Color, Text } kind;
    DWORD color;  // Color: the colour set
    int x, y;  // Text: position
    std::string text;
    int len;
};

class OAPIFUNC RecordingSketchpad : public oapi::Sketchpad {
public:
    DWORD SetTextColor(DWORD col) override;
    bool Text(int x, int y, const char* str, int len) override;

    std::vector<SketchCall> calls;
    DWORD color = 0;
};

}  // namespace sim
