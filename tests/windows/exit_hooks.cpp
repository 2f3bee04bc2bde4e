// Exit hooks for test builds of the module (the real module exports none): each
// records its call, with the instance it was given, in the host's call log.
#include "host/api_export.h"
#include "host/types.h"
#include "sim/world/world.h"

namespace {
void Record(const char* hook, HINSTANCE module) {
    sim::World::get().log().add(sim::HostCall{hook, {}, {module}, {}, nullptr});
}
}  // namespace

#if defined(VT_EXPORT_EXIT_MODULE)
DLLCLBK void ExitModule(HINSTANCE module) { Record("ExitModule", module); }
#endif
#if defined(VT_EXPORT_OPC_DLL_EXIT)
DLLCLBK void opcDLLExit(HINSTANCE module) { Record("opcDLLExit", module); }
#endif
