/*
 * Translates the key names used in scripts into the host's key codes. KeyCode walks a constant
 * table from the top and compares names without regard to ASCII letter case; the first row that
 * matches gives the code.
 */
#include "sim/script/key_names.h"

#include "Orbitersdk.h"

namespace sim {
namespace {

// One row of the table. Two rows may share a code, as "shift" and "lshift" do, so a code does not
// lead back to a single name.
struct KeyName {
    std::string_view name;
    DWORD code;
};

// Names must be written in lower case here, because the comparison lowers just the caller's text:
// a row named "F1" could not be found.
constexpr KeyName kKeyNames[] = {
    {"a", OAPI_KEY_A},
    {"b", OAPI_KEY_B},
    {"c", OAPI_KEY_C},
    {"d", OAPI_KEY_D},
    {"e", OAPI_KEY_E},
    {"f", OAPI_KEY_F},
    {"g", OAPI_KEY_G},
    {"h", OAPI_KEY_H},
    {"i", OAPI_KEY_I},
    {"j", OAPI_KEY_J},
    {"k", OAPI_KEY_K},
    {"l", OAPI_KEY_L},
    {"m", OAPI_KEY_M},
    {"n", OAPI_KEY_N},
    {"o", OAPI_KEY_O},
    {"p", OAPI_KEY_P},
    {"q", OAPI_KEY_Q},
    {"r", OAPI_KEY_R},
    {"s", OAPI_KEY_S},
    {"t", OAPI_KEY_T},
    {"u", OAPI_KEY_U},
    {"v", OAPI_KEY_V},
    {"w", OAPI_KEY_W},
    {"x", OAPI_KEY_X},
    {"y", OAPI_KEY_Y},
    {"z", OAPI_KEY_Z},
    {"0", OAPI_KEY_0},
    {"1", OAPI_KEY_1},
    {"2", OAPI_KEY_2},
    {"3", OAPI_KEY_3},
    {"4", OAPI_KEY_4},
    {"5", OAPI_KEY_5},
    {"6", OAPI_KEY_6},
    {"7", OAPI_KEY_7},
    {"8", OAPI_KEY_8},
    {"9", OAPI_KEY_9},
    {"numpad0", OAPI_KEY_NUMPAD0},
    {"numpad1", OAPI_KEY_NUMPAD1},
    {"numpad2", OAPI_KEY_NUMPAD2},
    {"numpad3", OAPI_KEY_NUMPAD3},
    {"numpad4", OAPI_KEY_NUMPAD4},
    {"numpad5", OAPI_KEY_NUMPAD5},
    {"numpad6", OAPI_KEY_NUMPAD6},
    {"numpad7", OAPI_KEY_NUMPAD7},
    {"numpad8", OAPI_KEY_NUMPAD8},
    {"numpad9", OAPI_KEY_NUMPAD9},
    {"shift", OAPI_KEY_LSHIFT},
    {"lshift", OAPI_KEY_LSHIFT},
    {"rshift", OAPI_KEY_RSHIFT},
    {"lcontrol", OAPI_KEY_LCONTROL},
    {"lalt", OAPI_KEY_LALT},
    {"escape", OAPI_KEY_ESCAPE},
    {"tab", OAPI_KEY_TAB},
    {"return", OAPI_KEY_RETURN},
    {"space", OAPI_KEY_SPACE},
    {"back", OAPI_KEY_BACK},
    {"minus", OAPI_KEY_MINUS},
    {"equals", OAPI_KEY_EQUALS},
    {"lbracket", OAPI_KEY_LBRACKET},
    {"rbracket", OAPI_KEY_RBRACKET},
    {"semicolon", OAPI_KEY_SEMICOLON},
    {"apostrophe", OAPI_KEY_APOSTROPHE},
    {"grave", OAPI_KEY_GRAVE},
    {"backslash", OAPI_KEY_BACKSLASH},
    {"comma", OAPI_KEY_COMMA},
    {"period", OAPI_KEY_PERIOD},
    {"slash", OAPI_KEY_SLASH},
    {"multiply", OAPI_KEY_MULTIPLY},
    {"subtract", OAPI_KEY_SUBTRACT},
    {"add", OAPI_KEY_ADD},
    {"decimal", OAPI_KEY_DECIMAL},
    {"numlock", OAPI_KEY_NUMLOCK},
    {"scroll", OAPI_KEY_SCROLL},
    {"capital", OAPI_KEY_CAPITAL},
    {"f1", OAPI_KEY_F1},
    {"f2", OAPI_KEY_F2},
    {"f3", OAPI_KEY_F3},
    {"f4", OAPI_KEY_F4},
    {"f5", OAPI_KEY_F5},
    {"f6", OAPI_KEY_F6},
    {"f7", OAPI_KEY_F7},
    {"f8", OAPI_KEY_F8},
    {"f9", OAPI_KEY_F9},
    {"f10", OAPI_KEY_F10},
    {"f11", OAPI_KEY_F11},
    {"f12", OAPI_KEY_F12},
};

// Lowers a but not b, so b must already be in lower case. The ranges are spelled out instead of
// calling std::tolower, which depends on the locale; bytes outside A to Z are compared as they
// are.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
        if (c != b[i]) return false;
    }
    return true;
}

}  // namespace

// On an unknown name code keeps its old value, so the caller must look at the result before using
// it. The name is matched whole: a prefix such as "shift+" has to be taken off first.
bool KeyCode(std::string_view name, DWORD& code) {
    for (const KeyName& k : kKeyNames) {
        if (!SameIgnoringCase(name, k.name)) continue;
        code = k.code;
        return true;
    }
    return false;
}

}  // namespace sim
