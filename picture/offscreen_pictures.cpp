/*
 * Takes a picture in steps, each failure ending it with false and a text in error: check for room,
 * draw the vessel and its HUD, then write the PNG.
 */
#include "picture/offscreen_pictures.h"

#include <new>

#include "picture/drawing_memory.h"
#include "picture/picture.h"
#include "sim/api/sketchpad.h"

namespace picture {

OffscreenPictures::OffscreenPictures() { DrawOnOneThread(); }

bool OffscreenPictures::take(sim::Vessel& v, const sim::CameraView& view, int width, int height,
                             const std::string& file, std::string& error) {
    if (!RoomToDraw(width, height)) {
        error = "out of memory drawing " + file;
        return false;
    }
    try {
        Picture p;
        const auto hud = [&](oapi::Sketchpad& skp) { sim::DrawVesselHud(v, width, height, skp); };
        if (!DrawPicture(v, view, width, height, hud, p, error)) {
            // DrawPicture is not given the file's name, so it is added here; WritePng gets the
            // path itself.
            error = file + ": " + error;
            return false;
        }
        return WritePng(p, file, error);
    } catch (const std::bad_alloc&) {
        error = "out of memory drawing " + file;
        return false;
    }
}

}  // namespace picture
