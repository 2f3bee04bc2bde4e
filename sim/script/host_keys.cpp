/*
 * Looks up what the simulator itself would do with a key, as text for a message and a flag for a
 * change of time acceleration. Nothing here carries out an action.
 */
#include "sim/script/host_keys.h"

namespace sim {
namespace {

constexpr HostKey kHostKeys[] = {
    {OAPI_KEY_NUMPAD5, "turn on kill-rotation and fire the thrusters to stop the vessel's rotation", false},
    {OAPI_KEY_LBRACKET, "turn on the prograde autopilot and fire the thrusters", false},
    {OAPI_KEY_RBRACKET, "turn on the retrograde autopilot and fire the thrusters", false},
    {OAPI_KEY_SEMICOLON, "turn on the orbit-normal autopilot and fire the thrusters", false},
    {OAPI_KEY_APOSTROPHE, "turn on the orbit-antinormal autopilot and fire the thrusters", false},
    {OAPI_KEY_L, "turn on the level-with-horizon autopilot and fire the thrusters", false},
    {OAPI_KEY_A, "turn on the hold-altitude autopilot", false},
    {OAPI_KEY_MULTIPLY, "cut the main and retro thrust", false},
    {OAPI_KEY_T, "raise the time acceleration tenfold, and with it the frame length", true},
    {OAPI_KEY_R, "lower the time acceleration tenfold, and with it the frame length", true},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it. A key without a row gives null.
const HostKey* HostKeyAction(DWORD key) {
    for (const HostKey& k : kHostKeys)
        if (k.key == key) return &k;
    return nullptr;
}

}  // namespace sim
