// What the module needs from the platform's library loader.
#pragma once

#include "Orbitersdk.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

// A function the module exports, looked up by name: empty when there is none.
typedef void (*MODULE_EXIT_HOOK)(HINSTANCE);

inline MODULE_EXIT_HOOK FindModuleExport(HINSTANCE module, const char* name) {
#if defined(_WIN32)
    return reinterpret_cast<MODULE_EXIT_HOOK>(reinterpret_cast<void*>(GetProcAddress(module, name)));
#else
    return reinterpret_cast<MODULE_EXIT_HOOK>(dlsym(module, name));
#endif
}

#if !defined(_WIN32)
// The loader's handle of the library that holds the given address. The
// reference count taken by the lookup is given back at once: the library stays
// loaded for as long as its own code runs.
inline HINSTANCE ModuleInstanceOf(const void* address_in_module) {
    Dl_info info{};
    if (dladdr(address_in_module, &info) == 0 || info.dli_fname == nullptr) return nullptr;
    void* handle = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (handle != nullptr) dlclose(handle);
    return handle;
}
#endif
