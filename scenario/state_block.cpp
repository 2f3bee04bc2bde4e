// The vessel's own lines in its scenario block, before the host's default state.
#include <array>
#include <cmath>
#include <iterator>
#include <string_view>

#include "Orbitersdk.h"
#include "mechanisms/mechanism_table.h"
#include "module/vantrel.h"
#include "scenario/value_text.h"

namespace {

using namespace vantrel;

// A member behind one value of a line; a position is one a mechanism's
// steps move.
struct Field {
    int Vantrel::*i;
    double Vantrel::*d;
    bool position;
};
constexpr Field I(int Vantrel::*m) { return {m, nullptr, false}; }
constexpr Field D(double Vantrel::*m) { return {nullptr, m, false}; }
constexpr Field P(double Vantrel::*m) { return {nullptr, m, true}; }

// The largest position a line may give: beyond it (1e6 against the
// smallest step of a mechanism, about 1e-7 at the shortest frames) no step
// would ever move the mechanism again.
constexpr double kMaxReadPosition = 1e6;

constexpr std::size_t kMaxFields = 4;

struct StateLine {
    std::string_view key;
    std::string_view write_format;
    std::string_view read_format;
    std::array<Field, kMaxFields> fields;  // in the order of the formats; unused ones empty
};

// A mechanism's line: its status and position.
constexpr StateLine MechanismLine(MechanismId id) {
    const Mechanism& m = kMechanisms[id];
    return {m.key, "%d %0.4f", "%d %lf", {I(m.status), P(m.shown.pos)}};
}

// Written in this order. The engine code's text ends in a blank. A line is
// read when its first characters, as many as the key is long, are the key in
// any letter case; no key begins another, so at most one matches. The "8"
// after the engine code never matches: the integer takes every digit.
constexpr StateLine kStateLines[] = {
    MechanismLine(kMagnet),
    MechanismLine(kPanel1),
    {"SOLP",
     "%d %0.4f %d %0.4f",
     "%d%lf%d%lf",
     {I(&Vantrel::solar_status), D(&Vantrel::solar_aux_pos), I(&Vantrel::track_mode), P(kArrayRotation.pos)}},
    MechanismLine(kPanelExt),
    MechanismLine(kPanelEnd),
    MechanismLine(kVhf),
    MechanismLine(kHf),
    {"eng_conf", "%d ", "%d8", {I(&Vantrel::eng_conf)}},
};
static_assert(std::size(kStateLines) == kMechanismCount + 2, "every mechanism, the solar arrays and the engines");
// Each written line fits its buffer: at most four values, blanks between them.
static_assert(ValueText::kCapacity >= kMaxFields * (kMaxFixed4Chars + 1));

// The host takes a line's key as a mutable text (it only reads it), so each key
// is copied into a buffer of this many characters and the terminator.
constexpr std::size_t kMaxKeyChars = 8;
constexpr bool KeysFit() {
    for (const StateLine& line : kStateLines)
        if (line.key.size() > kMaxKeyChars) return false;
    return true;
}
static_assert(KeysFit(), "every written key fits its buffer");

// Re-applied after every line read, in this order.
constexpr const AnimatedPosition* kReapplied[] = {
    ShownBy(kMagnet),   ShownBy(kPanel1), ShownBy(kPanelExt), &kArrayRotation,
    ShownBy(kPanelEnd), ShownBy(kVhf),    ShownBy(kHf),
};
static_assert(std::size(kReapplied) == kMechanismCount + 1, "every animation");

// The members of a line as value references (read into) or views (written
// from a const vessel); returns how many there are.
template <typename V, typename Ref>
std::size_t Refs(V& v, const StateLine& line, std::array<Ref, kMaxFields>& refs) {
    std::size_t n = 0;
    for (const Field& f : line.fields) {
        if (f.i != nullptr)
            refs[n++] = {&(v.*f.i), nullptr};
        else if (f.d != nullptr)
            refs[n++] = {nullptr, &(v.*f.d)};
    }
    return n;
}

}  // namespace

void Vantrel::SaveStateLines(FILEHANDLE scn) const {
    for (const StateLine& line : kStateLines) {
        std::array<ValueView, kMaxFields> refs;
        const std::size_t n = Refs(*this, line, refs);
        ValueText text;
        FormatValues(line.write_format, refs.data(), n, text);  // fits by the capacity above
        std::array<char, kMaxKeyChars + 1> key{};
        line.key.copy(key.data(), kMaxKeyChars);
        oapiWriteScenario_string(scn, key.data(), text.data());
    }
}

// A line is read into a copy of its members and kept only when each number
// it gave is one: one not finite, or a position beyond any step's reach,
// leaves the line as if it were absent (a vessel stuck for good otherwise).
void Vantrel::ReadStateLine(char* line) {
    for (const StateLine& key : kStateLines) {
        if (!StartsWithKey(line, key.key)) continue;
        std::array<int, kMaxFields> ints{};
        std::array<double, kMaxFields> doubles{};
        std::array<ValueRef, kMaxFields> refs;
        std::size_t n = 0;
        for (const Field& f : key.fields) {
            if (f.i == nullptr && f.d == nullptr) break;
            if (f.i != nullptr) {
                ints[n] = this->*f.i;
                refs[n] = {&ints[n], nullptr};
            } else {
                doubles[n] = this->*f.d;
                refs[n] = {nullptr, &doubles[n]};
            }
            ++n;
        }
        ScanValues(line + key.key.size(), key.read_format, refs.data(), n);
        bool sound = true;
        for (std::size_t k = 0; k < n; ++k) {
            const Field& f = key.fields[k];
            if (f.d == nullptr) continue;
            const double x = doubles[k];
            sound = sound && std::isfinite(x) && !(f.position && std::fabs(x) > kMaxReadPosition);
        }
        if (!sound) continue;
        for (std::size_t k = 0; k < n; ++k) {
            const Field& f = key.fields[k];
            if (f.i != nullptr)
                this->*f.i = ints[k];
            else
                this->*f.d = doubles[k];
        }
    }
}

void Vantrel::ReapplyAnimations() {
    for (const AnimatedPosition* a : kReapplied) SetAnimation(this->*a->anim, this->*a->pos);
}
