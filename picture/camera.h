// The camera of a picture: where it stands in the vessel's frame, how it
// frames the vessel, and where a point of the vessel lands in the picture.
#pragma once

#include <array>

#include "sim/math/math.h"
#include "sim/script/camera_view.h"

namespace picture {

// Column-major 4 x 4, as OpenGL loads it.
using Matrix4 = std::array<double, 16>;

struct Camera {
    VECTOR3 eye{0, 0, 0};  // [m, vessel frame]
    VECTOR3 forward{0, 0, -1};  // unit vectors of the view, in the vessel frame
    VECTOR3 up{0, 1, 0};
    VECTOR3 right{1, 0, 0};
    double tan_half_fov_y = 0;
    double near_m = 0, far_m = 0;
    int width = 0, height = 0;  // [pixels]

    // The picture's pixel coordinates of a point [m, vessel frame]: x to the
    // right, y down from the top left corner of the picture, pixel (i, j)
    // covering [i, i + 1) x [j, j + 1). False for a point not in front of the eye.
    bool project(const VECTOR3& p, double& x, double& y) const;

    // Vessel frame to OpenGL's eye space. The vessel's frame is left-handed
    // (x right, y up, z forward) and the eye space right-handed, so this is a
    // reflection: it turns the winding of every triangle over.
    Matrix4 view_matrix() const;
    Matrix4 projection_matrix() const;
};

using sim::kTanHalfFieldOfViewY;

// The camera of a width x height picture of a vessel that reaches radius_m
// from its origin: at the view's distance, or (distance 0) just far enough
// away that the sphere of that radius fits the picture.
Camera FrameCamera(const sim::CameraView& view, double radius_m, int width, int height);

// The camera of a picture of what lies in the box lo..hi [m, vessel frame]:
// looking at the box's centre, at the view's distance or (distance 0) just
// far enough away that every corner of the box lands inside the picture,
// the farthest near its edge.
Camera FrameCamera(const sim::CameraView& view, const VECTOR3& lo, const VECTOR3& hi, int width, int height);

}  // namespace picture
