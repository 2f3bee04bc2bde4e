// The keyboard as the focus vessel sees it: the keys held down for the
// following steps, which it polls every step, and single presses.
#pragma once

#include <array>

#include "host/Orbitersdk.h"

namespace sim {

struct Vessel;

class OAPIFUNC Keyboard {
public:
    void hold(DWORD key) { held_[key & 0xFF] = char(0x80); }
    void release(DWORD key) { held_[key & 0xFF] = 0; }
    void release_all() { held_.fill(0); }
    const std::array<char, 256>& held() const { return held_; }

    // One press of the key (Shift held with it if asked) to the focus vessel:
    // key down, then key up. True if the vessel consumed the key; one it
    // leaves goes to the host, which has nothing bound to it. False without a
    // focus vessel.
    bool press(Vessel* focus, DWORD key, bool shift) const;
    // The focus vessel's poll of the keys held, on a copy it may write to;
    // nothing without a focus vessel.
    void poll(Vessel* focus) const;

private:
    std::array<char, 256> held_{};  // 0x80 for a held key, as the host's key-state array has it
};

}  // namespace sim
