// A vessel module opened by the reference host, with its exports.
#pragma once

#include <memory>
#include <string>

#include "host/Orbitersdk.h"

namespace sim {

class OAPIFUNC Module {
public:
    // Opens the library at path; null with error set when it or an export is missing.
    static std::unique_ptr<Module> open(const std::string& path, std::string& error);
    // Opens a private copy of the library, so that its module-level state starts afresh.
    static std::unique_ptr<Module> open_fresh_copy(const std::string& path, std::string& error);
    // A module whose entry points are linked into the running program.
    static std::unique_ptr<Module> in_process(VESSEL* (*init)(OBJHANDLE, int), void (*exit)(VESSEL*));
    ~Module();

    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    VESSEL* (*ovcInit)(OBJHANDLE, int) = nullptr;
    void (*ovcExit)(VESSEL*) = nullptr;
    int (*GetModuleVersion)() = nullptr;
    const char* (*ModuleDate)() = nullptr;

    HINSTANCE instance() const { return handle_; }
    const std::string& path() const { return path_; }
    // Looks up any export by name (null when absent).
    void* symbol(const char* name) const;

private:
    Module() = default;
    HINSTANCE handle_ = nullptr;
    std::string path_;
    std::string copy_;  // private copy to remove on close
};

// File name of a module on this platform: Vantrel -> Vantrel.so or Vantrel.dll.
OAPIFUNC std::string ModuleFileName(const std::string& module);

}  // namespace sim
