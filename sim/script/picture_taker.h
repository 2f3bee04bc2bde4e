// What the script runner asks of a picture maker. The reference host keeps no
// renderer of its own: a program that can draw (vantrel-sim built with its
// graphics libraries) hands one to RunScript; without one, a script that asks
// for a picture is refused before it runs.
#pragma once

#include <string>

#include "sim/script/camera_view.h"
#include "sim/world/vessel.h"

namespace sim {

class PictureTaker {
public:
    virtual ~PictureTaker() = default;
    // Writes a width x height PNG file of the vessel's meshes as posed now,
    // seen from the view, with the vessel's HUD drawn over them. False with
    // error naming the file when the picture cannot be drawn or written; no
    // half-written file is left then.
    virtual bool take(Vessel& v, const CameraView& view, int width, int height, const std::string& file,
                      std::string& error) = 0;
};

}  // namespace sim
