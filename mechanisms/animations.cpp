// The vessel's mesh animations. (Filled in with the mechanisms.)
#include "module/vantrel.h"

void Vantrel::DefineAnimations() {}

void Vantrel::clbkVisualCreated(VISHANDLE /*vis*/, int /*refcount*/) {}

void Vantrel::clbkVisualDestroyed(VISHANDLE /*vis*/, int /*refcount*/) {}
