// vantrel_step_lines N STEPS: loads a fleet of N tracking probes (as the
// World/step benchmark does), steps it ten times, then STEPS more times. Run
// under cachegrind by bench/step_lines.sh, which counts the cache lines a
// vessel-step brings in from the difference of two step counts.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/fleet.h"
#include "sim/files/scenario_load.h"
#include "sim/world/world.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vantrel_step_lines N STEPS\n");
        return 2;
    }
    const long vessels = std::atol(argv[1]), steps = std::atol(argv[2]);
    std::string error;
    sim::ScenarioText fleet;
    sim::World& w = sim::World::get();
    if (vessels <= 0 || steps < 0 || !bench::HostWithRoot(error) ||
        !bench::FleetScenario(static_cast<std::size_t>(vessels), fleet, error) || !sim::LoadScenario(w, fleet, error)) {
        std::fprintf(stderr, "vantrel_step_lines: %s\n", error.empty() ? "bad arguments" : error.c_str());
        return 1;
    }
    constexpr double kDt = 0.02;  // 50 Hz [s]
    for (int i = 0; i < 10; ++i) w.step(kDt);  // every vessel past its first steps
    for (long i = 0; i < steps; ++i) w.step(kDt);
    w.reset();
    return 0;
}
