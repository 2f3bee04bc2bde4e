/*
 * Runs the first table command that matches a pressed key.
 */
#include "crew/key_commands.h"

#include "attitude/reaction_wheels.h"
#include "module/vantrel.h"

int Vantrel::PerformKeyCommand(DWORD key, bool down, char* keystate) {
    if (!down) return 0;
    const bool shift = vantrel::ShiftHeld(keystate);
    for (const vantrel::KeyCommand& c : vantrel::kKeyCommands) {
        if (c.key != key || (c.needs_shift && !shift)) continue;
        c.perform(*this);
        if (c.result == vantrel::KeyResult::Consumed) return 1;
        // A ShiftRule command leaves the loop here and shares the return of keys without a
        // command.
        break;
    }
    return shift ? 1 : 0;
}
