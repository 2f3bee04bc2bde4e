// Where the picture's camera stands and where a vessel's points land in it.
#include <gtest/gtest.h>

#include <cmath>

#include "picture/camera.h"

namespace {

using picture::Camera;
using picture::FrameCamera;

struct Pixel {
    double x = -1, y = -1;
};

Pixel At(const Camera& c, const VECTOR3& p) {
    Pixel px;
    EXPECT_TRUE(c.project(p, px.x, px.y)) << p.x << " " << p.y << " " << p.z;
    return px;
}

TEST(PictureCamera, ViewsFromAroundTheVesselShowItsSidesTheRightWayRound) {
    const int w = 400, h = 300;
    struct Case {
        double az, el;
        VECTOR3 point;  // [m, vessel frame]
        bool left, above;  // of the picture's centre
    } cases[] = {
        // From ahead: the vessel's right side (+x) on the picture's left, its top up.
        {0, 0, {1, 0.5, 0}, true, true},
        {0, 0, {-1, -0.5, 0}, false, false},
        // From its right side: the nose (+z) to the right.
        {90, 0, {0, 0.5, 1}, false, true},
        // From behind: its right side on the right.
        {180, 0, {1, -0.5, 0}, false, false},
        // From straight above, the nose at the bottom; from below, at the top.
        {0, 90, {1, 0, 1}, true, false},
        {0, -90, {1, 0, 1}, true, true},
    };
    for (const Case& c : cases) {
        const Camera cam = FrameCamera({c.az, c.el, 0}, 5, w, h);
        const Pixel centre = At(cam, {0, 0, 0});
        EXPECT_NEAR(centre.x, w / 2.0, 1e-9);
        EXPECT_NEAR(centre.y, h / 2.0, 1e-9);
        const Pixel p = At(cam, c.point);
        EXPECT_EQ(p.x < w / 2.0, c.left) << "view " << c.az << " " << c.el;
        EXPECT_EQ(p.y < h / 2.0, c.above) << "view " << c.az << " " << c.el;
    }
}

TEST(PictureCamera, FramesTheVesselsSphereInTheNarrowerSide) {
    const double r = 12;
    for (const auto& size : {std::pair{640, 480}, std::pair{300, 600}}) {
        const int w = size.first, h = size.second;
        const Camera cam = FrameCamera({35, 25, 0}, r, w, h);
        // The sphere's edge along the picture's narrower side lands near the edge, inside.
        const bool wide = w >= h;
        const Pixel edge = At(cam, (wide ? cam.up : cam.right) * r);
        const double from_centre = wide ? h / 2.0 - edge.y : edge.x - w / 2.0;
        const double half = (wide ? h : w) / 2.0;
        EXPECT_LT(from_centre, half) << w << " x " << h;
        EXPECT_GT(from_centre, 0.85 * half) << w << " x " << h;
        // The whole sphere lies between the depth planes.
        EXPECT_LT(cam.near_m, sim::length(cam.eye) - r);
        EXPECT_GT(cam.far_m, sim::length(cam.eye) + r);
    }
    // A distance given is kept, and the view still looks at the origin.
    const Camera close = FrameCamera({10, -20, 3}, r, 640, 480);
    EXPECT_NEAR(sim::length(close.eye), 3, 1e-12);
    EXPECT_GT(close.near_m, 0);
    double x = 0, y = 0;
    EXPECT_FALSE(close.project(close.eye * 2, x, y)) << "a point behind the eye";
}

TEST(PictureCamera, OpenGlMatricesPutPointsWhereProjectSays) {
    const VECTOR3 points[] = {{3, 1, -2}, {-8, 4, 6}, {0.5, -7, 1}};
    const sim::CameraView views[] = {{35, 25, 0}, {-120, 60, 0}, {200, -10, 40}};
    for (const sim::CameraView& v : views) {
        const Camera cam = FrameCamera(v, 10, 800, 600);
        const picture::Matrix4 V = cam.view_matrix(), P = cam.projection_matrix();
        for (const VECTOR3& p : points) {
            double eye[4], clip[4];
            const double in[4] = {p.x, p.y, p.z, 1};
            for (int r = 0; r < 4; ++r) eye[r] = V[r] * in[0] + V[4 + r] * in[1] + V[8 + r] * in[2] + V[12 + r] * in[3];
            for (int r = 0; r < 4; ++r)
                clip[r] = P[r] * eye[0] + P[4 + r] * eye[1] + P[8 + r] * eye[2] + P[12 + r] * eye[3];
            const Pixel want = At(cam, p);
            EXPECT_NEAR((clip[0] / clip[3] + 1) * 0.5 * 800, want.x, 1e-6);
            EXPECT_NEAR((1 - clip[1] / clip[3]) * 0.5 * 600, want.y, 1e-6);
            const double depth = clip[2] / clip[3];
            EXPECT_GT(depth, -1);
            EXPECT_LT(depth, 1);
        }
    }
}

}  // namespace
