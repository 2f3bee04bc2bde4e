// The SDK's FMATRIX4 constructor reads one element it has not set (a comma
// for an '='), and a class derived from Sketchpad emits GetWorldTransform,
// which makes one: the warning is the SDK's, at its line.
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "tools/realhost_pilot/hud_tap.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace pilot {
namespace {

using DrawHud = bool (VESSEL3::*)(int, const HUDPAINTSPEC*, oapi::Sketchpad*);

// The host's export of VESSEL3::clbkDrawHUD, which draws its default HUD.
constexpr char kBaseDrawHud[] = "_ZN7VESSEL311clbkDrawHUDEiPK12HUDPAINTSPECPN4oapi9SketchpadE";

// A pointer to member function as GCC lays it out (the Itanium C++ ABI, which
// mingw-w64 follows): the code's address, or 1 + the byte offset of a virtual
// function's slot in the class's table; then the adjustment of `this`.
struct MemberFunction {
    std::uintptr_t code;
    std::ptrdiff_t adjust;
};
static_assert(sizeof(DrawHud) == sizeof(MemberFunction), "a pointer to member function is two words");

template <class F>
MemberFunction Layout(F f) {
    MemberFunction m;
    std::memcpy(&m, &f, sizeof m);
    return m;
}

DrawHud AsDrawHud(std::uintptr_t code) {
    const MemberFunction m{code, 0};
    DrawHud f;
    std::memcpy(&f, &m, sizeof f);
    return f;
}

// Writes one word of read-only code data (a table of virtual functions, an
// import table).
bool WriteWord(std::uintptr_t* at, std::uintptr_t value) {
    DWORD was = 0;
    if (!VirtualProtect(at, sizeof *at, PAGE_READWRITE, &was)) return false;
    *at = value;
    VirtualProtect(at, sizeof *at, was, &was);
    return true;
}

// Every entry of module m's import table that holds `from` now holds `to`;
// the entries changed are added to `patched`.
void PatchImports(HMODULE m, std::uintptr_t from, std::uintptr_t to, std::vector<std::uintptr_t*>& patched) {
    auto* base = reinterpret_cast<BYTE*>(m);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return;
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name != 0; ++d)
        for (auto* t = reinterpret_cast<std::uintptr_t*>(base + d->FirstThunk); *t != 0; ++t)
            if (*t == from && WriteWord(t, to)) patched.push_back(t);
}

// A sketchpad on the client's: what the vessel draws goes on to the client's
// sketchpad, and its texts are kept.
class TextTap : public oapi::Sketchpad {
public:
    TextTap(oapi::Sketchpad* drawn, std::vector<DrawnText>& texts)
        : oapi::Sketchpad(drawn->GetSurface()), drawn_(drawn), texts_(texts) {}

    oapi::Sketchpad* drawn() const { return drawn_; }

    DWORD SetTextColor(DWORD col) override {
        colour_ = col;
        return drawn_->SetTextColor(col);
    }
    bool Text(int x, int y, const char* str, int len) override {
        texts_.push_back({x, y, colour_, std::string(str, len > 0 ? static_cast<std::size_t>(len) : 0)});
        return drawn_->Text(x, y, str, len);
    }
    // The rest of what a vessel's HUD commonly draws, passed on unrecorded.
    oapi::Font* SetFont(oapi::Font* font) override { return drawn_->SetFont(font); }
    oapi::Pen* SetPen(oapi::Pen* pen) override { return drawn_->SetPen(pen); }
    oapi::Brush* SetBrush(oapi::Brush* brush) override { return drawn_->SetBrush(brush); }
    void SetTextAlign(TAlign_horizontal h, TAlign_vertical v) override { drawn_->SetTextAlign(h, v); }
    DWORD SetBackgroundColor(DWORD col) override { return drawn_->SetBackgroundColor(col); }
    void SetBackgroundMode(BkgMode mode) override { drawn_->SetBackgroundMode(mode); }
    DWORD GetCharSize() override { return drawn_->GetCharSize(); }
    DWORD GetTextWidth(const char* str, int len) override { return drawn_->GetTextWidth(str, len); }
    void SetOrigin(int x, int y) override { drawn_->SetOrigin(x, y); }
    void GetOrigin(int* x, int* y) const override { drawn_->GetOrigin(x, y); }
    void Pixel(int x, int y, DWORD col) override { drawn_->Pixel(x, y, col); }
    void MoveTo(int x, int y) override { drawn_->MoveTo(x, y); }
    void LineTo(int x, int y) override { drawn_->LineTo(x, y); }
    void Line(int x0, int y0, int x1, int y1) override { drawn_->Line(x0, y0, x1, y1); }
    void Rectangle(int x0, int y0, int x1, int y1) override { drawn_->Rectangle(x0, y0, x1, y1); }
    void Ellipse(int x0, int y0, int x1, int y1) override { drawn_->Ellipse(x0, y0, x1, y1); }
    void Polygon(const oapi::IVECTOR2* pt, int npt) override { drawn_->Polygon(pt, npt); }
    void Polyline(const oapi::IVECTOR2* pt, int npt) override { drawn_->Polyline(pt, npt); }
    HDC GetDC() override { return drawn_->GetDC(); }

private:
    oapi::Sketchpad* drawn_;
    std::vector<DrawnText>& texts_;
    DWORD colour_ = 0;
};

struct Tapped {
    std::uintptr_t* entry = nullptr;  // the slot in the class's table
    std::uintptr_t original = 0;  // the class's own clbkDrawHUD
    std::vector<std::uintptr_t*> imports;  // the module's imports of the base, tapped
};

std::map<const void*, Tapped> g_tables;  // by table of virtual functions
std::map<const void*, DrawnHud> g_drawn;  // by vessel (its VESSEL3)
std::uintptr_t g_base = 0;  // the host's VESSEL3::clbkDrawHUD
const TextTap* g_tapping = nullptr;  // the tap of the drawing under way
long long g_frame = 0;

const void* TableOf(const void* object) { return *static_cast<void* const*>(object); }

// Never made: its member functions are the tap's code, which the host and the
// vessel call on the vessel itself (so as a member function, `this` passed as
// the platform passes it).
class Tap : public VESSEL3 {
public:
    Tap() = delete;

    // In the class's table in place of its clbkDrawHUD.
    bool Draw(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) {
        DrawnHud& drawn = g_drawn[this];
        drawn = DrawnHud{g_frame, *hps, {}};
        TextTap tap(skp, drawn.texts);
        const TextTap* outer = g_tapping;
        g_tapping = &tap;
        const bool result = (this->*AsDrawHud(g_tables[TableOf(this)].original))(mode, hps, &tap);
        g_tapping = outer;
        return result;
    }

    // In the vessel's import of the host's VESSEL3::clbkDrawHUD: the default
    // HUD, drawn on the client's sketchpad, none of it kept.
    bool DrawBase(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) {
        if (g_tapping != nullptr && skp == g_tapping) skp = g_tapping->drawn();
        return (this->*AsDrawHud(g_base))(mode, hps, skp);
    }
};

}  // namespace

bool TapHud(const VESSEL& v, std::string& error) {
    if (v.Version() < 2) {
        error =
            std::string("vessel \"") + v.GetName() + "\" draws no HUD of its own (its interface is older than VESSEL3)";
        return false;
    }
    // VESSEL has no virtual functions: the table is at the start of VESSEL2,
    // before the VESSEL part that the host's handles point to.
    const void* table = TableOf(static_cast<const VESSEL3*>(&v));
    if (g_tables.count(table) != 0) return true;
    if (g_base == 0) {
        g_base = reinterpret_cast<std::uintptr_t>(GetProcAddress(GetModuleHandleA(nullptr), kBaseDrawHud));
        if (g_base == 0) {
            error = std::string("the host exports no ") + kBaseDrawHud;
            return false;
        }
    }
    const MemberFunction slot = Layout(static_cast<DrawHud>(&VESSEL3::clbkDrawHUD));
    if ((slot.code & 1) == 0) {
        error = "VESSEL3::clbkDrawHUD is not laid out as a virtual function";
        return false;
    }
    auto* entry = reinterpret_cast<std::uintptr_t*>(const_cast<void*>(table)) + (slot.code - 1) / sizeof(void*);
    const std::uintptr_t original = *entry;
    // The vessel's module calls the base through its import table.
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(original), &module)) {
        error = "no module holds the vessel's clbkDrawHUD";
        return false;
    }
    Tapped& tapped = g_tables[table];
    tapped.entry = entry;
    tapped.original = original;
    PatchImports(module, g_base, Layout(&Tap::DrawBase).code, tapped.imports);
    if (!WriteWord(entry, Layout(&Tap::Draw).code)) {
        for (std::uintptr_t* import : tapped.imports) WriteWord(import, g_base);
        g_tables.erase(table);
        error = "cannot write the vessel class's table of virtual functions";
        return false;
    }
    return true;
}

void UntapHuds() {
    for (auto& [table, tapped] : g_tables) {
        WriteWord(tapped.entry, tapped.original);
        for (std::uintptr_t* import : tapped.imports) WriteWord(import, g_base);
    }
    g_tables.clear();
    g_drawn.clear();
}

void SetHudFrame(long long frame) { g_frame = frame; }

const DrawnHud* LastHud(const VESSEL& v) {
    const auto it = g_drawn.find(static_cast<const VESSEL3*>(&v));
    return it == g_drawn.end() ? nullptr : &it->second;
}

}  // namespace pilot
