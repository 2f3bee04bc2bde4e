// The vessel class linked into a test, fuzz or benchmark program, beside the
// built module: such programs call the vessel's own operations directly.
#pragma once

#include "sim/world/module_loader.h"

namespace vt {

// The class's entry points as linked into this program.
sim::Module& InProcessModule();

// Forgets every vessel and mesh of the previous run, switches the call log
// off and puts a placeholder "Vantrel4" mesh of 228 empty groups in the
// host's mesh store.
void ResetWorldWithPlaceholderMesh();

}  // namespace vt
