// The mesh of the vessel's visual, while the host keeps one.
#pragma once

#include "Orbitersdk.h"

namespace vantrel {
// The handle recorded when the host last created a visual of a vessel of the
// class; null before that and after the visual is destroyed.
MESHHANDLE VisualMesh();
// Records the visual's mesh (null: the visual is gone).
void KeepVisualMesh(MESHHANDLE mesh);
}  // namespace vantrel
