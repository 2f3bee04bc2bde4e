// The vessel's six deployable mechanisms, one row each: the members that hold
// a mechanism's status and position, the animation that shows the position,
// its scenario key and the key that starts or reverses it. The sequencer, the
// key commands, the scenario block and the animations read these rows, each
// in its own order.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "Orbitersdk.h"
#include "module/vantrel.h"

namespace vantrel {

// An animation and the member whose value is its state.
struct AnimatedPosition {
    UINT Vantrel::*anim;
    double Vantrel::*pos;  // a mechanism's 0 retracted to 1 deployed; the arrays' rotation [rev]
};

struct Mechanism {
    std::string_view key;  // scenario key, as written
    int Vantrel::*status;  // MECH_ code
    AnimatedPosition shown;
    DWORD command_key;  // starts or reverses it; 0: none
};

enum MechanismId : std::size_t { kMagnet, kPanel1, kPanelExt, kPanelEnd, kVhf, kHf, kMechanismCount };

// In the order the scenario block writes them.
inline constexpr Mechanism kMechanisms[] = {
    {"Magnet", &Vantrel::magnet_status, {&Vantrel::anim_magnet, &Vantrel::magnet_pos}, OAPI_KEY_G},
    {"PANEL1", &Vantrel::panel1_status, {&Vantrel::anim_panel1, &Vantrel::panel1_pos}, OAPI_KEY_K},
    {"PANELEXT", &Vantrel::panelext_status, {&Vantrel::anim_panelext, &Vantrel::panelext_pos}, OAPI_KEY_1},
    {"PANELEND", &Vantrel::panelend_status, {&Vantrel::anim_panelend, &Vantrel::panelend_pos}, 0},
    {"VHF", &Vantrel::vhf_status, {&Vantrel::anim_vhf, &Vantrel::vhf_pos}, OAPI_KEY_3},
    {"HF", &Vantrel::hf_status, {&Vantrel::anim_hf, &Vantrel::hf_pos}, OAPI_KEY_4},
};
static_assert(std::size(kMechanisms) == kMechanismCount, "a row for every mechanism");

// The solar arrays' rotation: an animated position without a MECH_ status.
inline constexpr AnimatedPosition kArrayRotation{&Vantrel::anim_track, &Vantrel::track_pos};

constexpr const AnimatedPosition* ShownBy(MechanismId id) { return &kMechanisms[id].shown; }

}  // namespace vantrel
