// The names a built library exports, read from the file itself.
#pragma once

#include <set>
#include <string>

namespace vt {

// The defined, exported function and data symbols of a shared library (ELF or
// PE); error set on failure.
std::set<std::string> ExportedNames(const std::string& path, std::string& error);

}  // namespace vt
