// Every callback the host makes into the vessel, each the calls it makes, in
// order, into the folder that owns the work: what a load, a frame, a key, the
// HUD or a save does, read in one place.
#include "config/propulsion.h"
#include "mechanisms/sequencer.h"
#include "mechanisms/visual_mesh.h"
#include "module/codes.h"
#include "module/vantrel.h"

// Once, after construction: the physical description, then the propulsion.
void Vantrel::clbkSetClassCaps(FILEHANDLE /*cfg*/) {
    SetPhysicalCaps();
    vantrel::CreatePropulsion(*this);
}

// Each line of the vessel's scenario block: its own keys, then the host's;
// after every line the animations and the engine group follow what was read.
void Vantrel::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    char* line;
    while (oapiReadScenario_nextline(scn, line)) {
        ReadStateLine(line);
        ParseScenarioLineEx(line, status);
        ReapplyAnimations();
        ApplyEngineConfig();
    }
}

// A vessel that came from no scenario gets its engine group here.
void Vantrel::clbkPostCreation() {
    if (!engine_config_applied) ApplyEngineConfig();
}

// Before each step: rotation damping, while it is on.
void Vantrel::clbkPreStep(double /*simt*/, double /*simdt*/, double /*mjd*/) {
    if (killrot_active == DAMPING_ON) DampRotation();
}

// After each step: the mechanisms move, the ready arrays track the sun, and
// the step's length is kept for the next tracking step.
void Vantrel::clbkPostStep(double /*simt*/, double simdt, double /*mjd*/) {
    StepMechanisms(simdt);
    if (solar_status == SOLAR_READY) SolarArrayTracking();
    KeepStepLength(simdt);
}

// Keys held this frame: the reaction wheels (with Shift). Never consumed.
int Vantrel::clbkConsumeDirectKey(char* keystate) {
    DriveReactionWheels(keystate);
    return 0;
}

// A key pressed: the vessel's command keys, and the Shift rule.
int Vantrel::clbkConsumeBufferedKey(DWORD key, bool down, char* keystate) {
    return PerformKeyCommand(key, down, keystate);
}

// The host's HUD, then the vessel's status lines over it.
bool Vantrel::clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) {
    VESSEL3::clbkDrawHUD(mode, hps, skp);
    DrawStatusLines(hps->W, hps->H, *skp);
    return true;
}

void Vantrel::clbkVisualCreated(VISHANDLE vis, int /*refcount*/) { vantrel::KeepVisualMesh(GetMesh(vis, 0)); }

void Vantrel::clbkVisualDestroyed(VISHANDLE /*vis*/, int /*refcount*/) { vantrel::KeepVisualMesh(nullptr); }

// The vessel's own lines, then the host's.
void Vantrel::clbkSaveState(FILEHANDLE scn) {
    SaveStateLines(scn);
    SaveDefaultState(scn);
}
