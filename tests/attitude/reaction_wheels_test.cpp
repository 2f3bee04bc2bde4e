// Shift with the keypad turns the vessel by its reaction wheels.
#include <gtest/gtest.h>

#include <vector>

#include "module/angles.h"
#include "support/vessel_fixture.h"

namespace {

// Sends held keypad keys to the vessel and checks how its angular velocity changes about each
// axis. The tests set the clock's simstep, write the starting rates straight into the vessel, call
// DirectKeys and read the rates back. The change is the step length times 2 deg/s per second, so
// simstep has to be set before the keys are sent. Steps and limits are given in degrees and turned
// by kDeg into radians, the unit of the stored rates.
constexpr double kDeg = vantrel::kRadPerDeg;

class ReactionWheels : public vt::InProcessVesselTest {
protected:
    void SetUp() override {
        InProcessVesselTest::SetUp();
        rec = Create();
    }
    sim::Vessel* rec = nullptr;
};

TEST_F(ReactionWheels, EachKeypadKeyDrivesItsAxis) {
    world().clock().simstep = 0.5;  // inc = 1 deg/s
    const struct {
        DWORD key;
        VECTOR3 change;
    } cases[] = {
        {OAPI_KEY_NUMPAD2, {kDeg, 0, 0}},  {OAPI_KEY_NUMPAD8, {-kDeg, 0, 0}}, {OAPI_KEY_NUMPAD1, {0, kDeg, 0}},
        {OAPI_KEY_NUMPAD3, {0, -kDeg, 0}}, {OAPI_KEY_NUMPAD6, {0, 0, kDeg}},  {OAPI_KEY_NUMPAD4, {0, 0, -kDeg}},
    };
    for (const auto& c : cases) {
        for (DWORD shift : {OAPI_KEY_LSHIFT, OAPI_KEY_RSHIFT}) {
            // The rates are written afresh for each press, since a press adds to what the last one
            // left. Three different values expose a key that moves the wrong axis.
            rec->angvel() = {0.01, 0.02, 0.03};
            EXPECT_EQ(vt::DirectKeys(rec, {shift, c.key}), 0);
            EXPECT_DOUBLE_EQ(rec->angvel().x, 0.01 + c.change.x) << "key " << c.key;
            EXPECT_DOUBLE_EQ(rec->angvel().y, 0.02 + c.change.y) << "key " << c.key;
            EXPECT_DOUBLE_EQ(rec->angvel().z, 0.03 + c.change.z) << "key " << c.key;
        }
    }
}

// The limit of 10 deg/s (0.17453292519943295 rad/s), from both sides, and
// both keys of an axis held at once: the rise first, then the fall.
TEST_F(ReactionWheels, RatesStopAtTheLimitAndKeysOfOneAxisRiseThenFall) {
    // A step of 0.025 s changes a rate by 0.05 deg/s, so 9.99 would reach 10.04 and stops at 10. A
    // rise leaves a rate already past the limit alone and does not pull it back to 10, while a
    // fall still takes 12 to 11. With both keys held at 9.5, the rise stops at 10 and the fall
    // gives 9; falling first would end at 9.5.
    const struct {
        const char* what;
        double dt;  // [s]
        VECTOR3 from_deg, to_deg;  // [deg/s]
        std::vector<DWORD> keys;  // held with Shift
    } cases[] = {
        {"up to exactly the limit", 0.025, {9.99, -9.99, 0}, {10, -10, 0}, {OAPI_KEY_NUMPAD2, OAPI_KEY_NUMPAD3}},
        {"beyond it: not raised", 0.5, {12, 0, 0}, {12, 0, 0}, {OAPI_KEY_NUMPAD2}},
        {"beyond it: lowered", 0.5, {12, 0, 0}, {11, 0, 0}, {OAPI_KEY_NUMPAD8}},
        {"down to exactly the negative limit", 0.5, {-9.5, 0, 0}, {-10, 0, 0}, {OAPI_KEY_NUMPAD8}},
        {"at or past the negative limit: not lowered",
         0.5,
         {-10, 0, -20},
         {-10, 0, -20},
         {OAPI_KEY_NUMPAD8, OAPI_KEY_NUMPAD4}},
        {"both keys: back where it began", 0.5, {3, 0, 0}, {3, 0, 0}, {OAPI_KEY_NUMPAD2, OAPI_KEY_NUMPAD8}},
        {"both keys: the rise clamped first", 0.5, {9.5, 0, 0}, {9, 0, 0}, {OAPI_KEY_NUMPAD2, OAPI_KEY_NUMPAD8}},
        {"a zero step", 0.0, {5, 6, 7}, {5, 6, 7}, {OAPI_KEY_NUMPAD2, OAPI_KEY_NUMPAD1, OAPI_KEY_NUMPAD4}},
    };
    for (const auto& c : cases) {
        world().clock().simstep = c.dt;
        rec->angvel() = c.from_deg * kDeg;
        std::vector<DWORD> held = c.keys;
        held.push_back(OAPI_KEY_LSHIFT);
        vt::DirectKeys(rec, held);
        EXPECT_DOUBLE_EQ(rec->angvel().x, c.to_deg.x * kDeg) << c.what;
        EXPECT_DOUBLE_EQ(rec->angvel().y, c.to_deg.y * kDeg) << c.what;
        EXPECT_DOUBLE_EQ(rec->angvel().z, c.to_deg.z * kDeg) << c.what;
    }
}

TEST_F(ReactionWheels, WithoutShiftNothingIsWritten) {
    world().clock().simstep = 0.5;
    rec->angvel() = {0.1, 0.2, 0.3};
    const vt::ScopedCallLog calls;
    EXPECT_EQ(vt::DirectKeys(rec, {OAPI_KEY_NUMPAD2, OAPI_KEY_NUMPAD6}), 0);
    // No write is logged up to here, so the single one counted below comes from the call with
    // Shift alone.
    EXPECT_EQ(calls->count("SetAngularVel"), 0u);
    EXPECT_EQ(rec->angvel().x, 0.1);
    EXPECT_EQ(rec->angvel().z, 0.3);
    // Shift alone writes the rates back unchanged.
    EXPECT_EQ(vt::DirectKeys(rec, {OAPI_KEY_RSHIFT}), 0);
    ASSERT_EQ(calls->count("SetAngularVel"), 1u);
    EXPECT_EQ(calls->of("SetAngularVel")[0].num, (std::vector<double>{0.1, 0.2, 0.3}));
}

}  // namespace
