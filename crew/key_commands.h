// The crew's single-key commands, in the order the key is tested.
#pragma once

#include <array>

#include "Orbitersdk.h"
#include "module/codes.h"

enum class KeyAction {
    ToggleMagnet,
    TogglePanel1,
    TogglePanelExt,
    SwitchTrackLock,
    ToggleVhf,
    ToggleHf,
    NextEngineConfig,
    SwitchDamping,
};

// What the callback tells the host after the action.
enum class KeyResult {
    Consumed,   // always 1
    ShiftRule,  // 1 with Shift held, else 0
};

struct KeyCommand {
    DWORD key;
    const char* label;
    const char* description;
    bool needs_shift;
    KeyAction action;
    KeyResult result;
};

// Any other key is consumed with Shift held and passed on without it.
constexpr std::array<KeyCommand, 8> kKeyCommands{{
    {OAPI_KEY_G, "G", "Start or reverse the Magnet assembly", false, KeyAction::ToggleMagnet, KeyResult::Consumed},
    // Nothing moves PANEL1 (its animation has no parts): the key only switches the saved status.
    {OAPI_KEY_K, "K",
     "Switch the PANEL1 status between retracting and deploying (kept in the scenario; no part moves)", false,
     KeyAction::TogglePanel1, KeyResult::Consumed},
    {OAPI_KEY_1, "1", "Extend or retract the solar arrays", false, KeyAction::TogglePanelExt, KeyResult::Consumed},
    {OAPI_KEY_2, "2", "Switch the solar arrays between sun tracking and lock", false, KeyAction::SwitchTrackLock,
     KeyResult::Consumed},
    {OAPI_KEY_3, "3", "Start or reverse the VHF antenna elements", false, KeyAction::ToggleVhf, KeyResult::Consumed},
    {OAPI_KEY_4, "4", "Start or reverse the HF antenna booms", false, KeyAction::ToggleHf, KeyResult::Consumed},
    {OAPI_KEY_5, "5", "Select the next main-engine configuration (4, 3, 2, 1 engines)", false,
     KeyAction::NextEngineConfig, KeyResult::ShiftRule},
    {OAPI_KEY_NUMPAD5, "Shift+NumPad5", "Switch rotation damping on or off", true, KeyAction::SwitchDamping,
     KeyResult::Consumed},
}};
static_assert(kKeyCommands.size() == 8, "eight command keys; every other key follows the Shift rule");

// A mechanism started or reversed by its key: retracted or retracting
// deploys, anything else (deployed, deploying, an unknown code) retracts.
constexpr int ToggledStatus(int status) {
    return status == MECH_RETRACTED || status == MECH_RETRACTING ? MECH_DEPLOYING : MECH_RETRACTING;
}

// Tracking becomes locking; locking or locked goes back to tracking; off and
// unknown modes stay as they are.
constexpr int SwitchedTrackMode(int mode) {
    switch (mode) {
        case TRACK_SUN: return TRACK_LOCKING;
        case TRACK_LOCKING:
        case TRACK_LOCKED: return TRACK_SUN;
        default: return mode;
    }
}

// The engine cycle 0 -> 1 -> 2 -> 3 -> 0; a code outside it stays.
constexpr int NextEngineConfig(int code) { return code >= 0 && code <= 2 ? code + 1 : code == 3 ? 0 : code; }
