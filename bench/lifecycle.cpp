// Making and destroying a vessel: ovcInit with the animation definitions, and ovcExit.
#include <memory>
#include <variant>
#include <vector>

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
// with the vessel's arguments, in its order, parents as it named them, each
// component on a record of the floor vessel's own, as the vessel's are.
using FloorRecord = std::variant<MGROUP_ROTATE, MGROUP_TRANSLATE>;

struct AnimationScript {
    struct Step {
        bool create;  // CreateAnimation, else AddAnimationComponent
        double initial_state;
        UINT anim;
        double state0, state1;
        std::size_t record;  // index into `records`
        int parent;  // index of the step that made the parent, or -1
    };
    std::vector<Step> steps;
    std::vector<FloorRecord> records;  // the vessel's records, copied; each floor vessel copies them again
    std::vector<const void*> vessel_records;  // where the recorded vessel kept each
};

AnimationScript& Script() {
    static AnimationScript script;
    return script;
}

class AnimationFloor final : public VESSEL3 {
public:
    AnimationFloor(OBJHANDLE h, int fmodel) : VESSEL3(h, fmodel), records_(Script().records) {
        const AnimationScript& script = Script();
        ANIMATIONCOMPONENT_HANDLE made[160] = {};
        for (std::size_t i = 0; i < script.steps.size() && i < 160; ++i) {
            const AnimationScript::Step& s = script.steps[i];
            if (s.create)
                CreateAnimation(s.initial_state);
            else
                made[i] = AddAnimationComponent(s.anim, s.state0, s.state1, Transform(s.record),
                                                s.parent < 0 ? nullptr : made[s.parent]);
        }
    }

    MGROUP_TRANSFORM* Transform(std::size_t i) {
        return std::visit([](auto& r) -> MGROUP_TRANSFORM* { return &r; }, records_[i]);
    }

private:
    std::vector<FloorRecord> records_;
};

sim::Module& FloorModule() {
    static std::unique_ptr<sim::Module> module =
        sim::Module::in_process([](OBJHANDLE h, int fmodel) -> VESSEL* { return new AnimationFloor(h, fmodel); },
                                [](VESSEL* v) { delete static_cast<AnimationFloor*>(v); });
    return *module;
}

// A copy of the record a recorded component pointed to.
FloorRecord CopyOf(const void* handle) {
    const auto* t = static_cast<const MGROUP_TRANSFORM*>(handle);
    if (t->Type() == MGROUP_TRANSFORM::ROTATE) return *static_cast<const MGROUP_ROTATE*>(t);
    return *static_cast<const MGROUP_TRANSLATE*>(t);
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
    script = AnimationScript{};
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
            s.record = script.records.size();
            script.records.push_back(CopyOf(c.handles.at(0)));
            script.vessel_records.push_back(c.handles.at(0));
            for (std::size_t i = 0; i < script.steps.size(); ++i)
                if (c.handles.at(1) != nullptr && vessel[i].result == c.handles.at(1)) s.parent = static_cast<int>(i);
        } else {
            continue;  // compared below
        }
        script.steps.push_back(s);
    }
    sim::Vessel* floor = nullptr;
    const auto ours = Record([&] { floor = w.fleet().create(FloorModule(), "Probe", "Vantrel"); });
    std::string diff = "the floor made no vessel";
    if (floor != nullptr) {
        // Each vessel's record stands for the floor's copy of it.
        auto& made = *static_cast<AnimationFloor*>(floor->iface);
        HandlePairs records;
        for (std::size_t i = 0; i < script.vessel_records.size(); ++i)
            records.push_back({script.vessel_records[i], made.Transform(i)});
        diff = CallsDiffer(vessel, ours, records);
        w.fleet().destroy(floor);
    }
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
