// The vessel's scenario block under arbitrary lines. The input, split at line
// breaks, is fed to clbkLoadStateEx of a real vessel; what it then saves must
// load into a fresh vessel to the same members, and that vessel must save the
// same lines again. The loaded vessel then flies one step, takes a key press
// and draws its HUD, so that whatever a file can put in its members also
// passes through the code that reads them.
//
// Why text and members both: positions are written with four decimals, so a
// member read back differs from the one saved by up to half a unit of the
// fourth place; its text, though, must not change on the second round
// (a writer and a reader that disagree on any value show up there), and
// every integer must come back exactly.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "module/vantrel.h"
#include "scenario/value_text.h"
#include "sim/api/sketchpad.h"
#include "sim/formats/scenario_block.h"
#include "sim/world/world.h"

namespace {

constexpr int Vantrel::*kInts[] = {
    &Vantrel::magnet_status, &Vantrel::panel1_status,   &Vantrel::solar_status,
    &Vantrel::track_mode,    &Vantrel::panelext_status, &Vantrel::panelend_status,
    &Vantrel::vhf_status,    &Vantrel::hf_status,       &Vantrel::eng_conf,
};
constexpr double Vantrel::*kDoubles[] = {
    &Vantrel::magnet_pos,   &Vantrel::panel1_pos,   &Vantrel::solar_aux_pos, &Vantrel::track_pos,
    &Vantrel::panelext_pos, &Vantrel::panelend_pos, &Vantrel::vhf_pos,       &Vantrel::hf_pos,
};
// The animations that show the positions after every line read.
constexpr struct {
    UINT Vantrel::*anim;
    double Vantrel::*pos;
} kShown[] = {
    {&Vantrel::anim_magnet, &Vantrel::magnet_pos},
    {&Vantrel::anim_panel1, &Vantrel::panel1_pos},
    {&Vantrel::anim_panelext, &Vantrel::panelext_pos},
    {&Vantrel::anim_track, &Vantrel::track_pos},
    {&Vantrel::anim_panelend, &Vantrel::panelend_pos},
    {&Vantrel::anim_vhf, &Vantrel::vhf_pos},
    {&Vantrel::anim_hf, &Vantrel::hf_pos},
};
constexpr std::string_view kOwnKeys[] = {"Magnet", "PANEL1", "SOLP", "PANELEXT", "PANELEND", "VHF", "HF", "eng_conf"};

Vantrel& Of(sim::Vessel* v) { return *static_cast<Vantrel*>(v->iface); }

// Loads lines into a vessel; returns how many the host handed over.
std::size_t Load(sim::Vessel* v, std::vector<std::string> lines) {
    sim::ScenarioBlock block = sim::ScenarioBlock::from_lines(std::move(lines));
    block.file = "fuzz.scn";
    sim::LoadStatus status{&block, {}};
    v->clbk()->clbkLoadStateEx(block.handle(), &status);
    return block.next;
}

std::vector<std::string> Save(sim::Vessel* v) {
    sim::ScenarioBlock block;
    v->clbk()->clbkSaveState(block.handle());
    return block.written;
}

// A position read back from its four-decimal text.
bool SameToFourPlaces(double saved, double loaded) {
    if (std::isnan(saved)) return std::isnan(loaded);
    if (std::isinf(saved)) return loaded == saved;
    return std::fabs(loaded - saved) <= 5e-5 + std::fabs(saved) * 0x1p-52;
}

// Exactly the main group the engine code selects exists.
void CheckMainGroup(sim::Vessel* rec) {
    const Vantrel& v = Of(rec);
    std::size_t main_groups = 0;
    for (const auto& g : rec->groups) main_groups += g->type == THGROUP_MAIN;
    const bool valid = v.eng_conf >= 0 && v.eng_conf <= 3;
    fuzz::Require(main_groups == (valid ? 1u : 0u), "one main group for a valid code, none otherwise");
    fuzz::Require((v.thg_main != nullptr) == valid, "thg_main follows the code");
    if (valid) {
        const sim::ThrusterGroup* g = rec->group_of_type(THGROUP_MAIN);
        fuzz::Require(g == v.thg_main && g->members.size() == std::size_t(4 - v.eng_conf), "main group size");
    }
}

// After a block of at least one line: every animation shows its finite
// position (the host refuses the others), and the main group is the code's.
void CheckLoadedState(sim::Vessel* rec) {
    const Vantrel& v = Of(rec);
    for (const auto& s : kShown) {
        const double pos = v.*s.pos;
        const UINT anim = v.*s.anim;
        fuzz::Require(anim < rec->animations.size(), "animation identifier known to the host");
        if (std::isfinite(pos)) fuzz::Require(rec->animations[anim].state == pos, "animation shows the position");
    }
    CheckMainGroup(rec);
}

void CheckOwnLines(const std::vector<std::string>& written) {
    fuzz::Require(written.size() > std::size(kOwnKeys), "the vessel's lines, then the host's");
    for (std::size_t i = 0; i < std::size(kOwnKeys); ++i) {
        const std::string& line = written[i];
        const std::string head = "  " + std::string(kOwnKeys[i]) + " ";
        fuzz::Require(line.compare(0, head.size(), head) == 0, "own keys in their order");
        fuzz::Require(line.size() <= head.size() + vantrel::ValueText::kCapacity, "value text within its bound");
        fuzz::Require(line.find_first_of("\r\n", head.size()) == std::string::npos, "one line per key");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    sim::World& world = sim::World::get();

    sim::Vessel* a = fuzz::NewVessel("A");
    const std::size_t handed = Load(a, fuzz::SplitLines(data, size));
    if (handed > 0) CheckLoadedState(a);
    a->clbk()->clbkPostCreation();  // as the host does once it has created the vessel
    CheckMainGroup(a);  // a block of no line too
    const std::vector<std::string> first = Save(a);
    CheckOwnLines(first);

    sim::Vessel* b = fuzz::NewVessel("B");
    Load(b, first);
    CheckLoadedState(b);
    const std::vector<std::string> second = Save(b);
    for (std::size_t i = 0; i < std::size(kOwnKeys); ++i)
        fuzz::Require(second[i] == first[i], "a saved block saves again to the same text");
    for (int Vantrel::*m : kInts) fuzz::Require(Of(b).*m == Of(a).*m, "integers come back exactly");
    for (double Vantrel::*m : kDoubles)
        fuzz::Require(SameToFourPlaces(Of(a).*m, Of(b).*m), "positions come back to four places");

    // The loaded vessel flies on.
    std::array<char, 256> keys{};
    world.clock().simstep = 0.1;
    a->clbk()->clbkConsumeDirectKey(keys.data());
    a->clbk()->clbkPreStep(0.0, 0.1, world.clock().mjd);
    a->clbk()->clbkPostStep(0.0, 0.1, world.clock().mjd);
    keys[OAPI_KEY_5] = char(0x80);
    a->clbk()->clbkConsumeBufferedKey(OAPI_KEY_5, true, keys.data());
    a->clbk()->clbkConsumeBufferedKey(OAPI_KEY_5, false, keys.data());
    sim::RecordingSketchpad skp;
    const HUDPAINTSPEC hps{1280, 720, 640, 360, 0.0, 0};
    a->clbk()->clbkDrawHUD(0, &hps, &skp);

    world.reset();  // every vessel goes back to the module before the next input
    return 0;
}
