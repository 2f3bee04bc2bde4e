// The reference host with many vessels of the class, and one vessel flown
// headless for a simulated hour, as vantrel-sim flies it.
#include <malloc.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "bench/harness.h"
#include "bench/registry.h"
#include "sim/text/number_text.h"
#include "sim/files/scenario_file.h"
#include "sim/script/script.h"
#include "sim/script/script_runner.h"
#include "sim/text/text_lines.h"

namespace bench {
namespace {

constexpr double kDt = 0.02;  // 50 Hz [s]

// Bytes the heap has handed out. Chunks freed into the allocator's per-thread
// cache still count as handed out, so the figure is exact only when many
// vessels are made at once (a single vessel mostly reuses such chunks).
double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

// The host as vantrel-sim starts it: the add-on tree of the build, the class's
// module opened and the one shared mesh loaded.
bool HostWithRoot(benchmark::State& state) {
    sim::World& w = sim::World::get();
    w.reset();
    w.log.enable(false);
    w.root = VANTREL_ROOT_DIR;
    std::string error;
    if (w.module_for_class("Vantrel", error) == nullptr) {
        state.SkipWithError(error.c_str());
        return false;
    }
    if (w.load_mesh_global("Vantrel4") == nullptr) {
        state.SkipWithError("the stand-in mesh Vantrel4 is not in the build's root folder");
        return false;
    }
    return true;
}

std::string Scenario(const std::string& name) { return std::string(VANTREL_ROOT_DIR) + "/Scenarios/Vantrel/" + name; }

// n copies of the tracking probe of ArraysTracking.scn, spread round the orbit
// so that each turns its arrays toward the sun from its own side.
bool Fleet(std::size_t n, sim::ScenarioText& fleet, std::string& error) {
    std::string text;
    const std::string path = Scenario("ArraysTracking.scn");
    if (!sim::ReadTextFile(path, text, error) || !sim::ParseScenario(text, path, fleet, error)) return false;
    if (fleet.ships.empty()) {
        error = path + ": no ship";
        return false;
    }
    const sim::ScenarioShip probe = fleet.ships.front();
    fleet.ships.clear();
    fleet.focus.clear();
    for (std::size_t i = 0; i < n; ++i) {
        sim::ScenarioShip ship = probe;
        ship.name = "Probe-" + sim::FormatInt(static_cast<long long>(i));
        const double phase = 6.283185307179586 * static_cast<double>(i) / static_cast<double>(n);
        const double r = 1.496e11, v = 29784.48;  // [m, m/s]
        for (std::string& line : ship.lines) {
            if (sim::Trim(line).rfind("RPOS", 0) == 0)
                line = "  RPOS " + sim::FormatShortest(r * std::cos(phase)) + " 0 " + sim::FormatShortest(r * std::sin(phase));
            else if (sim::Trim(line).rfind("RVEL", 0) == 0)
                line = "  RVEL " + sim::FormatShortest(-v * std::sin(phase)) + " 0 " + sim::FormatShortest(v * std::cos(phase));
        }
        fleet.ships.push_back(std::move(ship));
    }
    return true;
}

void ManyVessels(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    if (!HostWithRoot(state)) return;
    sim::World& w = sim::World::get();
    sim::ScenarioText fleet;
    std::string error;
    if (!Fleet(n, fleet, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const double before = HeapInUse();
    if (!w.load_scenario(fleet, error)) {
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
    if (!Fleet(n, fleet, error) || !w.load_scenario(fleet, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < n; ++i) names.push_back(fleet.ships[(i * 7919) % n].name);  // scattered
    std::size_t next = 0;
    for (auto _ : state) {
        w.set_focus(w.find(names[next]));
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
        const bool ready = HostWithRoot(state) && w.load_scenario_file(Scenario("SolarOrbit.scn"), error) &&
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
