// The physical description the vessel gives the host.
#include <gtest/gtest.h>

#include <vector>

#include "support/vessel_fixture.h"

namespace {

using vt::VesselTest;

struct ExpectedCall {
    const char* op;
    std::vector<double> num;
};

// The setup calls before the propulsion, in order, at flight-model level 1.
const std::vector<ExpectedCall> kRealisticSetup = {
    {"SetSize", {7.0}},
    {"SetEmptyMass", {3241.0}},
    {"SetCW", {0.3, 0.3, 0.6, 0.9}},
    {"SetWingAspect", {0.1}},
    {"SetWingEffectiveness", {0.1}},
    {"SetCrossSections", {950.0, 838.24, 1080.0}},
    {"SetRotDrag", {0.1, 0.1, 0.1}},
    {"GetFlightModel", {}},
    {"SetPitchMomentScale", {0.0001}},
    {"SetBankMomentScale", {0.0001}},
    {"SetPMI", {8.0, 8.0, 6.0}},
    {"SetTrimScale", {0.05}},
    {"SetCameraOffset", {0.0, 3.0, 4.0}},
    {"EnableTransponder", {1.0}},
    {"oapiLoadMeshGlobal", {}},
    {"AddMesh", {}},
    {"SetMeshVisibilityMode", {0.0, 3.0}},
};

std::vector<sim::HostCall> SetupCalls(const sim::CallLog& log) {
    std::vector<sim::HostCall> out;
    for (const sim::HostCall& c : log.calls()) {
        if (c.op == "CreatePropellantResource") break;
        out.push_back(c);
    }
    return out;
}

class ClassCaps : public VesselTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClassCaps, SetupCallsInOrderWithTheirValues) {
    const int level = GetParam();
    std::vector<ExpectedCall> expected = kRealisticSetup;
    if (level < 1)
        expected.erase(expected.begin() + 8, expected.begin() + 10);  // no moment scales in the simple model
    sim::Vessel* v = Construct("Probe", level);
    log().enable();
    v->clbk()->clbkSetClassCaps(nullptr);
    const std::vector<sim::HostCall> calls = SetupCalls(log());
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].op, expected[i].op) << "call " << i;
        EXPECT_EQ(calls[i].num, expected[i].num) << expected[i].op;
    }
    const sim::HostCall& load = calls[calls.size() - 3];
    const sim::HostCall& add = calls[calls.size() - 2];
    EXPECT_EQ(load.text, "Vantrel4");
    EXPECT_EQ(add.handles[0], load.result);  // the loaded mesh, no displacement
    EXPECT_EQ(add.handles[1], nullptr);
}

INSTANTIATE_TEST_SUITE_P(FlightModels, ClassCaps, ::testing::Values(0, 1, 2));

TEST_F(VesselTest, OneMeshAtIndexZeroAlwaysVisible) {
    sim::Vessel* v = Create();
    ASSERT_EQ(v->meshes.size(), 1u);
    EXPECT_EQ(v->meshes[0].mesh, world().meshes().load_global("Vantrel4"));
    EXPECT_EQ(v->meshes[0].visibility, MESHVIS_ALWAYS);
    EXPECT_EQ(v->caps.cw[3], 0.9);  // the vertical drag coefficient
    EXPECT_EQ(v->empty_mass(), 3241.0);
    EXPECT_TRUE(v->caps.transponder);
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
