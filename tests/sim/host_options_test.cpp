// The launchpad's physics options, read from the root's Orbiter.cfg as the
// simulator reads them, and the gravity-gradient torque that one of them
// turns on.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/formats/host_options.h"
#include "sim/world/motion.h"
#include "support.h"
#include "support/vessel_fixture.h"

namespace {

TEST(HostOptions, AreReadAsTheSimulatorReadsOrbiterCfg) {
    const struct {
        const char* cfg;
        bool distributed_mass, nonspherical, radiation;
    } cases[] = {
        {"; === ORBITER Master Configuration File ===\nEchoAllParams = FALSE\n", false, false, false},
        {"DistributedVesselMass = TRUE\nNonsphericalGravitySources = true ; a comment\nRadiationPressure=True\n", true,
         true, true},
        {"DistributedVesselMass = FALSE\nDistributedVesselMass = TRUE\n", false, false, false},  // the first line wins
        {"  DistributedVesselMass = TRUE\n", false, false, false},  // a line must begin with the name
        {"DistributedVesselMass = yes\n", false, false, false},  // neither true nor false: the default
        {"DistributedVesselMass\n", false, false, false},
        {"RadiationPressure = TRUE\r\n", false, false, true},
    };
    for (const auto& c : cases) {
        const sim::HostOptions o = sim::ParseHostOptions(c.cfg);
        EXPECT_EQ(o.distributed_mass, c.distributed_mass) << c.cfg;
        EXPECT_EQ(o.nonspherical_gravity, c.nonspherical) << c.cfg;
        EXPECT_EQ(o.radiation_pressure, c.radiation) << c.cfg;
    }
}

class GravityGradient : public vt::VesselTest {
protected:
    void TearDown() override {
        world().set_root(saved_root_);
        VesselTest::TearDown();
    }
    // The root's Orbiter.cfg holds these lines.
    void Options(const std::string& lines) {
        saved_root_ = world().root();
        scratch_.write("Orbiter.cfg", lines);
        world().set_root(scratch_.path().string());
    }
    // A vessel 3,000 km above the Earth, its long axis (z) 30 degrees off the
    // radius in the x-z plane, not turning.
    sim::Vessel* Tilted() {
        const int earth = sim::SolarSystem::Find("Earth");
        const sim::BodyState& e = world().body_now(earth);
        sim::Vessel* v = Create();
        v->set_pos(e.pos + VECTOR3{9.371e6, 0, 0});
        v->set_vel(e.vel + VECTOR3{0, 0, 6522});
        v->set_pmi({2.28, 2.31, 0.79});
        const double a = 0.5235987755982988;  // the nose 30 degrees off the radius, toward the velocity
        v->set_attitude({{{std::cos(a), 0, std::sin(a)}, {0, 1, 0}, {-std::sin(a), 0, std::cos(a)}}});
        return v;
    }
    simtest::ScratchDir scratch_;
    std::string saved_root_;
};

// Off by default; on, the Earth's pull turns the vessel's long axis toward
// the radius, about its y axis, by 3 G M / r^3 (I_x - I_z) sin cos / I_y.
TEST_F(GravityGradient, TurnsTheLongAxisTowardTheBodyWhenTheOptionIsOn) {
    Options("EchoAllParams = FALSE\n");
    sim::Vessel* off = Tilted();
    world().step(1.0);
    EXPECT_EQ(sim::length(off->angvel()), 0.0);
    world().fleet().destroy(off);

    Options("DistributedVesselMass = TRUE\n");
    ASSERT_TRUE(world().options().distributed_mass);
    sim::Vessel* on = Tilted();
    world().step(1.0);
    const double r = 9.371e6, a = 0.5235987755982988;
    const double expected = 3 * sim::kGravitation * 5.973698968e24 / (r * r * r) * (2.28 - 0.79) * std::sin(a) *
        std::cos(a) / 2.31;  // [rad/s^2], about y
    // One second of RK4, whose first stage takes the stored 0: 5/6 of it.
    EXPECT_NEAR(std::fabs(on->angvel().y), expected * 5 / 6, expected * 1e-3);
    EXPECT_NEAR(on->angvel().x, 0, 1e-15);
    EXPECT_NEAR(on->angvel().z, 0, 1e-15);
}

}  // namespace
