/*
 * Opens a vessel module through the platform's loader, finds its entry points by name and keeps
 * the library loaded for as long as the Module lives. open_fresh_copy() goes through open() on a
 * temporary file, while in_process() skips the loader and has no handle. Failures come back as
 * null plus a text in error.
 */
#include "sim/world/module_loader.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <random>

#include "sim/text/native_path.h"
#include "sim/world/module_image.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace sim {
namespace {

HINSTANCE OpenLibrary(const std::string& path, std::string& error) {
#if defined(_WIN32)
    HINSTANCE h = LoadLibraryW(NativePath(path).c_str());
    if (h == nullptr) error = path + ": cannot load module (error " + std::to_string(GetLastError()) + ")";
#else
    std::string why;
    if (!ModuleImageWhole(path, why)) {
        error = path + ": cannot load module: " + why;
        return nullptr;
    }
    // RTLD_NOW makes an unresolved symbol fail here and not at some later call; RTLD_LOCAL keeps
    // one module's exports from resolving another's.
    HINSTANCE h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) {
        // dlerror() clears its message when read, so it is called once and kept.
        const char* why = dlerror();
        error = path + ": cannot load module: " + (why ? why : "unknown error");
    }
#endif
    return h;
}

void CloseLibrary(HINSTANCE h) {
#if defined(_WIN32)
    FreeLibrary(h);
#else
    dlclose(h);
#endif
}

}  // namespace

void* Module::symbol(const char* name) const {
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(handle_, name));
#else
    return dlsym(handle_, name);
#endif
}

std::unique_ptr<Module> Module::open(const std::string& path, std::string& error) {
    // The constructor is private, out of make_unique's reach.
    std::unique_ptr<Module> m(new Module());
    m->path_ = path;
    m->handle_ = OpenLibrary(path, error);
    if (m->handle_ == nullptr) return nullptr;
    m->ovcInit = reinterpret_cast<VESSEL* (*)(OBJHANDLE, int)>(m->symbol("ovcInit"));
    m->ovcExit = reinterpret_cast<void (*)(VESSEL*)>(m->symbol("ovcExit"));
    // These two exports are optional and stay null when absent, so callers must test them.
    m->GetModuleVersion = reinterpret_cast<int (*)()>(m->symbol("GetModuleVersion"));
    m->ModuleDate = reinterpret_cast<const char* (*)()>(m->symbol("ModuleDate"));
    if (!m->ovcInit || !m->ovcExit) {
        error = path + ": not a vessel module (ovcInit or ovcExit missing)";
        // Dropping m here also closes the library.
        return nullptr;
    }
    return m;
}

std::unique_ptr<Module> Module::open_fresh_copy(const std::string& path, std::string& error) {
    // The serial separates copies within a process, the tag those of different processes:
    // Vantrel.so may become Vantrel-77-0.so. A new file name matters because the loader hands back
    // the library already loaded for a known one.
    static std::atomic<int> serial{0};
    static const unsigned process_tag = std::random_device{}();
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path src = NativePath(path);
    const fs::path copy = fs::temp_directory_path(ec) /
        fs::u8path(Utf8Path(src.stem()) + "-" + std::to_string(process_tag) + "-" + std::to_string(serial++) +
                   Utf8Path(src.extension()));
    fs::copy_file(src, copy, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = path + ": cannot copy module: " + ec.message();
        return nullptr;
    }
    // From here on, path() and any error name the copy, not the source.
    std::unique_ptr<Module> m = open(Utf8Path(copy), error);
    if (m)
        m->copy_ = Utf8Path(copy);
    else
        fs::remove(copy, ec);
    return m;
}

std::unique_ptr<Module> Module::in_process(VESSEL* (*init)(OBJHANDLE, int), void (*exit)(VESSEL*)) {
    std::unique_ptr<Module> m(new Module());
    m->path_ = "(in process)";
    m->ovcInit = init;
    m->ovcExit = exit;
    return m;
}

Module::~Module() {
    // The library is closed before its file is removed, as Windows does not delete a loaded DLL.
    // No function or object from the module may be used after this.
    if (handle_ != nullptr) CloseLibrary(handle_);
    if (!copy_.empty()) {
        // With an error code the removal cannot throw out of the destructor for a file system
        // error; a copy that will not go is left behind.
        std::error_code ec;
        std::filesystem::remove(NativePath(copy_), ec);
    }
}

std::string ModuleFileName(const std::string& module) {
#if defined(_WIN32)
    return module + ".dll";
#else
    return module + ".so";
#endif
}

}  // namespace sim
