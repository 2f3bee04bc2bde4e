#include "picture/camera.h"

#include <algorithm>
#include <cmath>

#include "sim/math/rotation.h"

namespace picture {
namespace {

// Room around the framed vessel: its sphere fills this fraction of the
// narrower side; its box's farthest corner lands this fraction of the way
// from the middle to the edge.
constexpr double kFill = 0.95;
constexpr double kBoxFill = 0.9;

}  // namespace

bool Camera::project(const VECTOR3& p, double& x, double& y) const {
    const VECTOR3 q = p - eye;
    const double depth = sim::dot(q, forward);
    if (!(depth > 0)) return false;
    const double aspect = double(width) / double(height);
    const double ndc_x = sim::dot(q, right) / (depth * tan_half_fov_y * aspect);
    const double ndc_y = sim::dot(q, up) / (depth * tan_half_fov_y);
    x = (ndc_x + 1) * 0.5 * width;
    y = (1 - ndc_y) * 0.5 * height;
    return true;
}

Matrix4 Camera::view_matrix() const {
    // Rows: right, up, back (OpenGL's eye looks along its -z).
    const VECTOR3 back = -forward;
    const VECTOR3 rows[3] = {right, up, back};
    Matrix4 m{};
    for (int r = 0; r < 3; ++r) {
        m[0 * 4 + r] = rows[r].x;
        m[1 * 4 + r] = rows[r].y;
        m[2 * 4 + r] = rows[r].z;
        m[3 * 4 + r] = -sim::dot(rows[r], eye);
    }
    m[15] = 1;
    return m;
}

Matrix4 Camera::projection_matrix() const {
    const double aspect = double(width) / double(height);
    const double f = 1 / tan_half_fov_y;
    Matrix4 m{};
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (far_m + near_m) / (near_m - far_m);
    m[11] = -1;
    m[14] = 2 * far_m * near_m / (near_m - far_m);
    return m;
}

namespace {

// The view's directions: the nose (+z) and top (+y) tipped down by the
// elevation, then turned about +y by the azimuth; `out` runs from the vessel
// to the eye, and the picture's up stays square to the line of sight even
// from straight above or below.
void Aim(const sim::CameraView& view, Camera& c, VECTOR3& out) {
    const sim::Mat3 turn = sim::rotation({0, 1, 0}, view.azimuth_deg * sim::kRadPerDeg) *
        sim::rotation({1, 0, 0}, -view.elevation_deg * sim::kRadPerDeg);
    out = turn * VECTOR3{0, 0, 1};
    c.up = turn * VECTOR3{0, 1, 0};
    c.forward = -out;
    // up x forward is the right of the picture in a left-handed frame.
    c.right = sim::cross(c.up, c.forward);
}

}  // namespace

Camera FrameCamera(const sim::CameraView& view, const VECTOR3& lo, const VECTOR3& hi, int width, int height) {
    Camera c;
    c.width = width;
    c.height = height;
    c.tan_half_fov_y = kTanHalfFieldOfViewY;
    VECTOR3 out;
    Aim(view, c, out);
    const VECTOR3 centre = (lo + hi) * 0.5;
    const double aspect = double(width) / double(height);
    const double tan_x = c.tan_half_fov_y * aspect, tan_y = c.tan_half_fov_y;
    // A corner at (x, y) across the view and z toward the eye lands inside
    // the picture's kBoxFill from distance z + max(|x| / tan_x, |y| / tan_y) / kBoxFill.
    double distance = 0, reach = 0;
    for (int k = 0; k < 8; ++k) {
        const VECTOR3 corner{(k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z};
        const VECTOR3 d = corner - centre;
        const double x = sim::dot(d, c.right), y = sim::dot(d, c.up), z = sim::dot(d, out);
        distance = std::max(distance, z + std::max(std::fabs(x) / tan_x, std::fabs(y) / tan_y) / kBoxFill);
        reach = std::max(reach, sim::length(d));
    }
    reach = std::max(reach, 1e-3);
    // At a distance given, the camera looks at the vessel's origin, so that
    // the scale and the place stay from picture to picture.
    if (view.distance_m > 0) {
        const double r = std::max(sim::length(lo), sim::length(hi)) + reach;
        return FrameCamera(view, r, width, height);
    }
    c.eye = centre + out * distance;
    c.near_m = std::max(distance - reach, reach * 1e-3) * 0.99;
    c.far_m = (distance + reach) * 1.01;
    return c;
}

Camera FrameCamera(const sim::CameraView& view, double radius_m, int width, int height) {
    Camera c;
    c.width = width;
    c.height = height;
    c.tan_half_fov_y = kTanHalfFieldOfViewY;
    const double radius = std::max(radius_m, 1e-3);
    VECTOR3 out;
    Aim(view, c, out);
    const double aspect = double(width) / double(height);
    const double tan_half_narrow = c.tan_half_fov_y * std::min(1.0, aspect);
    const double sin_half_narrow = tan_half_narrow / std::sqrt(1 + tan_half_narrow * tan_half_narrow);
    const double distance = view.distance_m > 0 ? view.distance_m : radius / (kFill * sin_half_narrow);
    c.eye = out * distance;
    // Depth range: the vessel's sphere, with the near plane kept off the eye.
    c.near_m = std::max(distance - radius, radius * 1e-3) * 0.99;
    c.far_m = (distance + radius) * 1.01;
    return c;
}

}  // namespace picture
