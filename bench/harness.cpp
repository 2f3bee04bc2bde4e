/*
 * Sets up the world for a benchmark, records host calls and compares two recordings. A benchmark
 * calls FreshWorld before NewVessel, since both work on the one shared world; a floor is then
 * checked by recording the vessel and the floor, passing both to CallsDiffer and its answer to
 * FloorMatches before the timed loop starts.
 */
#include "bench/harness.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "sim/math/rotation.h"

namespace bench {

sim::Module& VesselModule() {
    // Opened on the first call and shared by all later ones. A failure ends the process with
    // status 1, so callers need no check.
    static std::unique_ptr<sim::Module> module = [] {
        std::string error;
        auto m = sim::Module::open(VANTREL_MODULE_PATH, error);
        if (!m) {
            std::fprintf(stderr, "vantrel_bench: %s\n", error.c_str());
            std::exit(1);
        }
        return m;
    }();
    return *module;
}

void FreshWorld(double dt) {
    sim::World& w = sim::World::get();
    w.reset();
    w.log().enable(false);
    w.clock().simstep = dt;
    // Built in memory, so no mesh file is read: only the name and the number of groups are set,
    // and the groups keep their defaults.
    sim::Mesh mesh;
    mesh.name = "Vantrel4";
    mesh.groups.resize(228);
    w.meshes().add(std::move(mesh));
}

sim::Vessel* NewVessel(const std::string& name) {
    sim::Vessel* v = sim::World::get().fleet().create(VesselModule(), name, "Vantrel");
    if (v == nullptr) {
        std::fprintf(stderr, "vantrel_bench: the module made no vessel\n");
        std::exit(1);
    }
    v->clbk()->clbkSetClassCaps(nullptr);
    return v;
}

// At phase 0 the vessel is at x = r and moves along positive z; the phase also enters the third
// attitude angle.
void PlaceInOrbit(sim::Vessel* v, double phase) {
    const double r = 1.496e11;  // [m]
    v->set_pos({r * std::cos(phase), 0.05 * r * std::sin(phase), r * std::sin(phase)});
    v->set_vel({-29780 * std::sin(phase), 0, 29780 * std::cos(phase)});
    v->set_attitude(sim::AttitudeFromAngles({0.3, -0.7, 1.1 + phase}));
}

std::vector<sim::HostCall> Record(const std::function<void()>& f) {
    sim::CallLog& log = sim::World::get().log();
    // Recordings must not be nested: an inner one would clear the outer one's calls and leave the
    // log off for the rest of it. The calls are copied out before the final clear empties the log.
    log.clear();
    log.enable();
    f();
    log.enable(false);
    std::vector<sim::HostCall> calls = log.calls();
    log.clear();
    return calls;
}

std::string CallsDiffer(const std::vector<sim::HostCall>& vessel, const std::vector<sim::HostCall>& floor,
                        HandlePairs seeds) {
    std::map<const void*, const void*> to_floor(seeds.begin(), seeds.end());
    // Runs to the end of the longer recording, so a missing or extra call at the tail is reported
    // too.
    for (std::size_t i = 0; i < vessel.size() || i < floor.size(); ++i) {
        const std::string at = "call " + std::to_string(i) + ": ";
        if (i >= floor.size()) return at + "the floor makes no " + vessel[i].op;
        if (i >= vessel.size()) return at + "the floor makes an extra " + floor[i].op;
        const sim::HostCall& v = vessel[i];
        const sim::HostCall& f = floor[i];
        if (v.op != f.op) return at + "vessel " + v.op + ", floor " + f.op;
        // Compared exactly, with no tolerance: a floor has to pass the very values the vessel
        // passed.
        if (v.num != f.num) return at + v.op + " numbers differ";
        if (v.text != f.text) return at + v.op + " text \"" + v.text + "\" vs \"" + f.text + "\"";
        if (v.handles.size() != f.handles.size()) return at + v.op + " handle count differs";
        for (std::size_t k = 0; k < v.handles.size(); ++k) {
            auto it = to_floor.find(v.handles[k]);
            // A handle without a pair has to be the same pointer in both recordings.
            const void* want = it != to_floor.end() ? it->second : v.handles[k];
            if (want != f.handles[k]) return at + v.op + " handle " + std::to_string(k) + " differs";
        }
        // Paired only after the call itself has matched, for use by later calls: if the vessel's
        // call returned A and the floor's B, a later A must appear as B. A new result at an
        // address seen before replaces the old pair.
        if (v.result != nullptr) to_floor[v.result] = f.result;
    }
    return {};
}

void RegisterPair(const std::string& name, void (*vessel)(benchmark::State&), void (*floor)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name.c_str(), vessel);
    benchmark::RegisterBenchmark((name + "/floor").c_str(), floor);
}

// On false the caller has to return by itself, because SkipWithError does not leave the benchmark
// function.
bool FloorMatches(benchmark::State& state, const std::string& difference) {
    if (difference.empty()) return true;
    state.SkipWithError(("the floor does not make the vessel's host calls: " + difference).c_str());
    return false;
}

}  // namespace bench
