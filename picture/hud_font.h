// The size of the HUD's text in a picture.
#pragma once

#include <algorithm>

namespace picture {

// The font's size [pixels] on a HUD surface of that height: the host's HUD
// rows stand 16 pixels apart on a 768-pixel surface.
inline double HudFontPixels(int surface_height) { return std::max(8.0, surface_height * 14.0 / 768); }

}  // namespace picture
