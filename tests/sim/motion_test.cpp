// Motion under the host's controls: thrust along each thruster, propellant
// use, the sun's gravity, and Euler's rotation equations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sim/math/rotation.h"
#include "sim/text/number_text.h"
#include "sim/world/gravity.h"
#include "sim/world/motion.h"
#include "support/vessel_fixture.h"

namespace {

using sim::dot;
using sim::length;

constexpr double kMainThrust = 88;  // per engine [N]
constexpr double kIsp = 3324;  // [m/s]
constexpr double kFullMass = 3241.0 + 2760.0;

class Motion : public vt::InProcessVesselTest {
protected:
    // A vessel far out, where the sun's pull is negligible, at rest, with
    // `engines` main engines in its main group.
    sim::Vessel* Probe(int engines = 4, const std::string& name = "Probe") {
        sim::Vessel* v = Create(name);
        v->set_pos({1e20, 0, 0});  // sun's pull 1.3e-20 m/s^2
        Vantrel& vessel = Of(v);
        vessel.eng_conf = 4 - engines;
        vessel.ApplyEngineConfig();
        return v;
    }
    // One step of dt with only the motion (no vessel callbacks).
    static void Move(sim::Vessel* v, double dt, int steps = 1) {
        for (int i = 0; i < steps; ++i) sim::Integrate(*v->state, dt);
    }
};

TEST_F(Motion, MainEnginesAccelerateAtThrustOverTheFrameStartMassAlongTheVesselZAxis) {
    sim::Vessel* v = Probe();
    v->set_attitude(sim::AttitudeFromAngles({0.3, -0.4, 1.1}));
    v->set_group_level(THGROUP_MAIN, 1);
    Move(v, 0.1);
    const double accel = 4 * kMainThrust / kFullMass;  // the mass falls only as the frame ends
    const VECTOR3 along = v->R() * VECTOR3{0, 0, 1};
    EXPECT_NEAR(dot(v->vel(), along), accel * 0.1, 1e-15);
    EXPECT_NEAR(length(v->vel() - along * dot(v->vel(), along)), 0, 1e-15);
    EXPECT_EQ(v->angvel().x, 0);  // the engines sit on the z axis: no torque
    EXPECT_NEAR(v->mass(), kFullMass - 4 * kMainThrust / kIsp * 0.1, 1e-9);
}

// The first stage of a frame takes the acceleration stored at the end of the
// last one: the frame a burn starts moves the velocity, not the position;
// the frame after it ends still moves the position by the old thrust.
TEST_F(Motion, ABurnsFirstFrameMovesTheVelocityAndNotThePosition) {
    sim::Vessel* burn = Probe(4, "Burn");
    sim::Vessel* coast = Probe(4, "Coast");
    burn->set_group_level(THGROUP_MAIN, 1);
    Move(burn, 0.1);
    Move(coast, 0.1);
    EXPECT_EQ(burn->pos().z, coast->pos().z);
    EXPECT_GT(burn->vel().z, 0.0);
    burn->set_group_level(THGROUP_MAIN, 0);
    const double z = burn->pos().z, vz = burn->vel().z;
    Move(burn, 0.1);
    EXPECT_EQ(burn->vel().z, vz);  // no thrust in the frame
    EXPECT_GT(burn->pos().z - z, vz * 0.1 * (1 + 1e-9));  // but the stored one in its position
}

TEST_F(Motion, OneEngineGivesAQuarterOfTheThrustOfFour) {
    sim::Vessel* four = Probe(4);
    sim::Vessel* one = Create("One");
    one->set_pos(four->pos());
    Of(one).eng_conf = 3;
    Of(one).ApplyEngineConfig();
    for (sim::Vessel* v : {four, one}) {
        v->set_group_level(THGROUP_MAIN, 1);
        Move(v, 0.5, 20);
    }
    // The lighter burn leaves the vessel a little heavier: 2e-5 off a quarter.
    EXPECT_NEAR(one->vel().z / four->vel().z, 0.25, 1e-4);
    EXPECT_NEAR((2760 - one->tanks[0]->mass) / (2760 - four->tanks[0]->mass), 0.25, 1e-9);
}

TEST_F(Motion, PropellantFallsByThrustOverIspEverySecond) {
    struct Case {
        int engines;
        double level;
    } cases[] = {{4, 1.0}, {2, 1.0}, {1, 0.5}, {4, 0.0}};
    int n = 0;
    for (const Case& c : cases) {
        sim::Vessel* v = Probe(c.engines, "P" + std::to_string(n++));
        v->set_group_level(THGROUP_MAIN, c.level);
        Move(v, 0.1, 100);  // 10 s
        EXPECT_NEAR(2760 - v->tanks[0]->mass, c.engines * c.level * kMainThrust / kIsp * 10, 1e-9)
            << c.engines << " engines at " << c.level;
    }
}

// A thruster whose tank holds anything when its turn comes (in creation
// order) gives its full thrust for the whole frame, and the tank reads empty;
// the thrusters after it in that frame, and every one the next frame, are cut
// off, their levels set to 0, and stay so when the tank is filled again.
TEST_F(Motion, ATankThatEmptiesMidFrameGivesAFullFrameOfThrust) {
    for (int engines : {1, 4}) {
        sim::Vessel* v = Probe(engines, "P" + std::to_string(engines));
        v->set_group_level(THGROUP_MAIN, 1);
        v->set_propellant(*v->tanks[0], 0.5 * kMainThrust / kIsp * 0.1);  // half a frame of one engine
        const double mass0 = v->mass();
        Move(v, 0.1);
        EXPECT_NEAR(v->vel().z, kMainThrust / mass0 * 0.1, 1e-15) << engines;
        EXPECT_EQ(v->tanks[0]->mass, 0);
        EXPECT_EQ(v->mass(), 3241.0);
        EXPECT_EQ(v->thrusters[0]->level_permanent, 1.0);
        if (engines == 4) {
            EXPECT_EQ(v->thrusters[1]->level_permanent, 0.0);
        }
        const double vz = v->vel().z;
        Move(v, 0.1);
        EXPECT_EQ(v->vel().z, vz);
        for (const auto& t : v->thrusters) EXPECT_EQ(t->level_permanent, 0.0);
        v->set_propellant(*v->tanks[0], 100);
        Move(v, 0.1);
        EXPECT_EQ(v->vel().z, vz);
    }
}

// A vessel of no mass at all (no empty mass, no propellant) with its engines
// at full level feels no thrust: no division by its mass makes it not finite.
TEST_F(Motion, AVesselOfNoMassFiringItsEnginesStaysWhereItIs) {
    sim::Vessel* v = Probe();
    v->set_empty_mass(0);
    v->set_propellant(*v->tanks[0], 0);
    ASSERT_EQ(v->mass(), 0.0);
    v->set_group_level(THGROUP_MAIN, 1);
    Move(v, 0.1, 2);
    EXPECT_LT(length(v->vel()), 1e-20);  // the sun's pull alone: 2.7e-21 m/s
    EXPECT_EQ(length(v->angvel()), 0.0);
    EXPECT_EQ(v->pos().x, 1e20);
}

// Each attitude control turns or moves the vessel the way its name says:
// rotations move the nose (vessel +z) or the top (vessel +y) toward a global
// axis, translations push along one.
TEST_F(Motion, EachAttitudeControlTurnsOrMovesTheWayItsNameSays) {
    struct Case {
        THGROUP_TYPE group;
        bool rotation;
        VECTOR3 part;  // vessel axis that moves (rotations)
        VECTOR3 toward;  // global direction it moves toward, or of the push
    } cases[] = {
        {THGROUP_ATT_PITCHUP, true, {0, 0, 1}, {0, 1, 0}},
        {THGROUP_ATT_PITCHDOWN, true, {0, 0, 1}, {0, -1, 0}},
        {THGROUP_ATT_YAWRIGHT, true, {0, 0, 1}, {1, 0, 0}},
        {THGROUP_ATT_YAWLEFT, true, {0, 0, 1}, {-1, 0, 0}},
        {THGROUP_ATT_BANKRIGHT, true, {0, 1, 0}, {1, 0, 0}},
        {THGROUP_ATT_BANKLEFT, true, {0, 1, 0}, {-1, 0, 0}},
        {THGROUP_ATT_RIGHT, false, {}, {1, 0, 0}},
        {THGROUP_ATT_LEFT, false, {}, {-1, 0, 0}},
        {THGROUP_ATT_UP, false, {}, {0, 1, 0}},
        {THGROUP_ATT_DOWN, false, {}, {0, -1, 0}},
        {THGROUP_ATT_FORWARD, false, {}, {0, 0, 1}},
        {THGROUP_ATT_BACK, false, {}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        sim::Vessel* v = Probe(4, "P" + std::to_string(int(c.group)));
        v->set_group_level(c.group, 1);
        Move(v, 0.1, 10);
        v->set_group_level(c.group, 0);
        Move(v, 0.1, 10);
        const std::string name = "group type " + std::to_string(int(c.group));
        if (c.rotation) {
            const VECTOR3 moved = v->R() * c.part - c.part;
            EXPECT_GT(dot(moved, c.toward), 1e-4) << name;
            EXPECT_NEAR(length(v->vel()), 0, 1e-12) << name;  // a pure turn
        } else {
            EXPECT_GT(dot(v->vel(), c.toward), 0.01) << name;
            EXPECT_NEAR(length(v->vel() - c.toward * dot(v->vel(), c.toward)), 0, 1e-12) << name;
            EXPECT_NEAR(length(v->angvel()), 0, 1e-15) << name;  // a pure push
        }
    }
}

// A group's level is its thrusters' own, kept until set again: a thruster
// in two groups fires at the level set last, not at their sum, and a main
// group rebuilt by the engine selection leaves the engines it dropped firing.
// Pitch up and translation up share th_rcs[1] and th_rcs[6].
TEST_F(Motion, AThrustersLevelIsTheLastSetThroughAnyOfItsGroups) {
    sim::Vessel* v = Probe();
    v->set_group_level(THGROUP_ATT_PITCHUP, 1);
    v->set_group_level(THGROUP_ATT_UP, 0.5);
    Move(v, 1.0);
    const double burned = (2 * 1.0 + 4 * 0.5) * 500 / kIsp;  // two at 1, the shared and the others at 0.5
    EXPECT_NEAR(2760 - v->tanks[0]->mass, burned, 1e-12);
    // A level above 1 counts as 1.
    sim::Vessel* w = Probe(4, "Over");
    w->set_group_level(THGROUP_ATT_UP, 3);
    Move(w, 1.0);
    EXPECT_NEAR(2760 - w->tanks[0]->mass, 4 * 500 / kIsp, 1e-12);
    // Four engines firing, then a selection of three: all four go on.
    sim::Vessel* e = Probe(4, "Engines");
    e->set_group_level(THGROUP_MAIN, 1);
    Of(e).eng_conf = 1;
    Of(e).ApplyEngineConfig();
    Move(e, 1.0);
    EXPECT_NEAR(2760 - e->tanks[0]->mass, 4 * kMainThrust / kIsp, 1e-12);
}

// The sun stands where its series puts it (1.3e9 m from the origin at the
// default date); Move holds it there, as the clock does not run. The
// vessel's sources are cut to the sun alone.
TEST_F(Motion, TheSunPullsWithGmOverRSquared) {
    const VECTOR3 sun = sim::World::get().body_now(0).pos;
    EXPECT_GT(length(sun), 1e9);
    const double kSunMass = sim::kBodies[0].mass;
    sim::Vessel* v = Create();
    const auto place = [&](const VECTOR3& pos) {
        v->set_pos(pos);
        v->state->sources = 1;  // the heaviest body: the sun
        v->set_vel(v->vel());  // its stored acceleration from that source
    };
    place(sun + VECTOR3{1.496e11, 0, 0});
    Move(v, 1.0);
    EXPECT_NEAR(v->vel().x, -(sim::kGravitation * kSunMass) / (1.496e11 * 1.496e11), 1e-15);
    // A circular orbit keeps its radius and speed over a day of 10 s steps.
    const double r = 1.496e11, speed = std::sqrt((sim::kGravitation * kSunMass) / r);
    place(sun + VECTOR3{r, 0, 0});
    v->set_vel({0, 0, speed});
    Move(v, 10.0, 8640);
    EXPECT_NEAR(length(v->pos() - sun) / r, 1.0, 1e-9);
    EXPECT_NEAR(length(v->vel()) / speed, 1.0, 1e-9);
}

TEST_F(Motion, FreeRotationKeepsEnergyAndAngularMomentum) {
    sim::Vessel* v = Create();
    v->set_pos({1e20, 0, 0});
    v->angvel() = {0.2, 0.05, 0.3};  // about all three axes: the body tumbles
    const VECTOR3 I = v->pmi() * v->mass();
    auto momentum = [&] {  // global frame
        return v->R() * VECTOR3{I.x * v->angvel().x, I.y * v->angvel().y, I.z * v->angvel().z};
    };
    auto energy = [&] {
        return I.x * v->angvel().x * v->angvel().x + I.y * v->angvel().y * v->angvel().y +
            I.z * v->angvel().z * v->angvel().z;
    };
    const VECTOR3 L0 = momentum();
    const double E0 = energy();
    Move(v, 0.02, 5000);
    EXPECT_NEAR(energy() / E0, 1.0, 1e-6);  // the midpoint rule's drift over 100 s
    EXPECT_NEAR(length(momentum() - L0) / length(L0), 0.0, 1e-4);
    EXPECT_GT(std::abs(v->angvel().y - 0.05), 1e-3);  // it did precess: Ix = Iy != Iz
}

// AROT [deg] and VROT [deg/s] as the simulator writes them.
std::string Arot(const sim::Vessel& v) {
    const VECTOR3 a = sim::AnglesFromAttitude(v.R()) * (1 / sim::kRadPerDeg);
    return sim::FormatFixed(a.x, 3) + " " + sim::FormatFixed(a.y, 3) + " " + sim::FormatFixed(a.z, 3);
}
std::string Vrot(const sim::Vessel& v) {
    const VECTOR3 w = v.angvel() * (1 / sim::kRadPerDeg);
    return sim::FormatFixed(w.x, 4) + " " + sim::FormatFixed(w.y, 4) + " " + sim::FormatFixed(w.z, 4);
}

// The host's frame is left-handed, as the simulator's: a rate turns the
// vessel, and the body's own precession changes the rate, the way they do
// there. Expected: the simulator's saves after 300 steps of 0.02 s.
TEST_F(Motion, FreeRotationTurnsAndPrecessesAsInTheSimulator) {
    const struct {
        VECTOR3 arot, vrot;  // at the start [deg, deg/s]
        const char* arot_after;
        const char* vrot_after;
    } cases[] = {
        {{0, 0, 0}, {5, 0, 0}, "30.000 -0.000 0.000", "5.0000 0.0000 0.0000"},  // nose up
        {{0, 0, 0}, {0, 5, 0}, "0.000 30.000 0.000", "0.0000 5.0000 0.0000"},  // nose left
        {{0, 0, 0}, {0, 0, 5}, "0.000 -0.000 30.000", "0.0000 0.0000 5.0000"},  // right bank
        {{0, 0, 0}, {3, -4, 5}, "13.782 -26.687 27.240", "3.4964 -3.5742 5.0000"},
        {{20, 30, 40}, {5, 0, 0}, "42.811 8.898 47.817", "5.0000 0.0000 0.0000"},
        {{20, 30, 40}, {0, 5, 0}, "49.919 49.882 59.758", "0.0000 5.0000 0.0000"},
        {{20, 30, 40}, {0, 0, 5}, "20.000 30.000 70.000", "0.0000 0.0000 5.0000"},
    };
    for (const auto& c : cases) {
        sim::Vessel* v = Probe(4, "P" + std::to_string(&c - cases));
        v->set_attitude(sim::AttitudeFromAngles(c.arot * sim::kRadPerDeg));
        v->angvel() = c.vrot * sim::kRadPerDeg;
        Move(v, 0.02, 300);
        EXPECT_EQ(Arot(*v), c.arot_after) << "from " << Vrot(*v);
        EXPECT_EQ(Vrot(*v), c.vrot_after);
    }
}

// One attitude thruster (th_rcs[0], at (6, 0, 10) pushing along -y) fired for
// a second: torque = position x force in the left-handed frame, (-5000, 0,
// 3000) N m. Expected: the simulator's saves after 50 steps of 0.02 s; its
// integration under torque differs from this host's by up to 0.001 deg in
// the attitude reached.
TEST_F(Motion, OneThrusterTurnsTheVesselAsInTheSimulator) {
    const struct {
        VECTOR3 arot, arot_after;  // [deg]
    } cases[] = {{{0, 0, 0}, {-2.982, 0.052, 2.385}}, {{20, 30, 40}, {17.348, 31.930, 41.022}}};
    for (const auto& c : cases) {
        sim::Vessel* v = Probe(4, "P" + std::to_string(&c - cases));
        v->set_attitude(sim::AttitudeFromAngles(c.arot * sim::kRadPerDeg));
        v->groups.clear();
        v->groups.push_back(
            std::make_unique<sim::ThrusterGroup>(sim::ThrusterGroup{THGROUP_MAIN, {v->thrusters[4].get()}}));
        v->set_group_level(THGROUP_MAIN, 1);
        Move(v, 0.02, 50);
        EXPECT_EQ(Vrot(*v), "-5.9672 -0.0414 4.7739");
        const VECTOR3 a = sim::AnglesFromAttitude(v->R()) * (1 / sim::kRadPerDeg);
        EXPECT_NEAR(a.x, c.arot_after.x, 0.0015) << Arot(*v);
        EXPECT_NEAR(a.y, c.arot_after.y, 0.0015) << Arot(*v);
        EXPECT_NEAR(a.z, c.arot_after.z, 0.0015) << Arot(*v);
        EXPECT_EQ(sim::FormatFixed(v->tanks[0]->mass / v->tanks[0]->max_mass, 6), "0.999945");
    }
}

}  // namespace
