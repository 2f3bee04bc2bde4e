// The vessel's own lines in its scenario block, before the host's default state.
#include <array>
#include <string_view>

#include "Orbitersdk.h"
#include "module/vantrel.h"
#include "scenario/value_text.h"

namespace {

// A member behind one value of a line.
struct Field {
    int Vantrel::*i;
    double Vantrel::*d;
};
constexpr Field I(int Vantrel::*m) { return {m, nullptr}; }
constexpr Field D(double Vantrel::*m) { return {nullptr, m}; }

constexpr std::size_t kMaxFields = 4;

struct StateLine {
    std::string_view key;
    std::string_view format;
    std::array<Field, kMaxFields> fields;  // in the order of the format; unused ones empty
};

// Written in this order. The engine code's text ends in a blank.
constexpr std::array<StateLine, 8> kWrittenLines{{
    {"Magnet", "%d %0.4f", {I(&Vantrel::magnet_status), D(&Vantrel::magnet_pos)}},
    {"PANEL1", "%d %0.4f", {I(&Vantrel::panel1_status), D(&Vantrel::panel1_pos)}},
    {"SOLP", "%d %0.4f %d %0.4f",
     {I(&Vantrel::solar_status), D(&Vantrel::solar_aux_pos), I(&Vantrel::track_mode), D(&Vantrel::track_pos)}},
    {"PANELEXT", "%d %0.4f", {I(&Vantrel::panelext_status), D(&Vantrel::panelext_pos)}},
    {"PANELEND", "%d %0.4f", {I(&Vantrel::panelend_status), D(&Vantrel::panelend_pos)}},
    {"VHF", "%d %0.4f", {I(&Vantrel::vhf_status), D(&Vantrel::vhf_pos)}},
    {"HF", "%d %0.4f", {I(&Vantrel::hf_status), D(&Vantrel::hf_pos)}},
    {"eng_conf", "%d ", {I(&Vantrel::eng_conf)}},
}};
static_assert(kWrittenLines.size() == 8, "eight lines of the vessel's own");
// Each written line fits its buffer: at most four values, blanks between them.
static_assert(ValueText::kCapacity >= kMaxFields * (kMaxFixed4Chars + 1));

// The host takes a line's key as a mutable text (it only reads it), so each key
// is copied into a buffer of this many characters and the terminator.
constexpr std::size_t kMaxKeyChars = 8;
constexpr bool KeysFit() {
    for (const StateLine& line : kWrittenLines)
        if (line.key.size() > kMaxKeyChars) return false;
    return true;
}
static_assert(KeysFit(), "every written key fits its buffer");

// Tested in this order against the line's first characters, as many as the
// key is long, ignoring case; no key begins another, so at most one matches.
// The "8" after the engine code never matches: the integer takes every digit.
constexpr std::array<StateLine, 8> kReadKeys{{
    {"Magnet", "%d %lf", {I(&Vantrel::magnet_status), D(&Vantrel::magnet_pos)}},
    {"PANEL1", "%d %lf", {I(&Vantrel::panel1_status), D(&Vantrel::panel1_pos)}},
    {"PANELEXT", "%d %lf", {I(&Vantrel::panelext_status), D(&Vantrel::panelext_pos)}},
    {"PANELEND", "%d %lf", {I(&Vantrel::panelend_status), D(&Vantrel::panelend_pos)}},
    {"SOLP", "%d%lf%d%lf",
     {I(&Vantrel::solar_status), D(&Vantrel::solar_aux_pos), I(&Vantrel::track_mode), D(&Vantrel::track_pos)}},
    {"VHF", "%d %lf", {I(&Vantrel::vhf_status), D(&Vantrel::vhf_pos)}},
    {"HF", "%d %lf", {I(&Vantrel::hf_status), D(&Vantrel::hf_pos)}},
    {"eng_conf", "%d8", {I(&Vantrel::eng_conf)}},
}};
static_assert(kReadKeys.size() == 8, "the same eight keys");

// Re-applied after every line read, in this order.
struct AnimatedPosition {
    UINT Vantrel::*anim;
    double Vantrel::*pos;
};
constexpr std::array<AnimatedPosition, 7> kLoadedAnimations{{
    {&Vantrel::anim_magnet, &Vantrel::magnet_pos},
    {&Vantrel::anim_panel1, &Vantrel::panel1_pos},
    {&Vantrel::anim_panelext, &Vantrel::panelext_pos},
    {&Vantrel::anim_track, &Vantrel::track_pos},
    {&Vantrel::anim_panelend, &Vantrel::panelend_pos},
    {&Vantrel::anim_vhf, &Vantrel::vhf_pos},
    {&Vantrel::anim_hf, &Vantrel::hf_pos},
}};
static_assert(kLoadedAnimations.size() == 7, "seven animations");

// The members of a line as value references; returns how many there are.
std::size_t Refs(Vantrel& v, const StateLine& line, std::array<ValueRef, kMaxFields>& refs) {
    std::size_t n = 0;
    for (const Field& f : line.fields) {
        if (f.i != nullptr) refs[n++] = {&(v.*f.i), nullptr};
        else if (f.d != nullptr) refs[n++] = {nullptr, &(v.*f.d)};
    }
    return n;
}

}  // namespace

void Vantrel::clbkSaveState(FILEHANDLE scn) {
    for (const StateLine& line : kWrittenLines) {
        std::array<ValueRef, kMaxFields> refs;
        const std::size_t n = Refs(*this, line, refs);
        ValueText text;
        FormatValues(line.format, refs.data(), n, text);  // fits by the capacity above
        std::array<char, kMaxKeyChars + 1> key{};
        line.key.copy(key.data(), kMaxKeyChars);
        oapiWriteScenario_string(scn, key.data(), text.data());
    }
    SaveDefaultState(scn);
}

void Vantrel::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line;
    while (oapiReadScenario_nextline(scn, line)) {
        for (const StateLine& key : kReadKeys) {
            if (!StartsWithKey(line, key.key)) continue;
            std::array<ValueRef, kMaxFields> refs;
            const std::size_t n = Refs(*this, key, refs);
            ScanValues(line + key.key.size(), key.format, refs.data(), n);
        }
        ParseScenarioLineEx(line, status);
        for (const AnimatedPosition& a : kLoadedAnimations) SetAnimation(this->*a.anim, this->*a.pos);
        ApplyEngineConfig();
    }
}
