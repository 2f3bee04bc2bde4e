#include "tools/realhost_pilot/camera.h"

#include <cmath>

namespace pilot {

void AimOutsideCamera(const VESSEL& v, const sim::CameraView& asked) {
    // The sun stands at the global origin, for the vessel as for the reference's pictures.
    VECTOR3 at;
    v.GetGlobalPos(at);
    MATRIX3 attitude;
    v.GetRotationMatrix(attitude);
    VECTOR3 to_sun = tmul(attitude, -at);
    const double d = length(to_sun);
    if (d > 0) to_sun = to_sun / d;
    const sim::CameraView view = sim::FromNose(asked, to_sun);
    // The host's outside camera measures its azimuth from the vessel's tail
    // (-z) towards its right (+x), and its polar angle downwards; each turn it
    // is asked for it takes by half (flown: a turn of 90 degrees moved it 45).
    const double azimuth = PI - view.azimuth_deg * RAD;
    const double polar = -view.elevation_deg * RAD;
    oapiCameraRotAzimuth(2 * std::remainder(azimuth - oapiCameraAzimuth(), PI2));
    oapiCameraRotPolar(2 * (polar - oapiCameraPolar()));
    oapiCameraSetAperture(sim::kHalfFieldOfViewYDeg * RAD);
    if (view.distance_m > 0 && oapiCameraTargetDist() > 0)
        oapiCameraScaleDist(view.distance_m / oapiCameraTargetDist());
}

std::string DescribeCamera(const VESSEL& v) {
    VECTOR3 eye, at;
    oapiCameraGlobalPos(&eye);
    v.GetGlobalPos(at);
    MATRIX3 vessel, camera;
    v.GetRotationMatrix(vessel);
    oapiCameraRotationMatrix(&camera);
    const VECTOR3 from = tmul(vessel, eye - at);
    const auto axis = [&](int k) {
        const VECTOR3 g{camera.data[0 + k], camera.data[3 + k], camera.data[6 + k]};
        return tmul(vessel, g);
    };
    std::string out;
    const auto put = [&](const char* name, const VECTOR3& p) {
        out += name;
        for (double x : {p.x, p.y, p.z}) out += ' ' + std::to_string(x);
    };
    out = "aperture " + std::to_string(oapiCameraAperture() / RAD) + ", ";
    put("camera at", from);
    put(", right", axis(0));
    put(", up", axis(1));
    put(", forward", axis(2));
    return out;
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
