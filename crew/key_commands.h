// The crew's single-key commands, in the order the key is tested. Each is
// carried out by the folder whose state it changes.
#pragma once

#include <iterator>

#include "Orbitersdk.h"
#include "attitude/damping.h"
#include "config/engine_config.h"
#include "mechanisms/mechanism_commands.h"
#include "mechanisms/mechanism_table.h"
#include "mechanisms/sun_tracking.h"
#include "module/vantrel.h"

namespace vantrel {

// What the callback tells the host after the action.
enum class KeyResult {
    Consumed,  // always 1
    ShiftRule,  // 1 with Shift held, else 0
};

struct KeyCommand {
    DWORD key;
    const char* label;
    const char* description;
    bool needs_shift;
    void (*perform)(Vantrel& v);
    KeyResult result;
};

// The command of a mechanism's own key.
template <MechanismId M>
constexpr KeyCommand MechanismKey(const char* label, const char* description) {
    static_assert(kMechanisms[M].command_key != 0, "a mechanism with a key of its own");
    return {kMechanisms[M].command_key, label, description, false, &ToggleMechanism<M>, KeyResult::Consumed};
}

// Any other key is consumed with Shift held and passed on without it.
inline constexpr KeyCommand kKeyCommands[] = {
    MechanismKey<kMagnet>("G", "Start or reverse the Magnet assembly"),
    // Nothing moves PANEL1 (its animation has no parts): the key only switches the saved status.
    MechanismKey<kPanel1>(
        "K", "Switch the PANEL1 status between retracting and deploying (kept in the scenario; no part moves)"),
    MechanismKey<kPanelExt>("1", "Extend or retract the solar arrays"),
    {OAPI_KEY_2, "2", "Switch the solar arrays between sun tracking and lock", false, &SwitchTrackLock,
     KeyResult::Consumed},
    MechanismKey<kVhf>("3", "Start or reverse the VHF antenna elements"),
    MechanismKey<kHf>("4", "Start or reverse the HF antenna booms"),
    {OAPI_KEY_5, "5", "Select the next main-engine configuration (4, 3, 2, 1 engines)", false, &SelectNextEngines,
     KeyResult::ShiftRule},
    {OAPI_KEY_NUMPAD5, "Shift+NumPad5", "Switch rotation damping on or off", true, &SwitchDamping, KeyResult::Consumed},
};
static_assert(std::size(kKeyCommands) == 8, "eight command keys; every other key follows the Shift rule");

}  // namespace vantrel
