// The host's default implementations of the vessel callbacks: a vessel that
// does not override one gets the host's ordinary behaviour, which for the
// reference host is to do nothing.
#include "host/vessel.h"
#include "sim/world/log_call.h"
#include "sim/world/world.h"

VESSEL2::VESSEL2(OBJHANDLE hVessel, int fmodel) : VESSEL(hVessel, fmodel) {}

void VESSEL2::clbkSetClassCaps(FILEHANDLE) {}
// An override that adds its own lines must call this method or SaveDefaultState itself, or the
// host's part of the state is not written.
void VESSEL2::clbkSaveState(FILEHANDLE scn) { SaveDefaultState(scn); }
// Gives the remaining lines of the block to the host's parser. Each is parsed before the next is
// read, because the reading function reuses its buffer. The loop stops at the END line or when the
// lines run out.
void VESSEL2::clbkLoadStateEx(FILEHANDLE scn, void* status) {
    // Needs no initial value: it is read only after a call that returned true has set it.
    char* line;
    while (oapiReadScenario_nextline(scn, line)) ParseScenarioLineEx(line, status);
}
void VESSEL2::clbkSetStateEx(const void*) {}
void VESSEL2::clbkPostCreation() {}
void VESSEL2::clbkFocusChanged(bool, OBJHANDLE, OBJHANDLE) {}
void VESSEL2::clbkPreStep(double, double, double) {}
void VESSEL2::clbkPostStep(double, double, double) {}
bool VESSEL2::clbkPlaybackEvent(double, double, const char*, const char*) { return false; }
void VESSEL2::clbkVisualCreated(VISHANDLE, int) {}
void VESSEL2::clbkVisualDestroyed(VISHANDLE, int) {}
void VESSEL2::clbkDrawHUD(int, const HUDPAINTSPEC*, HDC) {}
void VESSEL2::clbkRCSMode(int) {}
void VESSEL2::clbkADCtrlMode(DWORD) {}
void VESSEL2::clbkHUDMode(int) {}
void VESSEL2::clbkMFDMode(int, int) {}
void VESSEL2::clbkNavMode(int, bool) {}
void VESSEL2::clbkDockEvent(int, OBJHANDLE) {}
void VESSEL2::clbkAnimate(double) {}
int VESSEL2::clbkConsumeDirectKey(char*) { return 0; }
int VESSEL2::clbkConsumeBufferedKey(DWORD, bool, char*) { return 0; }
// The generic cockpit is always there (the simulator also turns its camera
// forward, which this host does not model).
bool VESSEL2::clbkLoadGenericCockpit() { return true; }
bool VESSEL2::clbkLoadPanel(int) { return false; }
bool VESSEL2::clbkPanelMouseEvent(int, int, int, int) { return false; }
bool VESSEL2::clbkPanelRedrawEvent(int, int, SURFHANDLE) { return false; }
bool VESSEL2::clbkLoadVC(int) { return false; }
bool VESSEL2::clbkVCMouseEvent(int, int, VECTOR3&) { return false; }
bool VESSEL2::clbkVCRedrawEvent(int, int, SURFHANDLE) { return false; }

VESSEL3::VESSEL3(OBJHANDLE hVessel, int fmodel) : VESSEL2(hVessel, fmodel) {}

// The extra pointer makes this an overload separate from VESSEL2's four-argument version;
// overriding one leaves the other at its default.
bool VESSEL3::clbkPanelMouseEvent(int, int, int, int, void*) { return false; }
bool VESSEL3::clbkPanelRedrawEvent(int, int, SURFHANDLE, void*) { return false; }
int VESSEL3::clbkGeneric(int, int, void*) { return 0; }
bool VESSEL3::clbkLoadPanel2D(int, PANELHANDLE, DWORD, DWORD) { return false; }

// Reached when a vessel does not override the Sketchpad form or calls up to it. The log entry
// carries the class name, which marks it as the base version, and the result is whatever the seam
// supplies.
bool VESSEL3::clbkDrawHUD(int mode, const HUDPAINTSPEC* hps, oapi::Sketchpad* skp) {
    if (sim::logging()) sim::LogCall("VESSEL3::clbkDrawHUD", {double(mode)}, {hps, skp});
    return sim::World::get().seam().base_hud_drawn();
}

void VESSEL3::clbkRenderHUD(int, const HUDPAINTSPEC*, SURFHANDLE) {}
// The simulator's default: the flux on the vessel's size squared, an albedo
// factor of 1.5, on the centre (no moment).
void VESSEL3::clbkGetRadiationForce(const VECTOR3& mflux, VECTOR3& F, VECTOR3& pos) {
    const double size = sim::Vessel::from_handle(GetHandle())->caps.size;
    const double cs = size * size;
    F = mflux * (cs * 1.5);
    pos = {0, 0, 0};
}
