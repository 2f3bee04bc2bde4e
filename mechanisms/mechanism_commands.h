// A mechanism started or reversed on the crew's command.
#pragma once

#include "mechanisms/mechanism_table.h"
#include "module/codes.h"
#include "module/vantrel.h"

namespace vantrel {

// Retracted or retracting deploys; anything else (deployed, deploying, an
// unknown code) retracts.
constexpr int ToggledStatus(int status) {
    return status == MECH_RETRACTED || status == MECH_RETRACTING ? MECH_DEPLOYING : MECH_RETRACTING;
}

template <MechanismId M>
void ToggleMechanism(Vantrel& v) {
    int& status = v.*kMechanisms[M].status;
    status = ToggledStatus(status);
}

}  // namespace vantrel
