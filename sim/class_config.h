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
// can point the host at a library or file elsewhere.
OAPIFUNC bool IsSafeName(std::string_view name);

struct ClassConfig {
    std::string class_name;
    std::string file;    // where it was read from
    std::string module;  // the "Module" item
    // Every "key = value" item in file order, ';' comments removed.
    std::vector<std::pair<std::string, std::string>> items;
};

// Reads "key = value" lines; the "Module" key (any letter case) must be there
// and name a safe module. False with error "file:line: message" otherwise.
OAPIFUNC bool ParseClassConfig(std::string_view text, const std::string& file, ClassConfig& out,
                               std::string& error);

}  // namespace sim
