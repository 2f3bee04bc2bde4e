// The generated flights: the same for a seed, and each one a flight both
// hosts can fly: its scenario loads, its script has one frame length, and no
// ship turns by more than the generator's bound a frame; between them they
// reach every order of the simulator's propagator.
#include "flight_generator.h"

#include <gtest/gtest.h>

#include <sstream>

#include "sim/formats/scenario_file.h"
#include "sim/files/scenario_load.h"
#include "sim/script/script.h"
#include "sim/script/script_runner.h"
#include "sim/world/propagator.h"
#include "support/vessel_fixture.h"

namespace {

class Generated : public vt::VesselTest {
protected:
    void SetUp() override {
        VesselTest::SetUp();
        saved_root_ = world().root();
        world().set_root(VANTREL_ROOT_DIR);
    }
    void TearDown() override {
        world().set_root(saved_root_);
        VesselTest::TearDown();
    }
    std::string saved_root_;
};

TEST_F(Generated, ASeedGivesOneFlightEverywhere) {
    const realhost::GeneratedFlight a = realhost::GenerateFlight(76), b = realhost::GenerateFlight(76);
    EXPECT_EQ(a.scenario, b.scenario);
    EXPECT_EQ(a.script, b.script);
    EXPECT_NE(realhost::GenerateFlight(77).script, a.script);
}

// Flown here step by step: every ship turns by less than 60 degrees a frame
// (4 at frames below a second), whatever fires and turns it, and the first
// forty seeds take every order of the propagator.
TEST_F(Generated, EveryFlightTurnsItsShipsWithinTheBoundAndTheSeedsTakeEveryOrder) {
    constexpr double kDeg = 0.017453292519943295;
    bool level_seen[4] = {};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        world().reset();
        const realhost::GeneratedFlight f = realhost::GenerateFlight(seed);
        sim::ScenarioText scn;
        sim::Script script;
        std::string error;
        ASSERT_TRUE(sim::ParseScenario(f.scenario, "generated.scn", scn, error) &&
                    sim::LoadScenario(world(), scn, error))
            << "seed " << seed << ": " << error;
        ASSERT_TRUE(sim::ParseScript(f.script, "generated.txt", script, error)) << "seed " << seed << ": " << error;
        double dt = 0;
        for (const sim::ScriptCommand& c : script.commands) {
            if (c.op != sim::ScriptOp::Step) continue;
            if (dt == 0) dt = c.dt;
            EXPECT_EQ(c.dt, dt) << "seed " << seed << ": one frame length";
        }
        const double bound = (dt < 1 ? 4 : 60) * kDeg;  // [rad] a frame
        // Each step command flown as single frames, the rates checked at each.
        double worst = 0;  // the largest turn of any frame [rad]
        for (sim::ScriptCommand c : script.commands) {
            const long long frames = c.op == sim::ScriptOp::Step ? c.steps : 0;
            if (c.op == sim::ScriptOp::Step) c.steps = 0;
            sim::Script one{script.file, {c}};
            std::ostringstream out;
            ASSERT_TRUE(sim::RunScript(world(), one, out, error)) << "seed " << seed << ": " << error;
            for (long long i = 0; i < frames; ++i) {
                for (const auto& v : world().fleet().vessels()) {
                    const double rate = sim::length(v->angvel());
                    worst = std::max(worst, rate * dt);
                    level_seen[sim::ChoosePropagation(dt, rate).level] = true;
                }
                ASSERT_TRUE(world().step(dt)) << "seed " << seed;
            }
        }
        EXPECT_LT(worst, bound) << "seed " << seed << ": a frame turned a ship too far";
    }
    for (int level = 0; level < 4; ++level) EXPECT_TRUE(level_seen[level]) << "no flight takes order " << level;
}

}  // namespace
