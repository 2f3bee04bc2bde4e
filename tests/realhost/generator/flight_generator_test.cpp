// The generated flights: the same for a seed, and each one a flight both
// hosts can fly: its scenario loads, its script has one frame length, and no
// ship turns so fast that the simulator's sixth- and eighth-order
// propagators would take over.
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

// Flown here step by step: every ship's rate stays below 4 degrees a frame
// (RK2 and RK4), whatever fires and turns it.
TEST_F(Generated, EveryFlightFliesHereWithinTheLowerPropagators) {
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
        // Each step command flown as single frames, the rates checked at each.
        double worst = 0;  // the largest level of any frame
        for (sim::ScriptCommand c : script.commands) {
            const long long frames = c.op == sim::ScriptOp::Step ? c.steps : 0;
            if (c.op == sim::ScriptOp::Step) c.steps = 0;
            sim::Script one{script.file, {c}};
            std::ostringstream out;
            ASSERT_TRUE(sim::RunScript(world(), one, out, error)) << "seed " << seed << ": " << error;
            for (long long i = 0; i < frames; ++i) {
                for (const auto& v : world().fleet().vessels())
                    worst = std::max(worst, double(sim::ChoosePropagation(dt, sim::length(v->angvel())).level));
                ASSERT_TRUE(world().step(dt)) << "seed " << seed;
            }
        }
        EXPECT_LE(worst, 1) << "seed " << seed << ": a frame turned a ship 4 degrees or more";
    }
}

}  // namespace
