// The scenario callbacks: reading the vessel's block and writing it.
#include <string>
#include <utility>

#include "bench/floor_args.h"
#include "bench/harness.h"
#include "bench/registry.h"
#include "host/oapi.h"
#include "module/codes.h"
#include "sim/formats/scenario_block.h"

namespace bench {
namespace {

// A vessel in the middle of a flight: mechanisms under way, arrays tracking,
// two engines selected.
sim::Vessel* FlyingVessel() {
    sim::Vessel* rec = NewVessel("Saved");
    PlaceInOrbit(rec, 0.4);
    rec->angvel() = {0.01, -0.02, 0.005};
    Vantrel& v = Of(rec);
    v.magnet_status = MECH_DEPLOYING;
    v.magnet_pos = 0.4321;
    v.vhf_status = MECH_RETRACTING;
    v.vhf_pos = 0.75;
    v.panelext_status = MECH_DEPLOYED;
    v.panelext_pos = 1.0;
    v.solar_status = SOLAR_READY;
    v.track_mode = TRACK_SUN;
    v.track_pos = 0.6180;
    v.eng_conf = 2;
    return rec;
}

// The block that vessel saves: its own lines, then the host's.
std::vector<std::string> SavedBlock() {
    sim::Vessel* rec = FlyingVessel();
    sim::ScenarioBlock out;
    rec->clbk()->clbkSaveState(out.handle());
    sim::World::get().fleet().destroy(rec);
    return out.written;
}

// The saved lines over and over, up to n lines.
std::vector<std::string> LongBlock(std::size_t n) {
    const std::vector<std::string> saved = SavedBlock();
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < n && !saved.empty(); ++i) lines.push_back(saved[i % saved.size()]);
    return lines;
}

// ---- clbkLoadStateEx ----------------------------------------------------------

struct Load {
    sim::ScenarioBlock block;
    sim::LoadStatus status;
    explicit Load(std::vector<std::string> lines) : block(sim::ScenarioBlock::from_lines(std::move(lines))) {
        block.file = "bench.scn";
        status.block = &block;
    }
    void Run(VESSEL3* cb) {
        block.next = 0;
        cb->clbkLoadStateEx(block.handle(), &status);
    }
};

// Each line handed to the host's parser, the seven animations set and the main
// group rebuilt, with the states and sizes the vessel used for that line.
class LoadFloor final : public VESSEL3 {
public:
    LoadFloor(OBJHANDLE h, const std::vector<sim::HostCall>& calls) : VESSEL3(h, 1) {
        for (const sim::HostCall& c : calls) {
            if (c.op == "oapiReadScenario_nextline" && !c.num.empty() && c.num[0] != 0) {
                lines_.emplace_back();
            } else if (lines_.empty()) {
                continue;
            } else if (c.op == "SetAnimation" && lines_.back().count < kAnims) {
                lines_.back().anims[lines_.back().count++] = {static_cast<UINT>(c.num[0]), c.num[1]};
            } else if (c.op == "CreateThrusterGroup") {
                lines_.back().rebuild = true;
                lines_.back().engines = static_cast<int>(c.num[0]);
                for (std::size_t k = 0; k < c.handles.size() && k < 4; ++k)
                    engines_[k] = const_cast<void*>(c.handles[k]);
            }
        }
        if (!lines_.empty() && lines_.back().rebuild)
            group_ = CreateThrusterGroup(engines_, lines_.back().engines, THGROUP_MAIN);
    }
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override {
        char* text;
        std::size_t i = 0;
        while (oapiReadScenario_nextline(scn, text)) {
            ParseScenarioLineEx(text, status);
            if (i == lines_.size()) continue;
            const Line& line = lines_[i++];
            for (std::size_t k = 0; k < line.count; ++k) SetAnimation(line.anims[k].anim, line.anims[k].state);
            if (!line.rebuild) continue;
            if (group_ != nullptr) DelThrusterGroup(group_, false);
            group_ = CreateThrusterGroup(engines_, line.engines, THGROUP_MAIN);
        }
    }
    THGROUP_HANDLE group() const { return group_; }

private:
    static constexpr std::size_t kAnims = 7;
    struct Line {
        AnimSet anims[kAnims];
        std::size_t count = 0;
        bool rebuild = false;  // the vessel rebuilt its main group after this line
        int engines = 0;
    };
    std::vector<Line> lines_;
    THRUSTER_HANDLE engines_[4] = {};
    THGROUP_HANDLE group_ = nullptr;
};

// The host reads every line of the block without complaint.
bool ReadsCleanly(benchmark::State& state, const Load& load) {
    if (load.status.errors.empty()) return true;
    state.SkipWithError(("the host reports " + load.status.errors.front()).c_str());
    return false;
}

void LoadVesselLoop(benchmark::State& state, std::size_t lines) {
    FreshWorld();
    Load load(lines == 0 ? SavedBlock() : LongBlock(lines));
    sim::Vessel* rec = NewVessel();
    VESSEL3* cb = Opaque(rec->clbk());
    load.Run(cb);
    if (!ReadsCleanly(state, load)) return;
    for (auto _ : state) load.Run(cb);
    state.counters["lines"] = static_cast<double>(load.block.lines.size());
}

void LoadFloorLoop(benchmark::State& state, std::size_t lines) {
    FreshWorld();
    Load load(lines == 0 ? SavedBlock() : LongBlock(lines));
    sim::Vessel* rec = NewVessel();
    Vantrel& v = Of(rec);
    load.Run(rec->clbk());  // as in the vessel's loop, a main group exists from the previous load
    const void* group_before = v.thg_main;
    const auto vessel = Record([&] { load.Run(rec->clbk()); });
    LoadFloor floor(rec, vessel);
    const HandlePairs seeds = {{group_before, floor.group()}};
    const auto ours = Record([&] { load.Run(&floor); });
    if (!FloorMatches(state, CallsDiffer(vessel, ours, seeds)) || !ReadsCleanly(state, load)) return;
    floor.DelThrusterGroup(v.thg_main, false);  // the floor's group alone, as the vessel's alone
    v.thg_main = nullptr;
    VESSEL3* cb = Opaque(&floor);
    for (auto _ : state) load.Run(cb);
    state.counters["lines"] = static_cast<double>(load.block.lines.size());
}

// ---- clbkSaveState ------------------------------------------------------------

// The vessel's lines with the texts it wrote, then the host's.
class SaveFloor final : public VESSEL3 {
public:
    SaveFloor(OBJHANDLE h, const std::vector<sim::HostCall>& calls) : VESSEL3(h, 1) {
        for (const sim::HostCall& c : Only(calls, "oapiWriteScenario_string")) {
            const std::size_t blank = c.text.find(' ');
            texts_.push_back({c.text.substr(0, blank), blank == std::string::npos ? "" : c.text.substr(blank + 1)});
        }
        // The SDK's writer takes non-const strings; it only reads them.
        for (auto& t : texts_) lines_.push_back({t.first.data(), t.second.data()});
    }
    void clbkSaveState(FILEHANDLE scn) override {
        for (const Written& l : lines_) oapiWriteScenario_string(scn, l.key, l.value);
        SaveDefaultState(scn);
    }

private:
    struct Written {
        char* key;
        char* value;
    };
    std::vector<std::pair<std::string, std::string>> texts_;
    std::vector<Written> lines_;
};

// The block written is emptied before each save; its lines are the host's to keep.
void SaveVesselLoop(benchmark::State& state) {
    FreshWorld();
    sim::Vessel* rec = FlyingVessel();
    sim::ScenarioBlock out;
    VESSEL3* cb = Opaque(rec->clbk());
    for (auto _ : state) {
        out.written.clear();
        cb->clbkSaveState(out.handle());
    }
}

void SaveFloorLoop(benchmark::State& state) {
    FreshWorld();
    sim::Vessel* rec = FlyingVessel();
    sim::ScenarioBlock out;
    const auto vessel = Record([&] { rec->clbk()->clbkSaveState(out.handle()); });
    SaveFloor floor(rec, vessel);
    const auto ours = Record([&] { floor.clbkSaveState(out.handle()); });
    if (!FloorMatches(state, CallsDiffer(vessel, ours))) return;
    VESSEL3* cb = Opaque(&floor);
    for (auto _ : state) {
        out.written.clear();
        cb->clbkSaveState(out.handle());
    }
}

}  // namespace

void RegisterScenarioCallbacks() {
    RegisterPair(
        "clbkLoadStateEx/saved_block", [](benchmark::State& s) { LoadVesselLoop(s, 0); },
        [](benchmark::State& s) { LoadFloorLoop(s, 0); });
    RegisterPair(
        "clbkLoadStateEx/100_lines", [](benchmark::State& s) { LoadVesselLoop(s, 100); },
        [](benchmark::State& s) { LoadFloorLoop(s, 100); });
    RegisterPair("clbkSaveState", SaveVesselLoop, SaveFloorLoop);
}

}  // namespace bench
