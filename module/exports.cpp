// The module's four exports and its library entry.
#include <new>

#include "module/platform.h"
#include "module/vantrel.h"

// The host exports these without declaring them in its SDK headers.
OAPIFUNC void InitLib(HINSTANCE hModule);  // the module's attach, seen by the host
OAPIFUNC int Date2Int(char* date);  // a date text such as "Aug 28 2016" as a version number

namespace {

// The date the module was built against; the host's function takes a mutable text.
char build_date[] = "Aug 28 2016";
MODULE_EXIT_HOOK exit_hook = nullptr;
int module_version = 0;

void OnAttach(HINSTANCE module) {
    InitLib(module);
    exit_hook = FindModuleExport(module, "ExitModule");
    if (exit_hook == nullptr) exit_hook = FindModuleExport(module, "opcDLLExit");
}

void OnDetach(HINSTANCE module) {
    if (exit_hook != nullptr) exit_hook(module);
}

}  // namespace

DLLCLBK VESSEL* ovcInit(OBJHANDLE hvessel, int flightmodel) { return new (std::nothrow) Vantrel(hvessel, flightmodel); }

DLLCLBK void ovcExit(VESSEL* vessel) { delete static_cast<Vantrel*>(vessel); }

DLLCLBK int GetModuleVersion() {
    if (module_version == 0) module_version = Date2Int(build_date);
    return module_version;
}

DLLCLBK const char* ModuleDate() { return "Jun 21 2018"; }

#if defined(_WIN32)

extern "C" BOOL WINAPI DllMain(HINSTANCE hinstDLL, DWORD fdwReason, LPVOID) {
    switch (fdwReason) {
        case DLL_PROCESS_ATTACH: OnAttach(hinstDLL); break;
        case DLL_PROCESS_DETACH: OnDetach(hinstDLL); break;
        default: break;
    }
    return TRUE;
}

#else

// On Linux the library's constructor and destructor stand in for the loader's
// attach and detach notifications.
namespace {
HINSTANCE this_module = nullptr;

__attribute__((constructor)) void LibraryAttach() {
    this_module = ModuleInstanceOf(reinterpret_cast<const void*>(&LibraryAttach));
    OnAttach(this_module);
}

__attribute__((destructor)) void LibraryDetach() { OnDetach(this_module); }
}  // namespace

#endif
