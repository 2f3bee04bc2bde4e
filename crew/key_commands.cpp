#include "crew/key_commands.h"

#include "attitude/reaction_wheels.h"
#include "module/vantrel.h"

namespace {

void Perform(Vantrel& v, KeyAction action) {
    switch (action) {
        case KeyAction::ToggleMagnet: v.magnet_status = ToggledStatus(v.magnet_status); break;
        case KeyAction::TogglePanel1: v.panel1_status = ToggledStatus(v.panel1_status); break;
        case KeyAction::TogglePanelExt: v.panelext_status = ToggledStatus(v.panelext_status); break;
        case KeyAction::SwitchTrackLock: v.track_mode = SwitchedTrackMode(v.track_mode); break;
        case KeyAction::ToggleVhf: v.vhf_status = ToggledStatus(v.vhf_status); break;
        case KeyAction::ToggleHf: v.hf_status = ToggledStatus(v.hf_status); break;
        case KeyAction::NextEngineConfig:
            v.eng_conf = NextEngineConfig(v.eng_conf);
            v.ApplyEngineConfig();  // also for a code the cycle leaves alone
            break;
        case KeyAction::SwitchDamping: v.killrot_active = v.killrot_active == 0 ? 1 : 0; break;
    }
}

}  // namespace

int Vantrel::clbkConsumeBufferedKey(DWORD key, bool down, char* keystate) {
    if (!down) return 0;
    const bool shift = ShiftHeld(keystate);
    for (const KeyCommand& c : kKeyCommands) {
        if (c.key != key || (c.needs_shift && !shift)) continue;
        Perform(*this, c.action);
        if (c.result == KeyResult::Consumed) return 1;
        break;
    }
    return shift ? 1 : 0;
}
