// Pictures drawn through OpenGL and cairo: silhouettes where the poses put
// them, the sunlit side lit, the HUD's texts on their rows.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "no_pictures.h"
#include "picture/camera.h"
#include "picture/gl_render.h"
#include "picture/hud_font.h"
#include "picture/picture.h"
#include "picture/scene.h"
#include "sim/api/sketchpad.h"
#include "sim/world/animation.h"
#include "sim/world/mesh_store.h"
#include "support/vessel_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The sky: no channel above the sky's brightest.
bool IsBackground(std::uint32_t rgb) {
    const unsigned channel[3] = {(rgb >> 16) & 0xFFu, (rgb >> 8) & 0xFFu, rgb & 0xFFu};
    for (int i = 0; i < 3; ++i)
        if (channel[i] > unsigned(std::max(picture::kSkyTop[i], picture::kSkyBottom[i]) * 255 + 1.5)) return false;
    return true;
}
int Red(std::uint32_t rgb) { return int(rgb >> 16 & 0xFF); }
int Green(std::uint32_t rgb) { return int(rgb >> 8 & 0xFF); }
int Blue(std::uint32_t rgb) { return int(rgb & 0xFF); }

// The picture's pixel under a point of the vessel [m, vessel frame].
std::uint32_t Under(const picture::Picture& p, const picture::Camera& cam, const VECTOR3& point) {
    double x = 0, y = 0;
    EXPECT_TRUE(cam.project(point, x, y));
    EXPECT_TRUE(x >= 0 && x < p.width && y >= 0 && y < p.height) << "(" << x << ", " << y << ") off the picture";
    return p.at(std::clamp(int(x), 0, p.width - 1), std::clamp(int(y), 0, p.height - 1));
}

picture::Picture Draw(sim::Vessel& v, const sim::CameraView& view, int w, int h,
                      const picture::HudPainter& hud = nullptr) {
    picture::Picture p;
    std::string error;
    EXPECT_TRUE(picture::DrawPicture(v, view, w, h, hud, p, error)) << error;
    return p;
}

// A vessel record of the host's own, without a module: a square plate of
// 2 m at x 2..4 in the x-y plane, and an animation that turns it a quarter
// revolution about +z through the origin.
class PlatePicture : public ::testing::Test {
protected:
    PlatePicture() { v.state = &row; }
    void SetUp() override {
        if (!picture::Built()) GTEST_SKIP() << pictest::kNoPictures;
        sim::World::get().reset();
        sim::Mesh mesh;
        mesh.name = "plate";
        sim::MeshGroup plate;
        plate.vertices = {{2, -1, 0}, {4, -1, 0}, {4, 1, 0}, {2, 1, 0}};
        // The two halves wound opposite ways: the light must not depend on it.
        plate.triangles = {{0, 1, 2}, {0, 3, 2}};
        mesh.groups = {plate};
        v.meshes = {{sim::World::get().meshes().add(std::move(mesh)), {0, 0, 0}}};
        v.animations.push_back({0.0, 0.0});
        v.components.push_back(
            std::make_unique<sim::AnimationComponent>(sim::AnimationComponent{0, 0, 1, &turn, nullptr}));
    }
    void TearDown() override { sim::World::get().reset(); }

    UINT groups[1] = {0};
    MGROUP_ROTATE turn{0, groups, 1, {0, 0, 0}, {0, 0, 1}, float(kPi / 2)};
    sim::StepState row;  // the record is in no fleet: its motion is kept here
    sim::Vessel v;
};

TEST_F(PlatePicture, ThePlatesSilhouetteStandsWhereItsPosePutsIt) {
    const sim::CameraView ahead{0, 0, 20, false};
    const picture::Camera cam = picture::FrameCamera(ahead, 1, 320, 240);  // the distance is given: framing aside
    const VECTOR3 right{3, 0, 0}, top{0, 3, 0}, bottom{0, -3, 0};
    const struct {
        double state;
        VECTOR3 at;
    } cases[] = {{0, right}, {1, top}, {0.5, VECTOR3{std::sqrt(4.5), std::sqrt(4.5), 0}}};
    for (const auto& c : cases) {
        v.animations[0].state = c.state;
        const picture::Picture p = Draw(v, ahead, 320, 240);
        EXPECT_FALSE(IsBackground(Under(p, cam, c.at))) << "state " << c.state;
        for (const VECTOR3& empty : {right, top, bottom}) {
            if (sim::length(empty - c.at) < 1) continue;
            EXPECT_TRUE(IsBackground(Under(p, cam, empty))) << "state " << c.state;
        }
        // Seen from ahead, the vessel's right side is on the picture's left.
        EXPECT_TRUE(IsBackground(Under(p, cam, {-3, 0, 0})));
    }
}

TEST_F(PlatePicture, TheSideFacingTheSunIsLitWhicheverWayItsTrianglesWind) {
    v.set_pos({0, 0, -1.5e11});  // the sun ahead of the vessel (+z)
    auto brightness = [&](double azimuth, const VECTOR3& point) {
        const sim::CameraView view{azimuth, 0, 20, false};
        const std::uint32_t rgb = Under(Draw(v, view, 320, 240), picture::FrameCamera(view, 1, 320, 240), point);
        return Red(rgb) + Green(rgb) + Blue(rgb);
    };
    // Points in each of the two triangles.
    const VECTOR3 lower{3.5, -0.5, 0}, upper{2.5, 0.5, 0};
    const int sunny_lower = brightness(0, lower), sunny_upper = brightness(0, upper);
    const int shaded_lower = brightness(180, lower), shaded_upper = brightness(180, upper);
    EXPECT_NEAR(sunny_lower, sunny_upper, 3);
    EXPECT_NEAR(shaded_lower, shaded_upper, 3);
    EXPECT_GT(sunny_lower, 2 * shaded_lower) << "sunlit " << sunny_lower << ", in shade " << shaded_lower;
    EXPECT_GT(shaded_lower, 0) << "the shaded side still shows";
}

// The real vessel's stand-in mesh from the build's data tree.
class VesselPicture : public vt::VesselTest {
protected:
    void SetUp() override {
        if (!picture::Built()) GTEST_SKIP() << pictest::kNoPictures;
        sim::World::get().reset();
        sim::World::get().set_root(VANTREL_ROOT_DIR);
        probe = Create();
        ASSERT_NE(probe, nullptr);
        ASSERT_FALSE(probe->meshes.empty());
        ASSERT_NE(sim::MeshStore::of(probe->meshes[0].mesh), nullptr) << "the stand-in mesh did not load";
    }
    sim::Vessel* probe = nullptr;
};

// Blue, and brighter than the sky behind.
bool IsCell(std::uint32_t rgb) {
    return !IsBackground(rgb) && Blue(rgb) > Red(rgb) + 15 && Blue(rgb) > Green(rgb) + 10;
}

TEST_F(VesselPicture, TurningTheArraysMovesTheirCellsWhereTheTransformSendsThem) {
    // Every mechanism as the mesh shows it (wings deployed), then the array
    // drive (animation 4) at its stored half turn and a quarter revolution on.
    for (sim::Animation& a : probe->animations) a.state = a.initial_state;
    constexpr UINT kCells = 215;  // segment 4 of the +x wing
    const sim::Mesh& mesh = *sim::MeshStore::of(probe->meshes[0].mesh);
    VECTOR3 lo = mesh.groups[kCells].vertices[0], hi = lo;
    for (const VECTOR3& p : mesh.groups[kCells].vertices) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Points on the cells near their top and bottom edges, far from the
    // drive's axis (x, through z = 2.975), so that the turn moves them most.
    const double mid_z = (lo.z + hi.z) / 2;
    const VECTOR3 samples[] = {{lo.x + 0.3 * (hi.x - lo.x), lo.y + 0.05 * (hi.y - lo.y), mid_z},
                               {lo.x + 0.7 * (hi.x - lo.x), lo.y + 0.95 * (hi.y - lo.y), mid_z}};
    // From ahead the cells face the camera as stored and are edge-on once
    // turned; from above, the other way about.
    const sim::CameraView ahead{0, 0, 40, false}, above{0, 90, 40, false};
    const int w = 640, h = 480;
    const picture::Camera from_ahead = picture::FrameCamera(ahead, 1, w, h);
    const picture::Camera from_above = picture::FrameCamera(above, 1, w, h);

    probe->animations[4].state = 0.5;
    const sim::Affine stored = sim::GroupPose(*probe, 0, kCells);
    const picture::Picture stored_ahead = Draw(*probe, ahead, w, h), stored_above = Draw(*probe, above, w, h);
    probe->animations[4].state = 0.75;
    const sim::Affine turned = sim::GroupPose(*probe, 0, kCells);
    const picture::Picture turned_ahead = Draw(*probe, ahead, w, h), turned_above = Draw(*probe, above, w, h);
    for (const VECTOR3& s : samples) {
        ASSERT_GT(sim::length(turned * s - stored * s), 2) << "the drive moves the cells";
        EXPECT_TRUE(IsCell(Under(stored_ahead, from_ahead, stored * s)));
        EXPECT_FALSE(IsCell(Under(turned_ahead, from_ahead, stored * s))) << "the cells have left";
        EXPECT_TRUE(IsCell(Under(turned_above, from_above, turned * s)));
        EXPECT_FALSE(IsCell(Under(stored_above, from_above, turned * s))) << "no cells there before the turn";
    }
}

TEST_F(VesselPicture, TheHudsTextsStandOnTheirRowsInTheirColours) {
    // The placeholder mesh's empty groups: nothing but the HUD on black space.
    vt::ResetWorldWithPlaceholderMesh();
    sim::Vessel* v = Create();
    ASSERT_NE(v, nullptr);
    for (const auto& size : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        const int w = size.first, h = size.second;
        sim::RecordingSketchpad drawn;
        sim::DrawVesselHud(*v, w, h, drawn);
        const picture::Picture p = Draw(*v, {}, w, h, [&](oapi::Sketchpad& skp) { sim::DrawVesselHud(*v, w, h, skp); });
        const int line = int(std::ceil(picture::HudFontPixels(h) * 1.25));
        std::vector<bool> on_a_row(std::size_t(h), false);
        int texts = 0;
        for (const sim::SketchCall& call : drawn.calls) {
            if (call.kind != sim::SketchCall::Text) continue;
            ++texts;
            const std::uint32_t colour = (call.color & 0xFF) << 16 | (call.color & 0xFF00) | (call.color >> 16 & 0xFF);
            int first = -1, last = -1, in_colour = 0;
            for (int y = std::max(0, call.y - line); y < std::min(h, call.y + 2 * line); ++y)
                for (int x = call.x; x < w; ++x)
                    if (p.at(x, y) == colour) {
                        if (first < 0) first = y;
                        last = y;
                        ++in_colour;
                    }
            EXPECT_GT(in_colour, 20) << call.text << " at " << w << " x " << h;
            EXPECT_GE(first, call.y) << call.text;
            EXPECT_LT(last, call.y + line) << call.text;
            for (int y = call.y; y < std::min(h, call.y + line); ++y) on_a_row[std::size_t(y)] = true;
        }
        EXPECT_GE(texts, 2);
        int stray = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!on_a_row[std::size_t(y)] && !IsBackground(p.at(x, y))) ++stray;
        EXPECT_EQ(stray, 0) << "pixels drawn off the HUD's rows at " << w << " x " << h;
    }
}

}  // namespace
