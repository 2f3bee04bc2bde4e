// The picture taker of vantrel-sim: the vessel drawn off screen with OpenGL,
// its HUD with cairo, written as a PNG file.
#pragma once

#include "sim/script/picture_taker.h"

namespace picture {

class OffscreenPictures : public sim::PictureTaker {
public:
    OffscreenPictures();
    bool take(sim::Vessel& v, const sim::CameraView& view, int width, int height, const std::string& file,
              std::string& error) override;
};

}  // namespace picture
