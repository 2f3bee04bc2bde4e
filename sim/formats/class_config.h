// A vessel class's configuration file, Config/Vessels/<class>.cfg: the host
// reads the name of the class's module from it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/api_export.h"

namespace sim {

// Class and module names come from scenario files and name files the host
// opens: only letters, digits, '_' and '-' are accepted, so that no scenario
// can point the host at a library or file elsewhere, and the device names of
// Windows (CON, AUX, COM1, ...) are refused on every platform, since on the
// real platform such a file name opens the device. Null for a safe name,
// otherwise why it is refused ("only letters, ...").
OAPIFUNC const char* NameRefusal(std::string_view name);
inline bool IsSafeName(std::string_view name) { return NameRefusal(name) == nullptr; }

struct ClassConfig {
    std::string class_name;
    std::string file;  // where it was read from
    std::string module;  // the "Module" item
    // Every "key = value" item in file order, ';' comments removed.
    std::vector<std::pair<std::string, std::string>> items;
};

// Reads "key = value" lines; the "Module" key (any letter case) must be there
// and name a safe module. False with error "file:line: message" otherwise.
OAPIFUNC bool ParseClassConfig(std::string_view text, const std::string& file, ClassConfig& out, std::string& error);

}  // namespace sim
