// The host's camera for pictures: a script's view, outside the focus vessel,
// and the frame the graphics client drew last, saved.
#pragma once

#include <string>

#include "Orbitersdk.h"
#include "sim/script/camera_view.h"

namespace pilot {

// Turns the outside camera about vessel v to the view's angles in the
// vessel's frame (from the sun's direction, when the view is the default),
// with the pictures' field of view, and to its distance when it gives one,
// from the next frame.
void AimOutsideCamera(const VESSEL& v, const sim::CameraView& view);

// Where the camera stands and how it is turned, in the vessel's frame [m]:
// "camera at X Y Z, right X Y Z, up X Y Z, forward X Y Z".
std::string DescribeCamera(const VESSEL& v);

// Saves the frame drawn last as Images/NAME (PNG) under the host's root;
// false with error if the picture's size is not the host's window's or the
// client cannot save it.
bool SavePicture(const std::string& name, int width, int height, std::string& error);

}  // namespace pilot
