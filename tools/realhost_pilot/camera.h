// The host's camera for pictures: a script's view, outside the focus vessel,
// and the frame the graphics client drew last, saved.
#pragma once

#include <string>

#include "Orbitersdk.h"
#include "sim/script/camera_view.h"

namespace pilot {

// Turns the outside camera about the focus vessel to the view's angles in the
// vessel's frame (and its distance, when it gives one), from the next frame.
void AimOutsideCamera(const sim::CameraView& view);

// Saves the frame drawn last as Images/NAME (PNG) under the host's root;
// false with error if the picture's size is not the host's window's or the
// client cannot save it.
bool SavePicture(const std::string& name, int width, int height, std::string& error);

}  // namespace pilot
