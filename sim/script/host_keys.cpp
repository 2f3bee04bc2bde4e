/*
 * Holds a fixed table of the keys the simulator acts on, and answers from it which action a key
 * has and what the keys are called. Both functions walk the same table, so a new row shows up in
 * the lookup and in the list of names together.
 */
#include "sim/script/host_keys.h"

namespace sim {
namespace {

// The two flags at the end of a row are changes_time and fells_headless; a row without them has
// both false. Row order is also the order of the names in HostKeyNames.
constexpr HostKey kHostKeys[] = {
    {OAPI_KEY_NUMPAD5, "numpad5", "turn on kill-rotation and fire the thrusters to stop the vessel's rotation"},
    {OAPI_KEY_LBRACKET, "lbracket", "turn on the prograde autopilot and fire the thrusters"},
    {OAPI_KEY_RBRACKET, "rbracket", "turn on the retrograde autopilot and fire the thrusters"},
    {OAPI_KEY_SEMICOLON, "semicolon", "turn on the orbit-normal autopilot and fire the thrusters"},
    {OAPI_KEY_APOSTROPHE, "apostrophe", "turn on the orbit-antinormal autopilot and fire the thrusters"},
    {OAPI_KEY_L, "l", "turn on the level-with-horizon autopilot and fire the thrusters"},
    {OAPI_KEY_A, "a", "turn on the hold-altitude autopilot"},
    {OAPI_KEY_MULTIPLY, "multiply", "cut the main and retro thrust"},
    {OAPI_KEY_T, "t", "raise the time acceleration tenfold, and with it the frame length", true},
    {OAPI_KEY_R, "r", "lower the time acceleration tenfold, and with it the frame length", true},
    {OAPI_KEY_F3, "f3", "open its dialog to select a vessel, which brings it down when it runs headless", false, true},
    {OAPI_KEY_F6, "f6", "open its options dialog, which brings it down when it runs headless", false, true},
    {OAPI_KEY_F8, "f8", "switch the cockpit's panel mode, which brings it down when it runs headless", false, true},
};

}  // namespace

const HostKey* HostKeyAction(DWORD key) {
    for (const HostKey& k : kHostKeys)
        if (k.key == key) return &k;
    return nullptr;
}

std::string HostKeyNames() {
    std::string names;
    // The separator goes before a name and is empty for the first one, so the list has no comma at
    // either end.
    for (const HostKey& k : kHostKeys) names.append(names.empty() ? "" : ", ").append(k.name);
    return names;
}

}  // namespace sim
