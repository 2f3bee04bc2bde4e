#include "module/vantrel.h"

#include "mechanisms/animation_records.h"
#include "mechanisms/sun_tracking.h"
#include "module/codes.h"

namespace {
// The second value of the SOLP line until a scenario gives one.
constexpr double kSolarAuxDefault = 0.25;
}  // namespace

// SOLAR_INITIAL keeps the post-step from tracking until solar_status becomes SOLAR_READY. If a
// scenario makes it ready before the first step, last_simdt is still 0, so that step turns the
// arrays by 0 x 0.04 = 0 rev.
Vantrel::Vantrel(OBJHANDLE hVessel, int flightmodel)
    : VESSEL3(hVessel, flightmodel),
      hf_status(MECH_DEPLOYED),
      magnet_status(MECH_RETRACTED),
      panel1_status(MECH_DEPLOYED),
      panelext_status(MECH_DEPLOYED),
      panelend_status(MECH_DEPLOYED),
      vhf_status(MECH_DEPLOYED),
      last_simdt(0.0),
      solar_aux_pos(kSolarAuxDefault),
      track_mode(TRACK_OFF),
      solar_status(SOLAR_INITIAL),
      killrot_active(DAMPING_OFF),
      magnet_pos(0.0),
      panel1_pos(0.0),
      panelext_pos(0.0),
      panelend_pos(0.0),
      track_pos(vantrel::TRACK_LOCK_POS),
      vhf_pos(0.0),
      hf_pos(0.0),
      th_rcs{},
      th_group{},
      thg_main(nullptr),
      th_main{},
      eng_conf(ENG_FOUR),
      engine_config_applied(false),
      anim_magnet(0),
      anim_panel1(0),
      anim_panelext(0),
      anim_panelend(0),
      anim_track(0),
      anim_vhf(0),
      anim_hf(0) {
    // Called in the body because the initialisers above zero the anim_ members first.
    DefineAnimations();
}

// The records go with the vessel: the host drops its animation components
// after ovcExit without reading them.
Vantrel::~Vantrel() = default;
