// The vessel's fixed physical description, its mesh and its propulsion.
#include "module/vantrel.h"

void Vantrel::SetPhysicalCaps() {
    SetSize(7.0);
    SetEmptyMass(3241.0);
    SetCW(0.3, 0.3, 0.6, 0.9);  // +z, -z, x, y
    SetWingAspect(0.1);
    SetWingEffectiveness(0.1);
    SetCrossSections({950.0, 838.24, 1080.0});
    SetRotDrag({0.1, 0.1, 0.1});
    if (GetFlightModel() >= 1) {
        SetPitchMomentScale(1e-4);
        SetBankMomentScale(1e-4);
    }
    SetPMI({8.0, 8.0, 6.0});
    SetTrimScale(0.05);
    SetCameraOffset({0.0, 3.0, 4.0});
    EnableTransponder(true);
    MESHHANDLE mesh = oapiLoadMeshGlobal("Vantrel4");
    UINT mesh_index = AddMesh(mesh, nullptr);
    SetMeshVisibilityMode(mesh_index, MESHVIS_ALWAYS);
}
