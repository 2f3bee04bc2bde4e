// Keeping the visual's mesh handle: module-wide, like the host's own view of it.
#include "mechanisms/visual_mesh.h"

#include "module/vantrel.h"

namespace {
MESHHANDLE g_visual_mesh = nullptr;
}  // namespace

MESHHANDLE vantrel::VisualMesh() { return g_visual_mesh; }

void vantrel::KeepVisualMesh(MESHHANDLE mesh) { g_visual_mesh = mesh; }
