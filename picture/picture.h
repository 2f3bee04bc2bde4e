// A picture of a vessel: its meshes as posed now, lit by the sun, seen from a
// camera about it, with its HUD drawn over them; and the picture as a PNG file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/sketchpad.h"
#include "sim/script/camera_view.h"
#include "sim/world/world.h"

namespace picture {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows from the top
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// Draws the HUD on the sketchpad it is given (the picture's size is the HUD surface's).
using HudPainter = std::function<void(oapi::Sketchpad&)>;

// Whether this build draws pictures: without OSMesa and cairo DrawPicture
// and WritePng only report that they cannot.
bool Built();

// Pictures of at most this many pixels are drawn at twice the width and
// height and scaled down, for smooth edges.
inline constexpr long long kSmoothedPixels = 2048LL * 2048;

// A width x height picture of the vessel from the view (framed as
// FrameCamera frames the vessel's scene), the HUD drawn over it. False with
// error when the graphics libraries fail.
bool DrawPicture(const sim::Vessel& v, const sim::CameraView& view, int width, int height, const HudPainter& hud,
                 Picture& out, std::string& error);

// Writes the picture as a PNG file, through a temporary file renamed into
// place. False with error naming the file.
bool WritePng(const Picture& picture, const std::string& path, std::string& error);

}  // namespace picture
