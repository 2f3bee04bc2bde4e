// The HUD surface of a picture: the sketchpad the vessel draws its HUD on,
// drawing each text with cairo where the vessel puts it, in its colour.
#pragma once

#include <cairo.h>

#include "host/sketchpad.h"

namespace picture {

class HudSketchpad : public oapi::Sketchpad {
public:
    // Draws on cr, a surface surface_height pixels high.
    HudSketchpad(cairo_t* cr, int surface_height);
    DWORD SetTextColor(DWORD col) override;
    // The text's cell has its top left corner at (x, y).
    bool Text(int x, int y, const char* str, int len) override;

private:
    cairo_t* cr_;
    DWORD colour_ = 0x00FFFFFF;  // 0x00BBGGRR
    double ascent_ = 0;  // [pixels]
};

}  // namespace picture
