// Keeping the visual's mesh handle: module-wide, like the host's own view of it.
#include "mechanisms/visual.h"

#include "module/vantrel.h"

namespace {
MESHHANDLE g_visual_mesh = nullptr;
}  // namespace

MESHHANDLE vantrel::VisualMesh() { return g_visual_mesh; }

void Vantrel::clbkVisualCreated(VISHANDLE vis, int /*refcount*/) { g_visual_mesh = GetMesh(vis, 0); }

void Vantrel::clbkVisualDestroyed(VISHANDLE /*vis*/, int /*refcount*/) { g_visual_mesh = nullptr; }
