// Making and destroying a vessel: ovcInit with the animation definitions, and ovcExit.
#include <memory>
#include <optional>

#include "bench/harness.h"
#include "bench/registry.h"

namespace bench {
namespace {

// Vessels are made and destroyed in batches, the other half of the work paused.
constexpr std::size_t kBatch = 256;

void DestroyAll(std::vector<sim::Vessel*>& made) {
    while (!made.empty()) {
        sim::World::get().fleet().destroy(made.back());
        made.pop_back();
    }
}

void InitLoop(benchmark::State& state, sim::Module& module) {
    sim::World& w = sim::World::get();
    std::vector<sim::Vessel*> made;
    made.reserve(kBatch);
    for (auto _ : state) {
        made.push_back(w.fleet().create(module, "Probe", "Vantrel"));
        if (made.size() == kBatch) {
            state.PauseTiming();
            DestroyAll(made);
            state.ResumeTiming();
        }
    }
    DestroyAll(made);
}

void ExitLoop(benchmark::State& state, sim::Module& module) {
    sim::World& w = sim::World::get();
    std::vector<sim::Vessel*> made;
    made.reserve(kBatch);
    for (auto _ : state) {
        if (made.empty()) {
            state.PauseTiming();
            for (std::size_t i = 0; i < kBatch; ++i) made.push_back(w.fleet().create(module, "Probe", "Vantrel"));
            state.ResumeTiming();
        }
        w.fleet().destroy(made.back());
        made.pop_back();
    }
    DestroyAll(made);
}

// The floor of a construction: the seven animations and 107 components made
// with the vessel's arguments, in its order, parents as it named them.
struct AnimationScript {
    struct Step {
        bool create;  // CreateAnimation, else AddAnimationComponent
        double initial_state;
        UINT anim;
        double state0, state1;
        MGROUP_TRANSFORM* trans;
        int parent;  // index of the step that made the parent, or -1
    };
    std::vector<Step> steps;
    // The vessel's own three records, copied: the floor's components point to these.
    std::optional<MGROUP_ROTATE> own[3];  // the host's records have no default constructor
    HandlePairs own_pairs;
};

AnimationScript& Script() {
    static AnimationScript script;
    return script;
}

class AnimationFloor final : public VESSEL3 {
public:
    AnimationFloor(OBJHANDLE h, int fmodel) : VESSEL3(h, fmodel) {
        const AnimationScript& script = Script();
        ANIMATIONCOMPONENT_HANDLE made[160] = {};
        for (std::size_t i = 0; i < script.steps.size() && i < 160; ++i) {
            const AnimationScript::Step& s = script.steps[i];
            if (s.create)
                CreateAnimation(s.initial_state);
            else
                made[i] =
                    AddAnimationComponent(s.anim, s.state0, s.state1, s.trans, s.parent < 0 ? nullptr : made[s.parent]);
        }
    }
};

sim::Module& FloorModule() {
    static std::unique_ptr<sim::Module> module =
        sim::Module::in_process([](OBJHANDLE h, int fmodel) -> VESSEL* { return new AnimationFloor(h, fmodel); },
                                [](VESSEL* v) { delete static_cast<AnimationFloor*>(v); });
    return *module;
}

// Records one construction by the vessel, writes the floor's script from it and
// checks the floor against it; empty when they match.
std::string PrepareFloor() {
    sim::World& w = sim::World::get();
    sim::Module& module = VesselModule();  // opened before the recording: opening it calls InitLib
    sim::Vessel* rec = nullptr;
    const auto vessel = Record([&] { rec = w.fleet().create(module, "Probe", "Vantrel"); });
    if (rec == nullptr) return "the module made no vessel";
    AnimationScript& script = Script();
    script.steps.clear();
    const Vantrel& v = Of(rec);
    const MGROUP_ROTATE* own[3] = {v.rot_track.get(), v.rot_wing_minus_x.get(), v.rot_wing_plus_x.get()};
    script.own_pairs.clear();
    for (int k = 0; k < 3; ++k) {
        if (own[k] == nullptr) continue;
        script.own[k].emplace(*own[k]);
        script.own_pairs.push_back({own[k], &*script.own[k]});
    }
    for (const sim::HostCall& c : vessel) {
        AnimationScript::Step s{};
        s.parent = -1;
        if (c.op == "CreateAnimation") {
            s.create = true;
            s.initial_state = c.num.at(0);
        } else if (c.op == "AddAnimationComponent") {
            s.anim = static_cast<UINT>(c.num.at(0));
            s.state0 = c.num.at(1);
            s.state1 = c.num.at(2);
            s.trans = static_cast<MGROUP_TRANSFORM*>(const_cast<void*>(c.handles.at(0)));
            for (const auto& p : script.own_pairs)
                if (p.first == s.trans) s.trans = static_cast<MGROUP_TRANSFORM*>(const_cast<void*>(p.second));
            for (std::size_t i = 0; i < script.steps.size(); ++i)
                if (c.handles.at(1) != nullptr && vessel[i].result == c.handles.at(1)) s.parent = static_cast<int>(i);
        } else {
            continue;  // compared below
        }
        script.steps.push_back(s);
    }
    sim::Vessel* floor = nullptr;
    const auto ours = Record([&] { floor = w.fleet().create(FloorModule(), "Probe", "Vantrel"); });
    std::string diff = CallsDiffer(vessel, ours, script.own_pairs);
    if (floor != nullptr) w.fleet().destroy(floor);
    w.fleet().destroy(rec);
    return diff;
}

void InitVessel(benchmark::State& state) {
    FreshWorld();
    InitLoop(state, VesselModule());
}

void InitFloor(benchmark::State& state) {
    FreshWorld();
    if (!FloorMatches(state, PrepareFloor())) return;
    InitLoop(state, FloorModule());
}

void ExitVessel(benchmark::State& state) {
    FreshWorld();
    ExitLoop(state, VesselModule());
}

void ExitFloor(benchmark::State& state) {
    FreshWorld();
    if (!FloorMatches(state, PrepareFloor())) return;
    ExitLoop(state, FloorModule());
}

}  // namespace

void RegisterLifecycle() {
    RegisterPair("ovcInit", InitVessel, InitFloor);
    RegisterPair("ovcExit", ExitVessel, ExitFloor);
}

}  // namespace bench
