// Vessel classes and the modules that make their vessels: a class's module is
// found through ROOT/Config/Vessels/<class>.cfg and opened once from
// ROOT/Modules/, however many classes name it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/api_export.h"
#include "sim/formats/class_config.h"

namespace sim {

class Module;

class OAPIFUNC ClassModules {
public:
    explicit ClassModules(const std::string& root);
    ClassModules(const ClassModules&) = delete;
    ClassModules& operator=(const ClassModules&) = delete;
    ~ClassModules();

    // The module of a vessel class. Class and module names are refused unless
    // made of letters, digits, '_' and '-'. Null with error set on failure.
    Module* module_for(const std::string& class_name, std::string& error);
    // The configuration the class was loaded with (null before module_for).
    const ClassConfig* config(const std::string& class_name) const;
    // Forgets the classes and detaches each module, as the platform's loader would.
    void clear();

private:
    const std::string& root_;
    std::map<std::string, ClassConfig> classes_;
    std::map<std::string, std::unique_ptr<Module>> modules_;
};

}  // namespace sim
