// The post-step: the sequenced mechanisms advance, the solar arrays track the
// sun once extended, and the step length is kept for the next tracking step.
#include "mechanisms/sequencer.h"

#include <iterator>

#include "mechanisms/mechanism_table.h"
#include "module/codes.h"
#include "module/vantrel.h"

bool vantrel::StepMechanism(int& status, double& pos, double simdt) {
    if (status < MECH_RETRACTING) return false;
    const double step = simdt * MECH_RATE;
    if (status == MECH_RETRACTING) {
        if (pos > 0.0) {
            pos = pos - step < 0.0 ? 0.0 : pos - step;
        } else {
            status = MECH_RETRACTED;
        }
    } else {  // MECH_DEPLOYING, or any higher value
        if (pos < 1.0) {
            pos = pos + step > 1.0 ? 1.0 : pos + step;
        } else {
            status = MECH_DEPLOYED;
        }
    }
    return true;
}

namespace {

using vantrel::kMechanisms;
using vantrel::Mechanism;
using vantrel::MechanismId;

struct Sequenced {
    MechanismId id;
    bool readies_arrays;  // a completed deployment makes the solar arrays ready for tracking
};

// In the order they are processed; PANEL1 and PANELEND are not sequenced.
constexpr Sequenced kSequenced[] = {
    {vantrel::kMagnet, false},
    {vantrel::kVhf, false},
    {vantrel::kHf, false},
    {vantrel::kPanelExt, true},
};
static_assert(std::size(kSequenced) == 4, "four sequenced mechanisms");

}  // namespace

void Vantrel::StepMechanisms(double simdt) {
    for (const Sequenced& s : kSequenced) {
        const Mechanism& m = kMechanisms[s.id];
        int& status = this->*m.status;
        double& pos = this->*m.shown.pos;
        if (!vantrel::StepMechanism(status, pos, simdt)) continue;
        SetAnimation(this->*m.shown.anim, pos);
        if (s.readies_arrays && status == MECH_DEPLOYED) solar_status = SOLAR_READY;
    }
}
