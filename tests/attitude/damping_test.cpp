// Shift with keypad 5 damps the vessel's rotation until it is at rest.
#include <gtest/gtest.h>

#include <vector>

#include "module/angles.h"
#include "support/vessel_fixture.h"

namespace {

constexpr double kDeg = vantrel::kRadPerDeg;

class Damping : public vt::InProcessVesselTest {
protected:
    void SetUp() override {
        InProcessVesselTest::SetUp();
        rec = Create();
        Of(rec).killrot_active = 1;
    }
    void PreStep() { rec->clbk()->clbkPreStep(0, world().clock().simstep, 0); }
    sim::Vessel* rec = nullptr;
};

// One damping step at 2 deg/s^2: each component moves toward zero on its
// own, one closer to zero than a step becomes exactly zero, and damping ends
// with the step that leaves all three at zero.
TEST_F(Damping, EachComponentMovesTowardZeroAndSnapsBelowOneStep) {
    const struct {
        double dt;  // [s]
        VECTOR3 from_deg, to_deg;  // [deg/s]
        bool still_on;
    } cases[] = {
        {0.5, {5, -10, 0}, {4, -9, 0}, true},  // a step of 1 deg/s
        {0.5, {0.5, -0.99, 3}, {0, 0, 2}, true},
        {0.5, {0.5, 0, -1.5}, {0, 0, -0.5}, true},
        {0.5, {1, -1, 0.25}, {0, 0, 0}, false},  // exactly one step: zero, and at rest
        {2.5, {5, -4, 6}, {0, 0, 1}, true},
        {0.0, {0.1, 0, -0.1}, {0.1, 0, -0.1}, true},  // a zero step damps nothing
        {0.0, {0, 0, 0}, {0, 0, 0}, false},  // but ends damping at rest
    };
    for (const auto& c : cases) {
        world().clock().simstep = c.dt;
        rec->angvel() = c.from_deg * kDeg;
        Of(rec).killrot_active = 1;
        PreStep();
        EXPECT_NEAR(rec->angvel().x, c.to_deg.x * kDeg, 1e-15) << c.from_deg.x << " dt " << c.dt;
        EXPECT_NEAR(rec->angvel().y, c.to_deg.y * kDeg, 1e-15) << c.from_deg.y << " dt " << c.dt;
        EXPECT_NEAR(rec->angvel().z, c.to_deg.z * kDeg, 1e-15) << c.from_deg.z << " dt " << c.dt;
        EXPECT_EQ(Of(rec).killrot_active, c.still_on ? 1 : 0) << c.from_deg.x << " dt " << c.dt;
    }
}

TEST_F(Damping, TenDegreesPerSecondStopsAfterFiveSecondsAndSwitchesOff) {
    world().clock().simstep = 0.1;
    rec->angvel() = {0, 10 * kDeg, 0};
    int steps = 0;
    while (Of(rec).killrot_active == 1 && steps < 100) {
        PreStep();
        ++steps;
        EXPECT_GE(rec->angvel().y, 0.0) << "never overshoots";
    }
    EXPECT_NEAR(steps * 0.1, 5.0, 0.1 + 1e-9);
    EXPECT_EQ(rec->angvel().y, 0.0);
    // Off: the next pre-step leaves the vessel alone.
    rec->angvel() = {0.1, 0, 0};
    const vt::ScopedCallLog calls;
    PreStep();
    EXPECT_TRUE(calls->calls().empty());
    EXPECT_EQ(rec->angvel().x, 0.1);
}

TEST_F(Damping, AtRestTheFirstStepWritesZeroAndSwitchesOff) {
    world().clock().simstep = 0.1;
    const vt::ScopedCallLog calls;
    PreStep();
    ASSERT_EQ(calls->count("SetAngularVel"), 1u);
    EXPECT_EQ(calls->of("SetAngularVel")[0].num, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(Of(rec).killrot_active, 0);
}

}  // namespace
