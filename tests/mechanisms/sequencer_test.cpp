// Moving the deployable mechanisms in the post-step.
#include <gtest/gtest.h>

#include "mechanisms/sequencer.h"
#include "module/codes.h"
#include "support/vessel_fixture.h"

namespace {

using vt::VesselTest;

TEST(StepMechanism, OneStepFromEachStatusAndPosition) {
    const struct {
        int status;
        double pos, simdt;
        int want_status;
        double want_pos;
        bool moving;
    } cases[] = {
        {MECH_RETRACTED, 0.3, 1, MECH_RETRACTED, 0.3, false},  // at rest whatever its position
        {MECH_DEPLOYED, 0.0, 1, MECH_DEPLOYED, 0.0, false},
        {-4, 0.5, 1, -4, 0.5, false},  // below the code set: never moved
        {MECH_DEPLOYING, 0.0, 1, MECH_DEPLOYING, 0.05, true},
        {MECH_DEPLOYING, 0.99, 0.05, MECH_DEPLOYING, 0.9925, true},
        {MECH_DEPLOYING, 0.99, 1, MECH_DEPLOYING, 1.0, true},  // clamped at the end of travel
        {MECH_DEPLOYING, 1.0, 1, MECH_DEPLOYED, 1.0, true},  // the next step ends the travel
        {MECH_DEPLOYING, 1.7, 1, MECH_DEPLOYED, 1.7, true},  // beyond the end: not clamped
        {MECH_DEPLOYING, -0.5, 1, MECH_DEPLOYING, -0.45, true},  // below the start: rises one step
        {7, 0.2, 1, 7, 0.25, true},  // above the code set: deploys
        {7, 1.0, 1, MECH_DEPLOYED, 1.0, true},
        {MECH_RETRACTING, 0.5, 1, MECH_RETRACTING, 0.45, true},
        {MECH_RETRACTING, 0.01, 1, MECH_RETRACTING, 0.0, true},  // clamped at 0
        {MECH_RETRACTING, 0.0, 1, MECH_RETRACTED, 0.0, true},  // the next step ends the travel
        {MECH_RETRACTING, -0.2, 1, MECH_RETRACTED, -0.2, true},
        {MECH_RETRACTING, 1.5, 1, MECH_RETRACTING, 1.45, true},  // beyond the end: comes down step by step
        {MECH_DEPLOYING, 0.4, 0, MECH_DEPLOYING, 0.4, true},  // a zero step moves nothing
        {MECH_DEPLOYING, 1.0, 0, MECH_DEPLOYED, 1.0, true},  // but still ends the travel
        {MECH_RETRACTING, 0.0, 0, MECH_RETRACTED, 0.0, true},
    };
    for (const auto& c : cases) {
        int status = c.status;
        double pos = c.pos;
        EXPECT_EQ(vantrel::StepMechanism(status, pos, c.simdt), c.moving)
            << "status " << c.status << " pos " << c.pos << " dt " << c.simdt;
        EXPECT_EQ(status, c.want_status) << "status " << c.status << " pos " << c.pos << " dt " << c.simdt;
        EXPECT_DOUBLE_EQ(pos, c.want_pos) << "status " << c.status << " pos " << c.pos << " dt " << c.simdt;
    }
}

class Sequencer : public VesselTest {
protected:
    void SetUp() override {
        VesselTest::SetUp();
        rec = Create();
    }
    Vantrel& vessel() { return Of(rec); }
    void PostStep(double simdt) { rec->clbk()->clbkPostStep(100.0, simdt, 60000.0); }
    double State(UINT anim) const { return rec->animations[anim].state; }
    sim::Vessel* rec = nullptr;
};

TEST_F(Sequencer, FullDeploymentEndsOnTheStepAfterReachingOne) {
    Vantrel& v = vessel();
    v.magnet_status = MECH_DEPLOYING;
    for (int n = 1; n <= 19; ++n) {
        PostStep(1.0);
        EXPECT_NEAR(v.magnet_pos, 0.05 * n, 1e-12);
        EXPECT_EQ(v.magnet_status, MECH_DEPLOYING);
    }
    PostStep(1.0);
    EXPECT_EQ(v.magnet_pos, 1.0) << "the 20th step lands exactly on 1";
    EXPECT_EQ(v.magnet_status, MECH_DEPLOYING);
    const vt::ScopedCallLog calls;
    PostStep(1.0);
    EXPECT_EQ(v.magnet_status, MECH_DEPLOYED);
    const auto set = calls->of("SetAnimation");
    ASSERT_EQ(set.size(), 1u) << "the step that ends the travel sets the animation once more";
    EXPECT_EQ(UINT(set[0].num[0]), v.anim_magnet);
    EXPECT_EQ(set[0].num[1], 1.0);
    EXPECT_EQ(State(v.anim_magnet), 1.0);
}

TEST_F(Sequencer, ReversalInMidTravelGoesBackFromWhereItIs) {
    Vantrel& v = vessel();
    v.vhf_status = MECH_DEPLOYING;
    for (int n = 0; n < 8; ++n) PostStep(1.0);
    EXPECT_NEAR(v.vhf_pos, 0.4, 1e-12);
    v.vhf_status = MECH_RETRACTING;  // the key reverses it
    PostStep(1.0);
    EXPECT_NEAR(v.vhf_pos, 0.35, 1e-12);
    int steps = 1;
    while (v.vhf_status == MECH_RETRACTING && steps < 30) {
        PostStep(1.0);
        ++steps;
    }
    EXPECT_EQ(v.vhf_status, MECH_RETRACTED);
    EXPECT_LE(steps, 10) << "back over the 0.4 it had travelled";
    EXPECT_EQ(v.vhf_pos, 0.0);
    EXPECT_EQ(State(v.anim_vhf), 0.0);
}

// A new vessel's HF stands deployed at position 0: the first press retracts it
// at once, the second deploys it over twenty seconds.
TEST_F(Sequencer, DefaultVesselPressSequence) {
    Vantrel& v = vessel();
    ASSERT_EQ(v.hf_status, MECH_DEPLOYED);
    ASSERT_EQ(v.hf_pos, 0.0);
    v.hf_status = MECH_RETRACTING;
    {
        const vt::ScopedCallLog calls;
        PostStep(0.02);
        EXPECT_EQ(calls->count("SetAnimation"), 1u);
    }
    EXPECT_EQ(v.hf_status, MECH_RETRACTED);
    EXPECT_EQ(v.hf_pos, 0.0);
    EXPECT_EQ(State(v.anim_hf), 0.0);
    v.hf_status = MECH_DEPLOYING;
    for (int n = 0; n < 20; ++n) PostStep(1.0);
    EXPECT_EQ(v.hf_pos, 1.0);
    PostStep(1.0);
    EXPECT_EQ(v.hf_status, MECH_DEPLOYED);
}

TEST_F(Sequencer, MechanismsMoveTogetherInTheirOrder) {
    Vantrel& v = vessel();
    v.panelext_status = MECH_DEPLOYING;
    v.hf_status = MECH_RETRACTING;
    v.hf_pos = 0.5;
    v.vhf_status = MECH_DEPLOYING;
    v.magnet_status = MECH_DEPLOYING;
    v.panel1_status = MECH_DEPLOYING;  // not sequenced
    v.panelend_status = MECH_RETRACTING;  // not sequenced
    v.panelend_pos = 0.5;
    const vt::ScopedCallLog calls;
    PostStep(0.5);
    const auto set = calls->of("SetAnimation");
    ASSERT_EQ(set.size(), 4u);
    const UINT order[] = {v.anim_magnet, v.anim_vhf, v.anim_hf, v.anim_panelext};
    const double pos[] = {0.025, 0.025, 0.475, 0.025};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(UINT(set[i].num[0]), order[i]);
        EXPECT_DOUBLE_EQ(set[i].num[1], pos[i]);
    }
    EXPECT_EQ(v.panel1_pos, 0.0);
    EXPECT_EQ(v.panel1_status, MECH_DEPLOYING);
    EXPECT_EQ(v.panelend_pos, 0.5);
    EXPECT_EQ(v.panelend_status, MECH_RETRACTING);
    EXPECT_EQ(v.solar_status, SOLAR_INITIAL);
}

TEST_F(Sequencer, PostStepAtRestCallsNoHostOperation) {
    Vantrel& v = vessel();
    v.magnet_status = MECH_DEPLOYED;
    v.hf_status = MECH_RETRACTED;
    v.solar_status = SOLAR_STOWED;
    const vt::ScopedCallLog calls;
    PostStep(0.25);
    EXPECT_TRUE(calls->calls().empty());
    EXPECT_EQ(v.last_simdt, 0.25);
    EXPECT_EQ(v.track_mode, TRACK_OFF);
    EXPECT_EQ(v.track_pos, 0.25);
}

// The step in which the extension ends makes the arrays ready and already
// tracks, with the previous step's length; a vessel that starts deployed does not.
TEST_F(Sequencer, CompletedExtensionStartsTrackingInThatStep) {
    Vantrel& v = vessel();
    rec->set_pos({1.0, 0.0, -1.0});  // the sun ahead and to the left: a target of 0.625 revolution
    PostStep(1.0);
    EXPECT_EQ(v.solar_status, SOLAR_INITIAL) << "deployed from the start: not ready";
    v.panelext_status = MECH_DEPLOYING;
    v.panelext_pos = 0.98;
    PostStep(0.5);
    EXPECT_EQ(v.panelext_pos, 1.0);
    EXPECT_EQ(v.solar_status, SOLAR_INITIAL);
    EXPECT_EQ(v.track_mode, TRACK_OFF);
    {
        const vt::ScopedCallLog calls;
        PostStep(0.1);
        const auto set = calls->of("SetAnimation");
        ASSERT_EQ(set.size(), 2u);
        EXPECT_EQ(UINT(set[0].num[0]), v.anim_panelext);
        EXPECT_EQ(UINT(set[1].num[0]), v.anim_track);
    }
    EXPECT_EQ(v.panelext_status, MECH_DEPLOYED);
    EXPECT_EQ(v.solar_status, SOLAR_READY);
    EXPECT_EQ(v.track_mode, TRACK_SUN);
    EXPECT_DOUBLE_EQ(v.track_pos, 0.25 + 0.5 * 0.04) << "moved by the previous step's length";
    EXPECT_EQ(v.last_simdt, 0.1);
    // Retracting afterwards leaves the arrays ready: tracking goes on.
    v.panelext_status = MECH_RETRACTING;
    PostStep(0.1);
    EXPECT_EQ(v.solar_status, SOLAR_READY);
    EXPECT_DOUBLE_EQ(v.track_pos, 0.25 + 0.5 * 0.04 + 0.1 * 0.04);
}

}  // namespace
