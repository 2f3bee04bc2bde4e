/*
 * Hands key presses and held-key polls to the focus vessel's callbacks on a local copy, so a
 * callback's writes never reach held_.
 */
#include "sim/world/keyboard.h"

#include "sim/world/log_call.h"
#include "sim/world/vessel.h"

namespace sim {

bool Keyboard::press(Vessel* focus, DWORD key, bool shift) const {
    if (focus == nullptr) return false;
    std::array<char, 256> state = held_;
    if (shift) state[OAPI_KEY_LSHIFT] = char(0x80);
    state[key & 0xFF] = char(0x80);
    const int consumed = focus->clbk()->clbkConsumeBufferedKey(key, true, state.data());
    // Back to the held value, not to 0: a key also held down still reads 0x80 during its key-up
    // call.
    state[key & 0xFF] = held_[key & 0xFF];
    focus->clbk()->clbkConsumeBufferedKey(key, false, state.data());
    if (consumed == 0 && logging()) LogCall("HostKey", {double(key)});
    return consumed != 0;
}

void Keyboard::poll(Vessel* focus) const {
    if (focus == nullptr) return;
    std::array<char, 256> state = held_;
    focus->clbk()->clbkConsumeDirectKey(state.data());
}

}  // namespace sim
