// One vessel's step in each of the simulator's regimes of motion: its
// propagator's four orders, picked by the frame's length, Encke's method at
// time acceleration near the Earth, and the Earth's upper air (J71G, drag
// and moments).
#include <string>

#include "bench/fleet.h"
#include "bench/harness.h"
#include "bench/registry.h"
#include "sim/files/scenario_load.h"
#include "sim/world/world.h"

namespace bench {
namespace {

struct Regime {
    const char* name;
    const char* scenario;  // under Scenarios/Vantrel/
    double dt;  // [s]
};

constexpr Regime kRegimes[] = {
    {"World/step_regime/rk2", "SolarOrbit.scn", 0.02}, {"World/step_regime/rk4", "SolarOrbit.scn", 1},
    {"World/step_regime/rk6", "SolarOrbit.scn", 10},   {"World/step_regime/rk8", "SolarOrbit.scn", 100},
    {"World/step_regime/encke", "Departure.scn", 100}, {"World/step_regime/air", "EarthOrbit.scn", 0.02},
};

void StepIn(benchmark::State& state, const Regime& r) {
    sim::World& w = sim::World::get();
    std::string error;
    if (!HostWithRoot(error) || !sim::LoadScenarioFile(w, ScenarioPath(r.scenario), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 10; ++i) w.step(r.dt);  // past the first frames, the method settled
    for (auto _ : state) w.step(r.dt);
    w.reset();
}

}  // namespace

void RegisterRegimes() {
    for (const Regime& r : kRegimes)
        benchmark::RegisterBenchmark(r.name, [&r](benchmark::State& state) { StepIn(state, r); });
}

}  // namespace bench
