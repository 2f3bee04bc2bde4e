// The reference host with many vessels of the class, and one vessel flown
// headless for a simulated hour.
#include <malloc.h>

#include "bench/harness.h"
#include "bench/registry.h"
#include "host/keys.h"
#include "module/codes.h"

namespace bench {
namespace {

constexpr double kDt = 0.02;  // 50 Hz [s]

// Bytes the heap has handed out. Chunks freed into the allocator's per-thread
// cache still count as handed out, so the figure is exact only when many
// vessels are made at once (a single vessel mostly reuses such chunks).
double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

// One step of the world, in the host's order: the focus vessel's keys, every
// pre-step, the motion, every post-step.
void StepWorld(sim::World& w, char* keystate) {
    w.simstep = kDt;
    const auto& vessels = w.vessels();
    if (!vessels.empty()) vessels.front()->clbk()->clbkConsumeDirectKey(keystate);
    for (const auto& v : vessels) v->clbk()->clbkPreStep(w.simt, kDt, w.mjd);
    for (const auto& v : vessels) v->pos = v->pos + v->vel * kDt;
    w.simt += kDt;
    w.mjd += kDt / 86400.0;
    for (const auto& v : vessels) v->clbk()->clbkPostStep(w.simt, kDt, w.mjd);
}

// A vessel on its way: arrays out and following the sun.
sim::Vessel* TrackingVessel(std::size_t i) {
    sim::Vessel* rec = NewVessel("Probe-" + std::to_string(i));
    PlaceInOrbit(rec, 0.001 * static_cast<double>(i));
    Vantrel& v = Of(rec);
    v.solar_status = SOLAR_READY;
    v.track_mode = TRACK_SUN;
    return rec;
}

void ManyVessels(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    FreshWorld(kDt);
    sim::World& w = sim::World::get();
    char keys[256] = {};
    const double before = HeapInUse();
    for (std::size_t i = 0; i < n; ++i) TrackingVessel(i);
    const double after = HeapInUse();
    for (int i = 0; i < 10; ++i) StepWorld(w, keys);  // every vessel past its first steps
    for (auto _ : state) StepWorld(w, keys);
    const double per_vessel = static_cast<double>(n);
    state.counters["vessels"] = per_vessel;
    state.counters["per_vessel_step"] =
        benchmark::Counter(per_vessel, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["heap_per_vessel"] = (after - before) / per_vessel;
    w.reset();
}

// One simulated hour at 50 Hz from a fresh vessel: the solar arrays extended
// (retracted from the stored pose, then deployed), the Magnet, VHF and HF
// mechanisms deployed, the arrays tracking for the rest of the hour.
constexpr int kHourSteps = 180000;

void HeadlessHour(benchmark::State& state) {
    sim::World& w = sim::World::get();
    char keys[256] = {};
    for (auto _ : state) {
        state.PauseTiming();
        FreshWorld(kDt);
        sim::Vessel* rec = NewVessel();
        PlaceInOrbit(rec);
        Vantrel& v = Of(rec);
        v.magnet_status = v.vhf_status = v.hf_status = MECH_DEPLOYING;
        v.panelext_status = MECH_RETRACTING;
        state.ResumeTiming();
        for (int i = 0; i < kHourSteps; ++i) {
            StepWorld(w, keys);
            if (i == 1) v.panelext_status = MECH_DEPLOYING;
        }
    }
    state.counters["sim_s_per_wall_s"] =
        benchmark::Counter(kHourSteps * kDt, benchmark::Counter::kIsIterationInvariantRate);
    w.reset();
}

}  // namespace

void RegisterScale() {
    benchmark::RegisterBenchmark("World/step", ManyVessels)->Arg(1)->Arg(100)->Arg(1000)->Arg(10000);
    benchmark::RegisterBenchmark("World/headless_hour", HeadlessHour)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
