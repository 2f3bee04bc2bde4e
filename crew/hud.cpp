#include "crew/hud.h"

#include <cstddef>

#include "module/vantrel.h"

namespace vantrel {
namespace {

// Slightly less than 1/768, so that a 768-pixel surface rounds its rows down.
constexpr double kScalePerPixel = 0.00130208;
// Height over width below which the block is shifted (16:9, 16:10, not 4:3, 5:4).
constexpr double kShiftRatio = 0.7284;

template <std::size_t N>
const HudLine* Find(const HudLine (&lines)[N], int code) {
    for (const HudLine& l : lines)
        if (l.code == code) return &l;
    return nullptr;
}

}  // namespace

HudLayout ComputeHudLayout(int W, int H) {
    const double scale = H * kScalePerPixel;
    int x0 = 0, y1 = 0, y2 = 0;
    // A zero width gives an infinite or undefined quotient: not shifted.
    if (static_cast<double>(H) / static_cast<double>(W) < kShiftRatio) {
        x0 = static_cast<int>(static_cast<long long>(W) * 16 / 1024 * 10);  // 10 per whole 64 pixels
        y1 = static_cast<int>(scale * -88);
        y2 = static_cast<int>(scale * -70);
    }
    const int r200 = static_cast<int>(scale * 200);
    const int r296 = static_cast<int>(scale * 296);
    const int r312 = static_cast<int>(scale * 312);
    const int r328 = static_cast<int>(scale * 328);
    return {x0 + 10, r200 + y2, y1 + r296, y1 + r312, y1 + r328};
}

}  // namespace vantrel

void Vantrel::DrawStatusLines(int width, int height, oapi::Sketchpad& skp) const {
    using namespace vantrel;
    const HudLayout at = ComputeHudLayout(width, height);
    auto draw = [&](std::string_view text, COLORREF color, int y) {
        skp.SetTextColor(color);
        skp.Text(at.x, y, text.data(), static_cast<int>(text.size()));
    };
    if (const HudLine* l = Find(kEngineLines, eng_conf)) draw(l->text, l->color, at.engine_y);
    if (const HudLine* l = Find(kSolarPrompts, solar_status)) draw(l->text, l->color, at.solar_y);
    if (const HudLine* l = Find(kTrackWords, track_mode)) draw(l->text, l->color, at.track_y);
    draw(kWheelHint, HUD_GREEN, at.hint_y);
    if (killrot_active == DAMPING_ON) draw(kDampingMarker, HUD_YELLOW, at.hint_y);
}
