// The physical description the vessel gives the host: what the host holds
// afterwards, and how the vessel's mass and inertia answer its thrusters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/vessel_fixture.h"

namespace {

using vt::VesselTest;

// The aerodynamic values act only in an atmosphere, which the reference
// host does not model: what the vessel shows of them is what the host holds.
TEST_F(VesselTest, HostHoldsThePhysicalDescription) {
    const sim::Vessel* v = Create();
    const sim::ClassCaps& caps = v->caps;
    EXPECT_EQ(caps.size, 7.0);  // [m]
    EXPECT_EQ(v->empty_mass(), 3241.0);  // [kg]
    // Drag coefficients by the direction of motion, as the host orders them.
    const std::vector<double> cw(caps.cw, caps.cw + 4);
    EXPECT_EQ(cw, (std::vector<double>{0.3, 0.3, 0.6, 0.9})) << "forward, backward, lateral (x), vertical (y)";
    EXPECT_EQ(caps.wing_aspect, 0.1);
    EXPECT_EQ(caps.wing_effectiveness, 0.1);
    const VECTOR3 cs = caps.cross_sections, rd = caps.rot_drag, cam = caps.camera_offset;
    EXPECT_EQ((std::vector<double>{cs.x, cs.y, cs.z}), (std::vector<double>{950.0, 838.24, 1080.0}));  // [m^2]
    EXPECT_EQ((std::vector<double>{rd.x, rd.y, rd.z}), (std::vector<double>{0.1, 0.1, 0.1}));
    EXPECT_EQ(caps.trim_scale, 0.05);
    EXPECT_EQ((std::vector<double>{cam.x, cam.y, cam.z}), (std::vector<double>{0.0, 3.0, 4.0}));  // [m]
    EXPECT_TRUE(caps.transponder);
}

// The aerodynamic moment scales are given only to the realistic flight
// model, the pitch scale first; the simple one keeps the host's own.
class FlightModel : public VesselTest, public ::testing::WithParamInterface<int> {};

TEST_P(FlightModel, MomentScalesOnlyFromLevelOne) {
    const int level = GetParam();
    sim::Vessel* v = Construct("Probe", level);
    const vt::ScopedCallLog calls;
    v->clbk()->clbkSetClassCaps(nullptr);
    const double scale = level >= 1 ? 1e-4 : 0.0;  // 0: the host's default
    EXPECT_EQ(v->caps.pitch_moment_scale, scale);
    EXPECT_EQ(v->caps.bank_moment_scale, scale);
    std::vector<std::string> order;
    for (const sim::HostCall& c : calls->calls())
        if (c.op == "SetPitchMomentScale" || c.op == "SetBankMomentScale") order.push_back(c.op);
    const std::vector<std::string> both = {"SetPitchMomentScale", "SetBankMomentScale"};
    EXPECT_EQ(order, level >= 1 ? both : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Levels, FlightModel, ::testing::Values(0, 1, 2));

// One step of a rotation group from rest turns the vessel at torque over
// inertia, the inertia being the full vessel's mass times its principal
// moments (8, 8, 6) m^2: pitch and yaw about x and y, bank about z.
TEST_F(VesselTest, RotationGroupsTurnTheVesselAtTorqueOverInertia) {
    const double dt = 0.1;  // [s]
    const double mass = 3241.0 + 2760.0;  // at the frame's start, which the frame is flown with [kg]
    const struct {
        THGROUP_TYPE group;
        double VECTOR3::*axis;
        double torque;  // four thrusters of 500 N, 10 m or 6 m from the axis [N m]
        double pmi;  // [m^2]
    } cases[] = {
        {THGROUP_ATT_PITCHUP, &VECTOR3::x, 4 * 500 * 10, 8.0},
        {THGROUP_ATT_YAWLEFT, &VECTOR3::y, 4 * 500 * 6, 8.0},
        {THGROUP_ATT_BANKRIGHT, &VECTOR3::z, 4 * 500 * 6, 6.0},
    };
    for (const auto& c : cases) {
        sim::Vessel* v = Create("P" + std::to_string(c.group));
        v->set_group_level(c.group, 1.0);
        world().step(dt);
        const VECTOR3 w = v->angvel();  // [rad/s]
        world().fleet().destroy(v);
        VECTOR3 expected{0, 0, 0};
        expected.*c.axis = c.torque / (c.pmi * mass) * dt;
        EXPECT_NEAR(w.x, expected.x, 1e-15) << "group type " << c.group;
        EXPECT_NEAR(w.y, expected.y, 1e-15) << "group type " << c.group;
        EXPECT_NEAR(w.z, expected.z, 1e-15) << "group type " << c.group;
    }
}

TEST_F(VesselTest, OneMeshAtIndexZeroAlwaysVisible) {
    sim::Vessel* v = Create();
    ASSERT_EQ(v->meshes.size(), 1u);
    EXPECT_EQ(v->meshes[0].mesh, world().meshes().load_global("Vantrel4"));
    EXPECT_EQ(v->meshes[0].visibility, MESHVIS_ALWAYS);
}

TEST_F(VesselTest, MissingMeshIsPassedOnAndSetupContinues) {
    world().reset();  // no mesh registered, none on disk
    world().set_root("/nonexistent");
    sim::Vessel* v = Create();
    world().set_root(".");
    ASSERT_EQ(v->meshes.size(), 1u);
    EXPECT_EQ(v->meshes[0].mesh, nullptr);
    EXPECT_EQ(v->thrusters.size(), 24u);
}

}  // namespace
