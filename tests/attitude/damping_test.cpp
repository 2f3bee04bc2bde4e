// Shift with keypad 5 damps the vessel's rotation until it is at rest.
#include <gtest/gtest.h>

#include "attitude/reaction_wheels.h"
#include "support/vessel_fixture.h"

namespace {

using namespace vantrel;

class Damping : public vt::InProcessVesselTest {
protected:
    void SetUp() override {
        InProcessVesselTest::SetUp();
        rec = Create();
        Of(rec).killrot_active = 1;
    }
    void PreStep() { rec->clbk()->clbkPreStep(0, world().simstep, 0); }
    sim::Vessel* rec = nullptr;
};

TEST_F(Damping, EachComponentMovesTowardZeroAndSnapsBelowOneStep) {
    world().simstep = 0.05 / RW_ANG_ACCEL;  // inc = 0.05 rad/s
    rec->angvel = {0.1, -0.2, 0};
    PreStep();
    EXPECT_DOUBLE_EQ(rec->angvel.x, 0.05);
    EXPECT_DOUBLE_EQ(rec->angvel.y, -0.15);
    EXPECT_EQ(rec->angvel.z, 0.0);
    EXPECT_EQ(Of(rec).killrot_active, 1);
    rec->angvel = {0.03, -0.049, 0.2};
    PreStep();
    EXPECT_EQ(rec->angvel.x, 0.0);
    EXPECT_EQ(rec->angvel.y, 0.0);
    EXPECT_DOUBLE_EQ(rec->angvel.z, 0.15);
    EXPECT_EQ(Of(rec).killrot_active, 1);
}

TEST_F(Damping, TenDegreesPerSecondStopsAfterFiveSecondsAndSwitchesOff) {
    world().simstep = 0.1;
    rec->angvel = {0, RW_MAX_RATE, 0};
    int steps = 0;
    while (Of(rec).killrot_active == 1 && steps < 100) {
        PreStep();
        ++steps;
        EXPECT_GE(rec->angvel.y, 0.0) << "never overshoots";
    }
    EXPECT_NEAR(steps * 0.1, 5.0, 0.1 + 1e-9);
    EXPECT_EQ(rec->angvel.y, 0.0);
    // Off: the next pre-step leaves the vessel alone.
    rec->angvel = {0.1, 0, 0};
    log().enable();
    PreStep();
    EXPECT_TRUE(log().calls().empty());
    EXPECT_EQ(rec->angvel.x, 0.1);
}

TEST_F(Damping, AtRestTheFirstStepWritesZeroAndSwitchesOff) {
    world().simstep = 0.1;
    log().enable();
    PreStep();
    ASSERT_EQ(log().count("SetAngularVel"), 1u);
    EXPECT_EQ(log().of("SetAngularVel")[0].num, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(Of(rec).killrot_active, 0);
}

TEST_F(Damping, ZeroStepDampsNothing) {
    world().simstep = 0.0;
    rec->angvel = {0.1, 0, -0.1};
    Of(rec).DampRotation();
    EXPECT_EQ(rec->angvel.x, 0.1);
    EXPECT_EQ(rec->angvel.z, -0.1);
    EXPECT_EQ(Of(rec).killrot_active, 1);
    rec->angvel = {0, 0, 0};
    Of(rec).DampRotation();
    EXPECT_EQ(Of(rec).killrot_active, 0);
}

}  // namespace
