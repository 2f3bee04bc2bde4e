#include "tools/realhost_pilot/camera.h"

#include <cmath>

namespace pilot {

void AimOutsideCamera(const sim::CameraView& view) {
    // The host's outside camera measures its azimuth from the vessel's tail
    // (-z) towards its right (+x), and its polar angle downwards; each turn it
    // is asked for it takes by half (flown: a turn of 90 degrees moved it 45).
    const double azimuth = PI - view.azimuth_deg * RAD;
    const double polar = -view.elevation_deg * RAD;
    oapiCameraRotAzimuth(2 * std::remainder(azimuth - oapiCameraAzimuth(), PI2));
    oapiCameraRotPolar(2 * (polar - oapiCameraPolar()));
    if (view.distance_m > 0 && oapiCameraTargetDist() > 0)
        oapiCameraScaleDist(view.distance_m / oapiCameraTargetDist());
}

bool SavePicture(const std::string& name, int width, int height, std::string& error) {
    DWORD w = 0, h = 0;
    oapiGetViewportSize(&w, &h);
    if (static_cast<DWORD>(width) != w || static_cast<DWORD>(height) != h) {
        error = "the host draws " + std::to_string(w) + " x " + std::to_string(h) + " pixels: take picture " + name +
            ' ' + std::to_string(w) + ' ' + std::to_string(h);
        return false;
    }
    // The client adds the format's extension.
    const std::string path = "Images\\" + name.substr(0, name.size() - 4);
    if (!oapiSaveSurface(path.c_str(), nullptr, oapi::IMAGE_PNG)) {
        error = "the graphics client did not save " + path;
        return false;
    }
    return true;
}

}  // namespace pilot
