// Encke's method at high time acceleration: when the simulator takes it, the
// conic it flies, and the perturbation as the simulator computes it.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/math/rotation.h"
#include "sim/world/encke.h"
#include "sim/solar/osculating_orbit.h"
#include "sim/world/world.h"
#include "support/vessel_fixture.h"

namespace {

using sim::length;

constexpr double kMuEarth = sim::kGravitation * 5.973698968e24;  // [m^3/s^2]

double Energy(const VECTOR3& r, const VECTOR3& v) { return sim::dot(v, v) / 2 - kMuEarth / length(r); }

// The conic through a state gives the state back, and keeps its energy and
// its plane wherever it is asked, closed or open, inclined or not.
TEST(OsculatingOrbit, TheConicThroughAStateKeepsItsEnergyAndPlane) {
    const struct {
        const char* what;
        VECTOR3 r, v;
    } cases[] = {
        {"ellipse", {7e6, 0, 0}, {0, 1000, 8500}},
        {"near circle", {0, 0, 7e6}, {-7000, 2800, 0}},
        {"equatorial", {7e6, 0, 0}, {0, 0, 8000}},
        {"hyperbola", {-5e6, 2e6, 4e6}, {6000, 3000, -12000}},
    };
    for (const auto& c : cases) {
        sim::OsculatingOrbit orbit;
        orbit.set_gravity(kMuEarth);
        orbit.calculate(c.r, c.v, 1000);
        VECTOR3 r, v;
        orbit.pos_vel(1000, r, v);
        EXPECT_NEAR(length(r - c.r), 0, 1e-6 * length(c.r)) << c.what;
        EXPECT_NEAR(length(v - c.v), 0, 1e-6 * length(c.v)) << c.what;
        const VECTOR3 plane = sim::cross(c.v, c.r) * (1 / length(sim::cross(c.v, c.r)));
        for (double t : {1100.0, 2500.0, 9000.0}) {
            orbit.pos_vel(t, r, v);
            EXPECT_NEAR(Energy(r, v) / Energy(c.r, c.v), 1, 1e-9) << c.what << " at " << t;
            EXPECT_NEAR(sim::dot(r, plane), 0, 1e-6 * length(r)) << c.what << " at " << t;
        }
    }
}

class Encke : public vt::VesselTest {
protected:
    // A vessel on a circular orbit `altitude` above the Earth, its sources and
    // reference body chosen as a scenario's load chooses them.
    sim::Vessel* Orbiting(double altitude) {
        const int earth = sim::SolarSystem::Find("Earth");
        const sim::BodyState& e = world().body_now(earth);
        const double r = 6.37101e6 + altitude;
        sim::Vessel* v = Create();
        v->set_pos(e.pos + VECTOR3{r, 0, 0});
        v->set_vel(e.vel + VECTOR3{0, 0, std::sqrt(kMuEarth / r)});
        EXPECT_EQ(v->reference_body, earth);
        return v;
    }
};

// A frame covering more than 1/100 of the orbit, about a body that gives
// more than 95 % of the pull: 3,000 km above the Earth that is a frame of
// more than 92 s; 100,000 km up, no frame, the sun's share too large.
TEST_F(Encke, TakesOverForFramesOfMoreThanAHundredthOfTheOrbit) {
    const sim::Vessel* v = Orbiting(3000e3);
    sim::SolarSystem& sys = world().solar();
    EXPECT_FALSE(sim::TakesEncke(*v->state, *v, sys, 90));
    EXPECT_TRUE(sim::TakesEncke(*v->state, *v, sys, 100));
    // 100,000 km up the Earth is the reference still, but the sun gives 15 % of the pull.
    const sim::Vessel* high = Orbiting(100000e3);
    EXPECT_FALSE(sim::TakesEncke(*high->state, *high, sys, 1e6));
}

// Without thrust the vessel stays on its conic; with it, the simulator
// takes the vessel-frame force as if the vessel were not turned.
TEST_F(Encke, TheFrameFliesTheConicAndThrustInTheGlobalAxes) {
    sim::Vessel* v = Orbiting(3000e3);
    v->set_attitude(sim::rotation({0, 1, 0}, 1.5707963267948966));  // the nose along global +x
    sim::SolarSystem& sys = world().solar();
    const double t1 = world().clock().simt_after(100);
    sys.begin_frame(t1);
    const int earth = v->reference_body;
    const VECTOR3 r0 = v->pos() - sys.now(earth).pos, v0 = v->vel() - sys.now(earth).vel;
    sim::StepState coast = *v->state;
    const sim::FrameEnd free = sim::EnckeFrame(coast, *v, {}, {&sys});
    sim::OsculatingOrbit conic;
    conic.set_gravity(kMuEarth);
    conic.calculate(r0, v0, 0);
    VECTOR3 r, w;
    conic.pos_vel(100, r, w);
    EXPECT_NEAR(length(free.pos - sys.at_end(earth).pos - r), 0, 1e-3);
    EXPECT_NEAR(length(free.vel - sys.at_end(earth).vel - w), 0, 1e-6);
    // 1 m/s^2 along the vessel's +z (global +x): 100 m/s along global +z.
    v->orbit_stabilised = false;
    sim::StepState burn = *v->state;
    sim::HeldForces push;
    push.force = {0, 0, 1};
    const sim::FrameEnd pushed = sim::EnckeFrame(burn, *v, push, {&sys});
    const VECTOR3 dv = pushed.vel - free.vel;
    EXPECT_NEAR(dv.z, 100, 0.5);
    EXPECT_NEAR(dv.x, 0, 0.5);
    sys.end_frame();
}

}  // namespace
