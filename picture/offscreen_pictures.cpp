#include "picture/offscreen_pictures.h"

#include "picture/picture.h"
#include "sim/api/sketchpad.h"

namespace picture {

bool OffscreenPictures::take(sim::Vessel& v, const sim::CameraView& view, int width, int height,
                             const std::string& file, std::string& error) {
    Picture p;
    const auto hud = [&](oapi::Sketchpad& skp) { sim::DrawVesselHud(v, width, height, skp); };
    if (!DrawPicture(v, view, width, height, hud, p, error)) {
        error = file + ": " + error;
        return false;
    }
    return WritePng(p, file, error);
}

}  // namespace picture
