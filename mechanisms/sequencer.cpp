// The post-step: the sequenced mechanisms advance, the solar arrays track the
// sun once extended, and the step length is kept for the next tracking step.
#include "mechanisms/sequencer.h"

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

struct Sequenced {
    int Vantrel::*status;
    double Vantrel::*pos;
    UINT Vantrel::*anim;
};

// In the order they are processed; PANEL1 and PANELEND are not sequenced.
constexpr Sequenced kSequenced[] = {
    {&Vantrel::magnet_status, &Vantrel::magnet_pos, &Vantrel::anim_magnet},
    {&Vantrel::vhf_status, &Vantrel::vhf_pos, &Vantrel::anim_vhf},
    {&Vantrel::hf_status, &Vantrel::hf_pos, &Vantrel::anim_hf},
    {&Vantrel::panelext_status, &Vantrel::panelext_pos, &Vantrel::anim_panelext},
};
static_assert(sizeof(kSequenced) / sizeof(kSequenced[0]) == 4, "four sequenced mechanisms");

}  // namespace

void Vantrel::clbkPostStep(double /*simt*/, double simdt, double /*mjd*/) {
    for (const Sequenced& m : kSequenced) {
        if (!vantrel::StepMechanism(this->*m.status, this->*m.pos, simdt)) continue;
        SetAnimation(this->*m.anim, this->*m.pos);
        // A completed extension makes the solar arrays ready for tracking.
        if (m.status == &Vantrel::panelext_status && panelext_status == MECH_DEPLOYED) solar_status = SOLAR_READY;
    }
    if (solar_status == SOLAR_READY) SolarArrayTracking();
    last_simdt = simdt;  // the next tracking step works with this step's length
}
