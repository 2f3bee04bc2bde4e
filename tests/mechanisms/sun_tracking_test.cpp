// Solar-array sun tracking: following the sun, locking and holding the lock.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "mechanisms/sun_tracking.h"
#include "module/angles.h"
#include "module/codes.h"
#include "sim/math/math.h"
#include "sim/text/number_text.h"
#include "support/vessel_fixture.h"

namespace {

using vantrel::kPi;
using vt::InProcessVesselTest;

// Circular distance between two positions [rev].
double Apart(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 1.0);
    return std::min(d, 1.0 - d);
}

TEST(TrackTargetAngle, FacesTheSunFromEveryQuarter) {
    const struct {
        VECTOR3 sun;
        double angle;
    } cases[] = {
        {{-1, 0, 1}, 3.9269908169872414},  // 0.625 revolution
        {{-5, 3, 5}, 3.9269908169872414},  // only the ratio of x and z counts
        {{0, 0, 1}, kPi},
        {{1, 0, 0}, kPi / 2},
        {{-1, 0, 0}, 3 * kPi / 2},
        {{0, 0, -1}, 0.0},  // atan2(-0, -1) is -pi
        {{-0.0, 0, -1}, 2 * kPi},
        {{1, 0, -1}, kPi / 4},
    };
    for (const auto& c : cases) {
        const double d = vantrel::TrackTargetAngle(c.sun);
        EXPECT_DOUBLE_EQ(d, c.angle) << c.sun.x << " " << c.sun.z;
        EXPECT_GE(d, 0.0);
        EXPECT_LE(d, 2 * kPi);
    }
}

TEST(TrackSunStep, TurnsTheShorterWayAndSnapsOntoANearTarget) {
    const struct {
        double pos, target_rev, dt, want;
    } cases[] = {
        {0.25, 0.625, 0.1, 0.254},  // ahead by less than half a turn
        {0.25, 0.875, 1.0, 0.21},  // ahead by more: the other way
        {0.6, 0.2, 1.0, 0.56},  // behind by less than half a turn
        {0.95, 0.05, 1.0, 0.99},  // behind by more: up toward the wrap point
        {0.99, 0.05, 1.0, 0.03},  // through it, wrapped once
        {0.03, 0.05, 1.0, 0.05},  // within one step above: onto the target
        {0.07, 0.05, 1.0, 0.05},  // within one step below
        {0.4, 0.4, 1.0, 0.44},  // exactly on target: no snap, one step up
        {0.4, 0.1, 0.0, 0.4},  // a zero step moves nothing and never snaps
        {0.0, 0.7, 30.0, 0.7},  // a step beyond a revolution always snaps
        {0.9, 0.1, 30.0, 0.1},     {1.0, 0.55, 26.0, 0.55}, {0.5, 0.0, 25.5, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(vantrel::TrackSunStep(c.pos, c.target_rev * 2 * kPi, c.dt), c.want, 1e-12)
            << "from " << c.pos << " to " << c.target_rev << " dt " << c.dt;
    }
    EXPECT_EQ(vantrel::TrackSunStep(0.3, 1.0, 5.0), 1.0 / 6.283185307179586) << "the target exactly";
}

// Whatever the start and the target, no step turns further than the rate
// allows, none turns away from the target, and the arrays end on it.
TEST(TrackSunStep, EveryStepClosesOnTheTargetWithinTheRate) {
    const double dt = 0.5, inc = dt * vantrel::TRACK_RATE;
    for (int i = 0; i <= 20; ++i) {
        for (int j = 0; j < 20; ++j) {
            const double start = i / 20.0 + 0.013, target = j / 20.0 + 0.031;
            double pos = std::min(start, 1.0);
            int steps = 0;
            while (Apart(pos, target) > 1e-12 && steps < 40) {
                const double next = vantrel::TrackSunStep(pos, target * 2 * kPi, dt);
                ASSERT_LE(Apart(next, pos), inc + 1e-12) << start << " -> " << target;
                ASSERT_LT(Apart(next, target), Apart(pos, target)) << start << " -> " << target;
                ASSERT_GE(next, 0.0);
                ASSERT_LE(next, 1.0);
                pos = next;
                ++steps;
            }
            EXPECT_LE(steps, 26) << start << " -> " << target;  // half a turn at most
        }
    }
}

TEST(TrackLockStep, SlewsStraightToTheLockPosition) {
    const struct {
        double pos, dt, want;
        bool locked;
    } cases[] = {
        {0.9, 0.1, 0.896, false},  // down through 0.5, not across the wrap point
        {0.252, 0.1, 0.25, true},  // passes 0.25: locked exactly there
        {0.1, 1.0, 0.14, false},  // from below
        {0.21, 1.0, 0.25, false},  // landing on 0.25 does not lock yet
        {0.25, 1.0, 0.25, true},  // the next step passes it
        {0.27, 0.5, 0.25, false},  // landing on 0.25 from above does not lock yet either
        {0.25, 0.0, 0.25, false},  // a zero step never locks
        {2.5, 0.1, 1.496, false},  // wrapped only once
        {-0.8, 0.1, 0.204, false},
    };
    for (const auto& c : cases) {
        const vantrel::LockStep s = vantrel::TrackLockStep(c.pos, c.dt);
        EXPECT_NEAR(s.pos, c.want, 1e-12) << "from " << c.pos << " dt " << c.dt;
        EXPECT_EQ(s.locked, c.locked) << "from " << c.pos << " dt " << c.dt;
        if (c.locked) {
            EXPECT_EQ(s.pos, 0.25);
        }
    }
}

TEST(WrapOnce, BringsBackOneRevolutionAtMost) {
    EXPECT_EQ(vantrel::WrapOnce(1.0), 1.0);
    EXPECT_EQ(vantrel::WrapOnce(0.0), 0.0);
    EXPECT_DOUBLE_EQ(vantrel::WrapOnce(1.25), 0.25);
    EXPECT_DOUBLE_EQ(vantrel::WrapOnce(-0.25), 0.75);
    EXPECT_DOUBLE_EQ(vantrel::WrapOnce(2.5), 1.5);
    EXPECT_DOUBLE_EQ(vantrel::WrapOnce(-1.5), -0.5);
}

class SunTracking : public InProcessVesselTest {
protected:
    void SetUp() override {
        InProcessVesselTest::SetUp();
        rec = Create();
        Vantrel& v = vessel();
        v.solar_status = SOLAR_READY;
        v.track_mode = TRACK_SUN;
    }
    Vantrel& vessel() { return Of(rec); }
    // Places the vessel, unturned, so that the host gives sun_dir_local as the
    // direction toward the sun.
    void SunAlong(const VECTOR3& sun_dir_local) { rec->set_pos(sun_dir_local * -0.5); }
    double TrackState() const { return rec->animations[Of(rec).anim_track].state; }
    sim::Vessel* rec = nullptr;
};

TEST_F(SunTracking, WorkedExample) {
    Vantrel& v = vessel();
    SunAlong({-1, 0, 1});
    v.last_simdt = 0.1;
    const vt::ScopedCallLog recorded;
    v.SolarArrayTracking();
    EXPECT_DOUBLE_EQ(v.track_pos, 0.254);
    EXPECT_EQ(v.track_mode, TRACK_SUN);
    const auto& calls = recorded->calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, "GetGlobalPos");
    EXPECT_EQ(calls[1].op, "Global2Local");
    EXPECT_EQ(calls[1].num[0], -rec->pos().x);  // the point opposite the vessel
    EXPECT_EQ(calls[1].num[2], -rec->pos().z);
    EXPECT_EQ(calls[2].op, "SetAnimation");
    EXPECT_EQ(UINT(calls[2].num[0]), v.anim_track);
    EXPECT_EQ(calls[2].num[1], v.track_pos);
}

TEST_F(SunTracking, TurnsAcrossTheWrapPointOntoTheTarget) {
    Vantrel& v = vessel();
    // Target 0.05 revolution: atan2(-x, z) = 0.1 pi - pi.
    SunAlong({-std::sin(-0.9 * kPi), 0, std::cos(-0.9 * kPi)});
    v.track_pos = 0.95;
    v.last_simdt = 1.0;
    const double expected[] = {0.99, 0.03, 0.05};
    for (double want : expected) {
        v.SolarArrayTracking();
        EXPECT_NEAR(v.track_pos, want, 1e-12);
        EXPECT_EQ(TrackState(), v.track_pos);
    }
}

TEST_F(SunTracking, FirstStepStartsTrackingAndMovesByThePreviousStep) {
    Vantrel& v = vessel();
    SunAlong({-1, 0, 1});
    v.track_mode = TRACK_OFF;
    v.SolarArrayTracking();  // last_simdt 0: the first post-step of a loaded scenario
    EXPECT_EQ(v.track_mode, TRACK_SUN);
    EXPECT_EQ(v.track_pos, 0.25);
    EXPECT_EQ(TrackState(), 0.25);
    // Through the post-step: tracking works with the length stored by the previous one.
    v.track_mode = TRACK_OFF;
    rec->clbk()->clbkPostStep(0, 0.1, 60000);
    EXPECT_EQ(v.track_pos, 0.25);
    rec->clbk()->clbkPostStep(0, 0.2, 60000);
    EXPECT_DOUBLE_EQ(v.track_pos, 0.254);
    EXPECT_EQ(v.last_simdt, 0.2);
}

TEST_F(SunTracking, LockingFromPointNineTakes163Steps) {
    Vantrel& v = vessel();
    v.track_mode = TRACK_LOCKING;
    v.track_pos = 0.9;
    v.last_simdt = 0.1;
    int steps = 0;
    double previous = v.track_pos;
    while (v.track_mode == TRACK_LOCKING && steps < 1000) {
        v.SolarArrayTracking();
        ++steps;
        ASSERT_LT(v.track_pos, previous) << "step " << steps;  // straight down, through 0.5
        ASSERT_GE(v.track_pos, 0.25);
        previous = v.track_pos;
    }
    EXPECT_EQ(steps, 163);
    EXPECT_EQ(v.track_mode, TRACK_LOCKED);
    EXPECT_EQ(v.track_pos, 0.25);
    EXPECT_EQ(TrackState(), 0.25);
}

TEST_F(SunTracking, LockedHoldsTheAnimationAndKeepsThePosition) {
    Vantrel& v = vessel();
    v.track_mode = TRACK_LOCKED;
    v.track_pos = 0.7;
    v.last_simdt = 0.1;
    for (int n = 0; n < 3; ++n) {
        const vt::ScopedCallLog recorded;
        v.SolarArrayTracking();
        const auto& calls = recorded->calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].op, "SetAnimation");
        EXPECT_EQ(calls[0].num[1], 0.25);
        EXPECT_EQ(v.track_pos, 0.7);
        EXPECT_EQ(v.track_mode, TRACK_LOCKED);
    }
}

TEST_F(SunTracking, ModeOutsideTheCodeSetDoesNothing) {
    Vantrel& v = vessel();
    v.last_simdt = 1.0;
    for (int mode : {4, -1, 99}) {
        v.track_mode = mode;
        const vt::ScopedCallLog recorded;
        v.SolarArrayTracking();
        EXPECT_TRUE(recorded->calls().empty()) << "mode " << mode;
        EXPECT_EQ(v.track_mode, mode);
        EXPECT_EQ(v.track_pos, 0.25);
    }
}

// Through the host, on vessels turned by their scenario's AROT angles (a,
// b, g): the attitude R = Rx(-a) Ry(-b) Rz(-g) maps the vessel frame to the
// global one, so the sun's direction in the vessel frame is Rz(g) Ry(b) Rx(a)
// of its global direction. A step longer than 25 s lands the arrays on the
// target, (atan2(-x, z) + pi) / 2 pi of that direction. A vessel frame taken
// the other way round (R in place of its transpose), turns applied in another
// order or the x and z components swapped each miss some of these targets.
TEST_F(InProcessVesselTest, TurnedVesselsTurnTheirArraysToTheSunInTheirOwnFrame) {
    // The vessel takes the global origin for the sun: these RPOS lines, relative
    // to the sun, place it 1 AU from the origin along each axis.
    const auto along = [](VECTOR3 global) {
        const VECTOR3 rpos = global - sim::World::get().body_now(0).pos;
        return "RPOS " + sim::FormatShortest(rpos.x) + " " + sim::FormatShortest(rpos.y) + " " +
            sim::FormatShortest(rpos.z);
    };
    const std::string kSunAlongX = along({-1.496e11, 0, 0});
    const std::string kSunAlongY = along({0, -1.496e11, 0});
    const std::string kSunAlongZ = along({0, 0, -1.496e11});
    const struct {
        std::string rpos;
        const char* arot;
        double target;  // [rev]
    } cases[] = {
        {kSunAlongX, "AROT 0 0 0", 0.25},  // sun at (1, 0, 0) in the vessel frame
        {kSunAlongX, "AROT 0 45 0", 0.125},  // (cos 45, 0, -sin 45)
        {kSunAlongZ, "AROT 0 30 0", 5.0 / 12},  // (sin 30, 0, cos 30)
        {kSunAlongZ, "AROT 0 30 90", 0.5},  // (0, sin 30, cos 30)
        {kSunAlongY, "AROT 90 0 0", 0.5},  // (0, 0, 1)
        {kSunAlongY, "AROT 0 0 90", 0.75},  // (-1, 0, 0)
        {kSunAlongY, "AROT 90 0 90", 0.5},  // (0, 0, 1): turned about x first, then z
    };
    std::vector<sim::Vessel*> vessels;
    for (const auto& c : cases)
        vessels.push_back(Loaded({"SOLP 0 0.2500 1 0.6000", "PANELEXT 1 1.0000", c.rpos, "RVEL 0 0 0", c.arot},
                                 "P" + std::to_string(vessels.size())));
    world().step(30.0);  // the first tracking step has no previous step to move by
    world().step(30.0);
    for (std::size_t i = 0; i < vessels.size(); ++i) {
        const Vantrel& v = Of(vessels[i]);
        EXPECT_NEAR(v.track_pos, cases[i].target, 1e-9) << cases[i].rpos << ", " << cases[i].arot;
        EXPECT_EQ(vessels[i]->animations[v.anim_track].state, v.track_pos);
    }
}

}  // namespace
