// Reaction wheels: Shift with the numeric keypad changes the vessel's angular
// velocity directly, at a fixed angular acceleration and up to a fixed rate.
#pragma once

#include <iterator>

#include "Orbitersdk.h"
#include "module/angles.h"

namespace vantrel {

// Angular acceleration of the wheels, 2 deg/s^2 [rad/s^2].
constexpr double RW_ANG_ACCEL = kRadPerDeg * 2;
// Rate the keypad never drives a component beyond, 10 deg/s [rad/s].
constexpr double RW_MAX_RATE = kRadPerDeg * 10;

// One keypad key of the wheels: the component of the angular velocity it
// drives and the direction.
struct WheelKey {
    DWORD key;
    const char* label;
    const char* description;
    int axis;  // 0 x, 1 y, 2 z (vessel frame)
    int sign;  // +1 increase, -1 decrease
};

// In the order the keys are processed: each axis's increase key, then its decrease key.
constexpr WheelKey kWheelKeys[] = {
    {OAPI_KEY_NUMPAD2, "Shift+NumPad2", "Rotate about the x axis, increasing", 0, +1},
    {OAPI_KEY_NUMPAD8, "Shift+NumPad8", "Rotate about the x axis, decreasing", 0, -1},
    {OAPI_KEY_NUMPAD1, "Shift+NumPad1", "Rotate about the y axis, increasing", 1, +1},
    {OAPI_KEY_NUMPAD3, "Shift+NumPad3", "Rotate about the y axis, decreasing", 1, -1},
    {OAPI_KEY_NUMPAD6, "Shift+NumPad6", "Rotate about the z axis, increasing", 2, +1},
    {OAPI_KEY_NUMPAD4, "Shift+NumPad4", "Rotate about the z axis, decreasing", 2, -1},
};
static_assert(std::size(kWheelKeys) == 6, "two keys for each of the three axes");

// Left or right Shift held in a key-state array.
inline bool ShiftHeld(const char* keystate) {
    return KEYDOWN(keystate, OAPI_KEY_LSHIFT) || KEYDOWN(keystate, OAPI_KEY_RSHIFT);
}

// The angular velocity [rad/s] after one frame of held keypad keys, dt the
// step length [s]. Shift is not looked at here. A component already beyond
// the limit is not pulled back by the key that would drive it further.
VECTOR3 WheelRates(VECTOR3 w, const char* keystate, double dt);

}  // namespace vantrel
