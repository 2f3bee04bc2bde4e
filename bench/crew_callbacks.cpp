// The crew's callbacks: buffered key commands and the HUD text.
#include <array>
#include <string>

#include "bench/floor_args.h"
#include "bench/harness.h"
#include "bench/registry.h"
#include "host/keys.h"
#include "module/codes.h"
#include "sim/api/sketchpad.h"

namespace bench {
namespace {

// ---- buffered keys ----------------------------------------------------------

struct NoKeysHeld {
    char state[256] = {};
};

// G: the Magnet assembly started and reversed, press after press. No host call.
void MagnetKeyVessel(benchmark::State& state) {
    FreshWorld();
    sim::Vessel* rec = NewVessel();
    NoKeysHeld keys;
    VESSEL3* cb = Opaque(rec->clbk());
    for (auto _ : state) benchmark::DoNotOptimize(cb->clbkConsumeBufferedKey(OAPI_KEY_G, true, keys.state));
}

class ConsumingFloor final : public VESSEL3 {
public:
    using VESSEL3::VESSEL3;
    int clbkConsumeBufferedKey(DWORD, bool, char*) override { return 1; }
};

void MagnetKeyFloor(benchmark::State& state) {
    FreshWorld();
    sim::Vessel* rec = NewVessel();
    NoKeysHeld keys;
    ConsumingFloor floor(rec, 1);
    const auto vessel = Record([&] { rec->clbk()->clbkConsumeBufferedKey(OAPI_KEY_G, true, keys.state); });
    const auto ours = Record([&] { floor.clbkConsumeBufferedKey(OAPI_KEY_G, true, keys.state); });
    if (!FloorMatches(state, CallsDiffer(vessel, ours))) return;
    VESSEL3* cb = Opaque(&floor);
    for (auto _ : state) benchmark::DoNotOptimize(cb->clbkConsumeBufferedKey(OAPI_KEY_G, true, keys.state));
}

// 5: the next engine selection, a main group deleted and made anew. Four
// presses go round the cycle of 3, 2, 1 and 4 engines; the floor goes round
// the same four rebuilds.
sim::Vessel* EngineKeyVessel(const NoKeysHeld& keys) {
    FreshWorld();
    sim::Vessel* rec = NewVessel();
    rec->clbk()->clbkConsumeBufferedKey(OAPI_KEY_5, true, const_cast<char*>(keys.state));  // a main group exists
    return rec;
}

class EngineRebuildFloor final : public VESSEL3 {
public:
    // From four recorded presses: their group sizes and the engines they list.
    EngineRebuildFloor(OBJHANDLE h, const std::vector<sim::HostCall>& calls) : VESSEL3(h, 1) {
        const auto made = Only(calls, "CreateThrusterGroup");
        for (std::size_t i = 0; i < made.size() && i < 4; ++i) {
            size_[i] = static_cast<int>(made[i].num[0]);
            for (std::size_t k = 0; k < made[i].handles.size() && k < 4; ++k)
                engines_[k] = const_cast<void*>(made[i].handles[k]);
        }
        group_ = CreateThrusterGroup(engines_, size_[3], THGROUP_MAIN);
    }
    int clbkConsumeBufferedKey(DWORD, bool, char*) override {
        if (group_ != nullptr) DelThrusterGroup(group_, false);
        group_ = CreateThrusterGroup(engines_, size_[next_], THGROUP_MAIN);
        next_ = (next_ + 1) & 3;
        return 0;
    }
    THGROUP_HANDLE group() const { return group_; }

private:
    THRUSTER_HANDLE engines_[4] = {};
    int size_[4] = {};
    int next_ = 0;
    THGROUP_HANDLE group_ = nullptr;
};

void EngineKeyVesselLoop(benchmark::State& state) {
    NoKeysHeld keys;
    sim::Vessel* rec = EngineKeyVessel(keys);
    VESSEL3* cb = Opaque(rec->clbk());
    for (auto _ : state) benchmark::DoNotOptimize(cb->clbkConsumeBufferedKey(OAPI_KEY_5, true, keys.state));
}

void EngineKeyFloor(benchmark::State& state) {
    NoKeysHeld keys;
    sim::Vessel* rec = EngineKeyVessel(keys);
    Vantrel& v = Of(rec);
    auto four_presses = [&](VESSEL3* cb) {
        return Record([&] {
            for (int i = 0; i < 4; ++i) cb->clbkConsumeBufferedKey(OAPI_KEY_5, true, keys.state);
        });
    };
    const void* group_before = v.thg_main;
    const auto vessel = four_presses(rec->clbk());
    EngineRebuildFloor floor(rec, vessel);
    const HandlePairs seeds = {{group_before, floor.group()}};
    const auto ours = four_presses(&floor);
    if (!FloorMatches(state, CallsDiffer(vessel, ours, seeds))) return;
    // The floor alone rebuilds groups from here on, in a host record of the same shape.
    floor.DelThrusterGroup(v.thg_main, false);
    v.thg_main = nullptr;
    VESSEL3* cb = Opaque(&floor);
    for (auto _ : state) benchmark::DoNotOptimize(cb->clbkConsumeBufferedKey(OAPI_KEY_5, true, keys.state));
}

// ---- HUD ----------------------------------------------------------------

// Three engines, arrays ready and tracking, damping on: all five lines, on a
// 16:9 surface (the shifted layout).
const HUDPAINTSPEC kHud{1920, 1080, 960, 540, 0.0, 0};

sim::Vessel* FiveLineVessel() {
    FreshWorld();
    sim::Vessel* rec = NewVessel();
    Vantrel& v = Of(rec);
    v.eng_conf = 1;
    v.solar_status = SOLAR_READY;
    v.track_mode = TRACK_SUN;
    v.killrot_active = 1;
    return rec;
}

// The host's calls and the surface's, as one recording.
struct HudRecording {
    std::vector<sim::HostCall> host;
    std::vector<sim::SketchCall> surface;
};

HudRecording RecordHud(VESSEL3* cb) {
    sim::RecordingSketchpad skp;
    HudRecording out;
    out.host = Record([&] { cb->clbkDrawHUD(0, &kHud, &skp); });
    out.surface = skp.calls;
    for (sim::HostCall& c : out.host)
        for (const void*& h : c.handles)
            if (h == &skp) h = nullptr;  // the surface of this recording only
    return out;
}

std::string SurfaceDiffers(const std::vector<sim::SketchCall>& vessel, const std::vector<sim::SketchCall>& floor) {
    if (vessel.size() != floor.size())
        return "surface calls: " + std::to_string(vessel.size()) + " vs " + std::to_string(floor.size());
    for (std::size_t i = 0; i < vessel.size(); ++i) {
        const sim::SketchCall& a = vessel[i];
        const sim::SketchCall& b = floor[i];
        if (a.kind != b.kind || a.color != b.color || a.x != b.x || a.y != b.y || a.text != b.text || a.len != b.len)
            return "surface call " + std::to_string(i) + " differs";
    }
    return {};
}

// The base HUD, then each line's colour and text as the vessel draws them.
class HudFloor final : public VESSEL3 {
public:
    HudFloor(OBJHANDLE h, const std::vector<sim::SketchCall>& surface) : VESSEL3(h, 1) {
        for (const sim::SketchCall& c : surface) {
            if (c.kind == sim::SketchCall::Color) continue;
            if (count_ == lines_.size()) break;
            texts_[count_] = c.text;
            lines_[count_] = {c.color, c.x, c.y, texts_[count_].c_str(), static_cast<int>(texts_[count_].size())};
            ++count_;
        }
    }
    using VESSEL3::clbkDrawHUD;
    bool clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) override {
        VESSEL3::clbkDrawHUD(mode, hps, skp);
        // Written out line by line, as the vessel draws them: no loop of its own.
        Draw(skp, lines_[0]);
        Draw(skp, lines_[1]);
        Draw(skp, lines_[2]);
        Draw(skp, lines_[3]);
        Draw(skp, lines_[4]);
        return true;
    }

private:
    struct Line {
        DWORD color = 0;
        int x = 0, y = 0;
        const char* text = "";
        int len = 0;
    };
    static void Draw(oapi::Sketchpad* skp, const Line& l) {
        skp->SetTextColor(l.color);
        skp->Text(l.x, l.y, l.text, l.len);
    }
    std::array<Line, 5> lines_{};
    std::array<std::string, 5> texts_;
    std::size_t count_ = 0;
};

// Drawn on the host's plain surface, which draws nothing: what is left is the
// vessel's work and its calls.
void HudVessel(benchmark::State& state) {
    sim::Vessel* rec = FiveLineVessel();
    oapi::Sketchpad surface;
    VESSEL3* cb = Opaque(rec->clbk());
    for (auto _ : state) benchmark::DoNotOptimize(cb->clbkDrawHUD(0, &kHud, &surface));
}

void HudFloorLoop(benchmark::State& state) {
    sim::Vessel* rec = FiveLineVessel();
    const HudRecording vessel = RecordHud(rec->clbk());
    HudFloor floor(rec, vessel.surface);
    const HudRecording ours = RecordHud(&floor);
    std::string diff = CallsDiffer(vessel.host, ours.host);
    if (diff.empty()) diff = SurfaceDiffers(vessel.surface, ours.surface);
    if (diff.empty() && vessel.surface.size() != 10)
        diff = "expected five lines, the vessel drew " + std::to_string(vessel.surface.size() / 2);
    if (!FloorMatches(state, diff)) return;
    oapi::Sketchpad surface;
    VESSEL3* cb = Opaque(&floor);
    for (auto _ : state) benchmark::DoNotOptimize(cb->clbkDrawHUD(0, &kHud, &surface));
}

}  // namespace

void RegisterCrewCallbacks() {
    RegisterPair("clbkConsumeBufferedKey/G", MagnetKeyVessel, MagnetKeyFloor);
    RegisterPair("clbkConsumeBufferedKey/5", EngineKeyVesselLoop, EngineKeyFloor);
    RegisterPair("clbkDrawHUD/five_lines", HudVessel, HudFloorLoop);
}

}  // namespace bench
