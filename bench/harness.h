// What every benchmark shares: vessels made by the built module exactly as the
// host makes them, recordings of the host calls a callback makes, and the check
// that a floor makes the same calls as the vessel it stands beside.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "module/vantrel.h"
#include "sim/world/call_log.h"
#include "sim/world/module_loader.h"
#include "sim/world/world.h"

namespace bench {

// The built module, opened once as the host opens it.
sim::Module& VesselModule();

// A world with no vessels, the call log off, a step length of dt and the one
// shared "Vantrel4" mesh in its store.
void FreshWorld(double dt = 0.02);

// A vessel of the class as the host makes one: ovcInit, then clbkSetClassCaps.
sim::Vessel* NewVessel(const std::string& name = "Probe");
inline Vantrel& Of(sim::Vessel* v) { return *static_cast<Vantrel*>(v->iface); }

// Places a vessel far out on a tilted orbit, turned away from the axes, so that
// a tracking step works on an ordinary sun direction.
void PlaceInOrbit(sim::Vessel* v, double phase = 0.0);

// The host calls made while f runs.
std::vector<sim::HostCall> Record(const std::function<void()>& f);

// Empty when `floor` made the same host calls as `vessel`, with the same
// arguments; otherwise the first difference. Handles the vessel obtained or
// made itself map to those of the floor: `seeds` gives the ones that exist
// before the recording, results returned during it are paired as they come.
using HandlePairs = std::vector<std::pair<const void*, const void*>>;
std::string CallsDiffer(const std::vector<sim::HostCall>& vessel, const std::vector<sim::HostCall>& floor,
                        HandlePairs seeds = {});

// Registers a benchmark of the vessel and, right after it, its floor, named
// "<name>" and "<name>/floor"; the report pairs them into a ratio.
void RegisterPair(const std::string& name, void (*vessel)(benchmark::State&), void (*floor)(benchmark::State&));

// Stops a benchmark whose floor does not match the vessel; true when it matches.
bool FloorMatches(benchmark::State& state, const std::string& difference);

// The callbacks are called through the host's view of the vessel, never on a
// type the compiler could see through: a floor pays the same dispatch as the vessel.
template <class T>
VESSEL3* Opaque(T* v) {
    VESSEL3* p = v;
    benchmark::DoNotOptimize(p);
    return p;
}

}  // namespace bench
