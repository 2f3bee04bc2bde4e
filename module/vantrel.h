// The Vantrel deep-space probe: one vessel class of the host.
#pragma once

#include <memory>

#include "Orbitersdk.h"

namespace vantrel {
struct AnimationRecords;  // mechanisms/animation_records.h
}  // namespace vantrel

class Vantrel final : public VESSEL3 {
public:
    Vantrel(OBJHANDLE hVessel, int flightmodel);
    ~Vantrel();
    Vantrel(const Vantrel&) = delete;
    Vantrel& operator=(const Vantrel&) = delete;

    using VESSEL3::clbkDrawHUD;

    void clbkSetClassCaps(FILEHANDLE cfg) override;
    void clbkSaveState(FILEHANDLE scn) override;
    void clbkLoadStateEx(FILEHANDLE scn, void* status) override;
    void clbkPostCreation() override;
    void clbkPreStep(double simt, double simdt, double mjd) override;
    void clbkPostStep(double simt, double simdt, double mjd) override;
    void clbkVisualCreated(VISHANDLE vis, int refcount) override;
    void clbkVisualDestroyed(VISHANDLE vis, int refcount) override;
    int clbkConsumeDirectKey(char* keystate) override;
    int clbkConsumeBufferedKey(DWORD key, bool down, char* keystate) override;
    bool clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) override;

    // The work the callbacks call, each in the folder that owns it.
    void SetPhysicalCaps();  // config/class_caps.cpp
    void DefineAnimations();  // mechanisms/animations.cpp
    void ApplyEngineConfig();  // config/engine_config.cpp
    void StepMechanisms(double simdt);  // mechanisms/sequencer.cpp
    void KeepStepLength(double simdt);  // mechanisms/sequencer.h
    void SolarArrayTracking();  // mechanisms/sun_tracking.cpp
    void DampRotation();  // attitude/damping.cpp
    void DriveReactionWheels(char* keystate);  // attitude/reaction_wheels.cpp
    int PerformKeyCommand(DWORD key, bool down, char* keystate);  // crew/key_commands.cpp
    void DrawStatusLines(int width, int height, oapi::Sketchpad& skp) const;  // crew/hud.cpp
    void SaveStateLines(FILEHANDLE scn) const;  // scenario/state_block.cpp
    void ReadStateLine(char* line);  // scenario/state_block.cpp
    void ReapplyAnimations();  // scenario/state_block.cpp

    // The vessel's state, in the order the per-step path reads it together.
    // Each part is written by the code of the folder that owns it, and only
    // read elsewhere (the HUD and the save through const operations):
    //   the mechanisms (mechanisms/sequencer, mechanism_commands.h): the
    //     six statuses and positions, solar_status, last_simdt;
    //   the sun tracking (mechanisms/sun_tracking.cpp): track_mode, track_pos;
    //   attitude control (attitude/damping.cpp): killrot_active;
    //   the engines (config/propulsion.cpp, engine_config.cpp): th_, thg_main,
    //     eng_conf, engine_config_applied;
    //   the animations (mechanisms/animations.cpp): anim_.
    // Besides, the constructor sets every default, and a saved block's lines
    // are read into their members (scenario/state_block.cpp), solar_aux_pos
    // only there. tools/check_style.sh checks who assigns them.

    // Mechanism statuses: MECH_ codes.
    int hf_status;
    int magnet_status;
    int panel1_status;
    int panelext_status;
    int panelend_status;
    int vhf_status;
    double last_simdt;  // length of the previous step [s]
    double solar_aux_pos;  // second value of the SOLP scenario line
    int track_mode;  // TRACK_ code
    int solar_status;  // SOLAR_ code
    int killrot_active;  // Damping code
    // Mechanism positions, 0 retracted to 1 deployed.
    double magnet_pos;
    double panel1_pos;
    double panelext_pos;
    double panelend_pos;
    double track_pos;  // solar-array rotation [rev]
    double vhf_pos;
    double hf_pos;
    THRUSTER_HANDLE th_rcs[20];
    THRUSTER_HANDLE th_group[4];  // scratch list for CreateThrusterGroup
    THGROUP_HANDLE thg_main;
    THRUSTER_HANDLE th_main[4];
    // The vessel's own transform records; the host's animations refer to them
    // for as long as the vessel exists.
    std::unique_ptr<vantrel::AnimationRecords> anim_records;
    int eng_conf;  // EngineConfig code: 0..3 select 4..1 engines
    bool engine_config_applied;  // ApplyEngineConfig has run at least once
    UINT anim_magnet;
    UINT anim_panel1;
    UINT anim_panelext;
    UINT anim_panelend;
    UINT anim_track;
    UINT anim_vhf;
    UINT anim_hf;
};
