// Shift with the keypad turns the vessel by its reaction wheels.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "attitude/reaction_wheels.h"
#include "support/vessel_fixture.h"

namespace {

using namespace vantrel;

constexpr double kDeg = 0.017453292519943295;

class ReactionWheels : public vt::InProcessVesselTest {
protected:
    void SetUp() override {
        InProcessVesselTest::SetUp();
        rec = Create();
    }
    // One frame with exactly these keys held; returns the callback's result.
    int Frame(std::initializer_list<DWORD> held) {
        std::array<char, 256> keys{};
        for (DWORD k : held) keys[k] = char(0x80);
        return rec->clbk()->clbkConsumeDirectKey(keys.data());
    }
    sim::Vessel* rec = nullptr;
};

TEST_F(ReactionWheels, EachKeypadKeyDrivesItsAxis) {
    world().simstep = 0.5;  // inc = 1 deg/s
    const struct {
        DWORD key;
        VECTOR3 change;
    } cases[] = {
        {OAPI_KEY_NUMPAD2, {kDeg, 0, 0}}, {OAPI_KEY_NUMPAD8, {-kDeg, 0, 0}},
        {OAPI_KEY_NUMPAD1, {0, kDeg, 0}}, {OAPI_KEY_NUMPAD3, {0, -kDeg, 0}},
        {OAPI_KEY_NUMPAD6, {0, 0, kDeg}}, {OAPI_KEY_NUMPAD4, {0, 0, -kDeg}},
    };
    for (const auto& c : cases) {
        for (DWORD shift : {OAPI_KEY_LSHIFT, OAPI_KEY_RSHIFT}) {
            rec->angvel = {0.01, 0.02, 0.03};
            EXPECT_EQ(Frame({shift, c.key}), 0);
            EXPECT_DOUBLE_EQ(rec->angvel.x, 0.01 + c.change.x) << "key " << c.key;
            EXPECT_DOUBLE_EQ(rec->angvel.y, 0.02 + c.change.y) << "key " << c.key;
            EXPECT_DOUBLE_EQ(rec->angvel.z, 0.03 + c.change.z) << "key " << c.key;
        }
    }
}

TEST_F(ReactionWheels, RateStopsExactlyAtTenDegreesPerSecond) {
    world().simstep = 0.025;  // inc = 0.05 deg/s
    rec->angvel = {9.99 * kDeg, -9.99 * kDeg, 0};
    Frame({OAPI_KEY_LSHIFT, OAPI_KEY_NUMPAD2, OAPI_KEY_NUMPAD3});
    EXPECT_EQ(rec->angvel.x, 0.17453292519943295);
    EXPECT_EQ(rec->angvel.y, -0.17453292519943295);
    EXPECT_EQ(RW_MAX_RATE, 0.17453292519943295);
    EXPECT_EQ(RW_ANG_ACCEL, 0.03490658503988659);
}

TEST_F(ReactionWheels, RateBeyondTheLimitIsOnlyLowered) {
    world().simstep = 0.5;
    rec->angvel = {12 * kDeg, 0, 0};
    Frame({OAPI_KEY_LSHIFT, OAPI_KEY_NUMPAD2});
    EXPECT_EQ(rec->angvel.x, 12 * kDeg);
    Frame({OAPI_KEY_LSHIFT, OAPI_KEY_NUMPAD8});
    EXPECT_DOUBLE_EQ(rec->angvel.x, 11 * kDeg);
    // Lowered until it passes the negative limit, where it is clamped.
    rec->angvel.x = -9.5 * kDeg;
    Frame({OAPI_KEY_LSHIFT, OAPI_KEY_NUMPAD8});
    EXPECT_EQ(rec->angvel.x, -RW_MAX_RATE);
}

TEST_F(ReactionWheels, BothKeysOfAnAxisRiseThenFall) {
    world().simstep = 0.5;
    rec->angvel = {3 * kDeg, 0, 0};
    Frame({OAPI_KEY_LSHIFT, OAPI_KEY_NUMPAD2, OAPI_KEY_NUMPAD8});
    EXPECT_DOUBLE_EQ(rec->angvel.x, 3 * kDeg);
    // The rise is clamped first, so the fall starts from the limit.
    rec->angvel = {9.5 * kDeg, 0, 0};
    Frame({OAPI_KEY_LSHIFT, OAPI_KEY_NUMPAD2, OAPI_KEY_NUMPAD8});
    EXPECT_DOUBLE_EQ(rec->angvel.x, RW_MAX_RATE - kDeg);
}

TEST_F(ReactionWheels, WithoutShiftNothingIsWritten) {
    world().simstep = 0.5;
    rec->angvel = {0.1, 0.2, 0.3};
    log().enable();
    EXPECT_EQ(Frame({OAPI_KEY_NUMPAD2, OAPI_KEY_NUMPAD6}), 0);
    EXPECT_EQ(log().count("SetAngularVel"), 0u);
    EXPECT_EQ(rec->angvel.x, 0.1);
    EXPECT_EQ(rec->angvel.z, 0.3);
    // Shift alone writes the rates back unchanged.
    EXPECT_EQ(Frame({OAPI_KEY_RSHIFT}), 0);
    ASSERT_EQ(log().count("SetAngularVel"), 1u);
    EXPECT_EQ(log().of("SetAngularVel")[0].num, (std::vector<double>{0.1, 0.2, 0.3}));
}

TEST_F(ReactionWheels, ZeroStepChangesNothing) {
    world().simstep = 0.0;
    rec->angvel = {0.1, 0.2, 0.3};
    Frame({OAPI_KEY_LSHIFT, OAPI_KEY_NUMPAD2, OAPI_KEY_NUMPAD1, OAPI_KEY_NUMPAD4});
    EXPECT_EQ(rec->angvel.x, 0.1);
    EXPECT_EQ(rec->angvel.y, 0.2);
    EXPECT_EQ(rec->angvel.z, 0.3);
}

}  // namespace
