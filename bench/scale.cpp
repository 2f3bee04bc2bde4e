// The reference host with many vessels of the class, and one vessel flown
// headless for a simulated hour, as vantrel-sim flies it.
#include <malloc.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "bench/fleet.h"
#include "bench/harness.h"
#include "bench/registry.h"
#include "sim/formats/scenario_file.h"
#include "sim/files/scenario_load.h"
#include "sim/script/script.h"
#include "sim/script/script_runner.h"

namespace bench {
namespace {

constexpr double kDt = 0.02;  // 50 Hz [s]

// Bytes the heap has handed out. Chunks freed into the allocator's per-thread
// cache still count as handed out, so the figure is exact only when many
// vessels are made at once (a single vessel mostly reuses such chunks).
double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

bool HostWithRoot(benchmark::State& state) {
    std::string error;
    if (bench::HostWithRoot(error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

void ManyVessels(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    if (!HostWithRoot(state)) return;
    sim::World& w = sim::World::get();
    sim::ScenarioText fleet;
    std::string error;
    if (!FleetScenario(n, fleet, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const double before = HeapInUse();
    if (!sim::LoadScenario(w, fleet, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const double after = HeapInUse();
    for (int i = 0; i < 10; ++i) w.step(kDt);  // every vessel past its first steps
    for (auto _ : state) w.step(kDt);
    const double per_vessel = static_cast<double>(n);
    state.counters["vessels"] = per_vessel;
    state.counters["per_vessel_step"] =
        benchmark::Counter(per_vessel, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["heap_per_vessel"] = (after - before) / per_vessel;
    w.reset();
}

// A script's `focus` among n vessels: the name looked up, then the focus
// moved (both vessels told). The cost must not grow with n.
void FocusByName(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    if (!HostWithRoot(state)) return;
    sim::World& w = sim::World::get();
    sim::ScenarioText fleet;
    std::string error;
    if (!FleetScenario(n, fleet, error) || !sim::LoadScenario(w, fleet, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < n; ++i) names.push_back(fleet.ships[(i * 7919) % n].name);  // scattered
    std::size_t next = 0;
    for (auto _ : state) {
        w.fleet().focus().set(w.fleet().find(names[next]));
        if (++next == n) next = 0;
    }
    state.counters["vessels"] = static_cast<double>(n);
    w.reset();
}

// A new probe in solar orbit, flown for one simulated hour in 50 Hz steps: its
// solar arrays extended, its Magnet, VHF and HF mechanisms deployed, a burn of
// its main engines, a turn on its reaction wheels, damped, and the arrays
// tracking the sun for the rest of the hour.
constexpr double kHour = 3600.0;  // [s]
constexpr char kHourScript[] =
    "press 1\n"
    "step 0.02\n"
    "press 1\n"
    "press g\n"
    "press 3\n"
    "press 4\n"
    "thrust main 1\n"
    "run 10\n"
    "thrust main 0\n"
    "hold shift+numpad2\n"
    "run 5\n"
    "release all\n"
    "press shift+numpad5\n"
    "run 3584.98\n";

void HeadlessHour(benchmark::State& state) {
    sim::World& w = sim::World::get();
    sim::Script script;
    std::string error;
    if (!sim::ParseScript(kHourScript, "hour", script, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    long long steps = 0;
    for (const sim::ScriptCommand& c : script.commands)
        if (c.op == sim::ScriptOp::Step || c.op == sim::ScriptOp::Run) steps += c.steps;
    if (std::abs(static_cast<double>(steps) * kDt - kHour) > 1e-6) {
        state.SkipWithError("the script does not fly one hour in 50 Hz steps");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool ready = HostWithRoot(state) && sim::LoadScenarioFile(w, ScenarioPath("SolarOrbit.scn"), error) &&
            sim::CheckScript(w, script, error);
        std::ostringstream out;
        state.ResumeTiming();
        if (!ready || !sim::RunScript(w, script, out, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(kHour, benchmark::Counter::kIsIterationInvariantRate);
    w.reset();
}

}  // namespace

void RegisterScale() {
    benchmark::RegisterBenchmark("World/step", ManyVessels)->Arg(1)->Arg(100)->Arg(1000)->Arg(10000);
    benchmark::RegisterBenchmark("World/focus_by_name", FocusByName)->Arg(100)->Arg(20000);
    benchmark::RegisterBenchmark("World/headless_hour", HeadlessHour)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
