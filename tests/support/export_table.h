// What a built library says of itself: the machine it is for and the names it
// exports, read from the file.
#pragma once

#include <set>
#include <string>

namespace vt {

struct LibraryFile {
    std::string machine;  // "i386", "x86-64", or "machine 0x..." (hex) for any other
    std::set<std::string> exports;  // defined, exported function and data symbols
};

// Reads a shared library (ELF64 or PE); error set on failure.
LibraryFile ReadLibrary(const std::string& path, std::string& error);

}  // namespace vt
