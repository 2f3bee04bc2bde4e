#include "module/vantrel.h"

#include "module/codes.h"

Vantrel::Vantrel(OBJHANDLE hVessel, int flightmodel)
    : VESSEL3(hVessel, flightmodel),
      hf_status(MECH_DEPLOYED),
      magnet_status(MECH_RETRACTED),
      panel1_status(MECH_DEPLOYED),
      panelext_status(MECH_DEPLOYED),
      panelend_status(MECH_DEPLOYED),
      vhf_status(MECH_DEPLOYED),
      last_simdt(0.0),
      solar_aux_pos(0.25),
      track_mode(TRACK_OFF),
      solar_status(SOLAR_INITIAL),
      killrot_active(0),
      magnet_pos(0.0),
      panel1_pos(0.0),
      panelext_pos(0.0),
      panelend_pos(0.0),
      track_pos(0.25),
      vhf_pos(0.0),
      hf_pos(0.0),
      th_rcs{},
      th_group{},
      thg_main(nullptr),
      th_main{},
      eng_conf(0),
      engine_config_applied(false),
      anim_magnet(0),
      anim_panel1(0),
      anim_panelext(0),
      anim_panelend(0),
      anim_track(0),
      anim_vhf(0),
      anim_hf(0) {
    DefineAnimations();
}
