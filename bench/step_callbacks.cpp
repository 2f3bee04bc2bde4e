// The callbacks of every simulation step: the post-step (mechanisms and sun
// tracking), the keypad polling of the reaction wheels and the damping pre-step.
#include <cmath>

#include "bench/floor_args.h"
#include "bench/harness.h"
#include "bench/registry.h"
#include "host/keys.h"
#include "host/oapi.h"
#include "module/codes.h"

namespace bench {
namespace {

constexpr double kDt = 0.02;  // 50 Hz [s]
constexpr double kSimt = 100.0, kMjd = 60000.0;

// ---- post-step ----------------------------------------------------------

// Every sequenced mechanism deploying from its start.
void StartMechanisms(Vantrel& v) {
    v.magnet_status = v.vhf_status = v.hf_status = v.panelext_status = MECH_DEPLOYING;
    v.magnet_pos = v.vhf_pos = v.hf_pos = v.panelext_pos = 0.0;
}
// Restarted before any reaches the end of its travel (512 steps move 0.512).
constexpr int kStepsPerTravel = 512;

enum class PostStepCase { Rest, Worst, Locked };

sim::Vessel* PostStepVessel(PostStepCase which) {
    FreshWorld(kDt);
    sim::Vessel* rec = NewVessel();
    PlaceInOrbit(rec);
    Vantrel& v = Of(rec);
    v.last_simdt = kDt;
    if (which == PostStepCase::Worst) {
        StartMechanisms(v);
        v.solar_status = SOLAR_READY;
        v.track_mode = TRACK_SUN;
    } else if (which == PostStepCase::Locked) {
        v.solar_status = SOLAR_READY;
        v.track_mode = TRACK_LOCKED;
    }
    return rec;
}

std::vector<sim::HostCall> RecordPostStep(VESSEL3* cb) {
    return Record([cb] { cb->clbkPostStep(kSimt, kDt, kMjd); });
}

void PostStepVesselLoop(benchmark::State& state, PostStepCase which) {
    sim::Vessel* rec = PostStepVessel(which);
    Vantrel& v = Of(rec);
    VESSEL3* cb = Opaque(rec->clbk());
    int n = 0;
    for (auto _ : state) {
        cb->clbkPostStep(kSimt, kDt, kMjd);
        if (which == PostStepCase::Worst && ++n == kStepsPerTravel) {
            n = 0;
            StartMechanisms(v);
        }
    }
}

// Nothing moving, arrays not ready: the host's own empty post-step.
void PostStepRestFloor(benchmark::State& state) {
    sim::Vessel* rec = PostStepVessel(PostStepCase::Rest);
    VESSEL3 floor(rec, 1);
    if (!FloorMatches(state, CallsDiffer(RecordPostStep(rec->clbk()), RecordPostStep(&floor)))) return;
    VESSEL3* cb = Opaque(&floor);
    for (auto _ : state) cb->clbkPostStep(kSimt, kDt, kMjd);
}

// Four animations set, then one tracking step: position, sun direction, one
// arctangent and the arrays' animation.
class TrackingStepFloor final : public VESSEL3 {
public:
    TrackingStepFloor(OBJHANDLE h, const std::vector<sim::HostCall>& calls) : VESSEL3(h, 1) {
        for (std::size_t i = 0; i < 4; ++i) mech_[i] = AnimSetOf(calls, i);
        track_ = AnimSetOf(calls, 6);
    }
    void clbkPostStep(double, double, double) override {
        for (const AnimSet& m : mech_) SetAnimation(m.anim, m.state);
        VECTOR3 g;
        GetGlobalPos(g);
        VECTOR3 l;
        Global2Local({-g.x, -g.y, -g.z}, l);
        double angle = std::atan2(-l.x, l.z);
        benchmark::DoNotOptimize(angle);
        SetAnimation(track_.anim, track_.state);
    }

private:
    AnimSet mech_[4];
    AnimSet track_;
};

void PostStepWorstFloor(benchmark::State& state) {
    sim::Vessel* rec = PostStepVessel(PostStepCase::Worst);
    const auto calls = RecordPostStep(rec->clbk());
    TrackingStepFloor floor(rec, calls);
    if (!FloorMatches(state, CallsDiffer(calls, RecordPostStep(&floor)))) return;
    VESSEL3* cb = Opaque(&floor);
    for (auto _ : state) cb->clbkPostStep(kSimt, kDt, kMjd);
}

// Locked arrays: the lock position handed to the arrays' animation.
class LockedStepFloor final : public VESSEL3 {
public:
    LockedStepFloor(OBJHANDLE h, const std::vector<sim::HostCall>& calls)
        : VESSEL3(h, 1), track_(AnimSetOf(calls, 0)) {}
    void clbkPostStep(double, double, double) override { SetAnimation(track_.anim, track_.state); }

private:
    AnimSet track_;
};

void PostStepLockedFloor(benchmark::State& state) {
    sim::Vessel* rec = PostStepVessel(PostStepCase::Locked);
    const auto calls = RecordPostStep(rec->clbk());
    LockedStepFloor floor(rec, calls);
    if (!FloorMatches(state, CallsDiffer(calls, RecordPostStep(&floor)))) return;
    VESSEL3* cb = Opaque(&floor);
    for (auto _ : state) cb->clbkPostStep(kSimt, kDt, kMjd);
}

// ---- reaction wheels and damping -----------------------------------------

// Read the rates and the step, write the rates: what both handlers must do.
class RateFloor final : public VESSEL3 {
public:
    RateFloor(OBJHANDLE h, const std::vector<sim::HostCall>& calls) : VESSEL3(h, 1), w_(Vec(calls, 2)) {}
    int clbkConsumeDirectKey(char*) override {
        Rates();
        return 0;
    }
    void clbkPreStep(double, double, double) override { Rates(); }

private:
    void Rates() {
        VECTOR3 w;
        GetAngularVel(w);
        oapiGetSimStep();
        SetAngularVel(w_);
    }
    VECTOR3 w_;
};

// Shift with all six wheel keys: every axis rises and falls in each call.
struct WheelKeys {
    char state[256] = {};
    WheelKeys() {
        const DWORD held[] = {OAPI_KEY_LSHIFT,  OAPI_KEY_NUMPAD2, OAPI_KEY_NUMPAD8, OAPI_KEY_NUMPAD1,
                              OAPI_KEY_NUMPAD3, OAPI_KEY_NUMPAD6, OAPI_KEY_NUMPAD4};
        for (DWORD k : held) state[k] = static_cast<char>(0x80);
    }
};

const VECTOR3 kWheelStart{0.05, -0.03, 0.02};  // [rad/s]

sim::Vessel* WheelVessel() {
    FreshWorld(kDt);
    sim::Vessel* rec = NewVessel();
    rec->angvel() = kWheelStart;
    return rec;
}

void DirectKeyVessel(benchmark::State& state) {
    sim::Vessel* rec = WheelVessel();
    WheelKeys keys;
    VESSEL3* cb = Opaque(rec->clbk());
    for (auto _ : state) benchmark::DoNotOptimize(cb->clbkConsumeDirectKey(keys.state));
}

void DirectKeyFloor(benchmark::State& state) {
    sim::Vessel* rec = WheelVessel();
    WheelKeys keys;
    const auto calls = Record([&] { rec->clbk()->clbkConsumeDirectKey(keys.state); });
    rec->angvel() = kWheelStart;  // the floor reads what the vessel read
    RateFloor floor(rec, calls);
    if (!FloorMatches(state, CallsDiffer(calls, Record([&] { floor.clbkConsumeDirectKey(keys.state); })))) return;
    VESSEL3* cb = Opaque(&floor);
    for (auto _ : state) benchmark::DoNotOptimize(cb->clbkConsumeDirectKey(keys.state));
}

// Damping a turn of 10, -6 and 3 degrees per second: about 250 steps to rest,
// so it is started again every 128.
const VECTOR3 kTurning{0.17453292519943295, -0.10471975511965977, 0.05235987755982989};
constexpr int kDampingSteps = 128;

sim::Vessel* DampingVessel() {
    FreshWorld(kDt);
    sim::Vessel* rec = NewVessel();
    rec->angvel() = kTurning;
    Of(rec).killrot_active = 1;
    return rec;
}

void PreStepDampingVessel(benchmark::State& state) {
    sim::Vessel* rec = DampingVessel();
    Vantrel& v = Of(rec);
    VESSEL3* cb = Opaque(rec->clbk());
    int n = 0;
    for (auto _ : state) {
        cb->clbkPreStep(kSimt, kDt, kMjd);
        if (++n == kDampingSteps) {
            n = 0;
            rec->angvel() = kTurning;
            v.killrot_active = 1;
        }
    }
}

void PreStepDampingFloor(benchmark::State& state) {
    sim::Vessel* rec = DampingVessel();
    const auto calls = Record([&] { rec->clbk()->clbkPreStep(kSimt, kDt, kMjd); });
    rec->angvel() = kTurning;  // the floor reads what the vessel read
    RateFloor floor(rec, calls);
    if (!FloorMatches(state, CallsDiffer(calls, Record([&] { floor.clbkPreStep(kSimt, kDt, kMjd); })))) return;
    VESSEL3* cb = Opaque(&floor);
    for (auto _ : state) cb->clbkPreStep(kSimt, kDt, kMjd);
}

}  // namespace

void RegisterStepCallbacks() {
    RegisterPair(
        "clbkPostStep/rest", [](benchmark::State& s) { PostStepVesselLoop(s, PostStepCase::Rest); }, PostStepRestFloor);
    RegisterPair(
        "clbkPostStep/worst", [](benchmark::State& s) { PostStepVesselLoop(s, PostStepCase::Worst); },
        PostStepWorstFloor);
    RegisterPair(
        "clbkPostStep/locked", [](benchmark::State& s) { PostStepVesselLoop(s, PostStepCase::Locked); },
        PostStepLockedFloor);
    RegisterPair("clbkConsumeDirectKey/shift_keypad", DirectKeyVessel, DirectKeyFloor);
    RegisterPair("clbkPreStep/damping", PreStepDampingVessel, PreStepDampingFloor);
}

}  // namespace bench
