/*
 * Finds the module for a vessel class and keeps both for later calls. The first request reads the
 * class's configuration, opens the module it names or reuses an open one, and then records the
 * class; later requests need only the two maps.
 */
#include "sim/world/class_modules.h"

#include "sim/text/text_lines.h"
#include "sim/world/module_loader.h"

namespace sim {

// root_ is a reference, so the caller's string must outlive this object.
ClassModules::ClassModules(const std::string& root) : root_(root) {}

ClassModules::~ClassModules() = default;

Module* ClassModules::module_for(const std::string& class_name, std::string& error) {
    // Checked before the name becomes part of a path.
    if (const char* refusal = NameRefusal(class_name)) {
        error = "vessel class " + Quoted(class_name) + " refused: " + refusal;
        return nullptr;
    }
    auto known = classes_.find(class_name);
    // at() finds the module because a class is recorded only after its module is stored.
    if (known != classes_.end()) return modules_.at(known->second.module).get();

    const std::string cfg_path = root_ + "/Config/Vessels/" + class_name + ".cfg";
    std::string text;
    ClassConfig cfg;
    if (!ReadTextFile(cfg_path, text, error) || !ParseClassConfig(text, cfg_path, cfg, error)) {
        error = "vessel class " + Quoted(class_name) + ": " + error;
        return nullptr;
    }
    cfg.class_name = class_name;
    auto loaded = modules_.find(cfg.module);
    if (loaded == modules_.end()) {
        std::unique_ptr<Module> module = Module::open(root_ + "/Modules/" + ModuleFileName(cfg.module), error);
        if (!module) {
            error = "vessel class " + Quoted(class_name) + ": " + error;
            return nullptr;
        }
        loaded = modules_.emplace(cfg.module, std::move(module)).first;
    }
    // Reached only on success, so a class that failed is tried afresh next time.
    classes_.emplace(class_name, std::move(cfg));
    return loaded->second.get();
}

const ClassConfig* ClassModules::config(const std::string& class_name) const {
    auto it = classes_.find(class_name);
    return it == classes_.end() ? nullptr : &it->second;
}

void ClassModules::clear() {
    // Pointers returned by module_for and config are invalid from here on.
    modules_.clear();
    classes_.clear();
}

}  // namespace sim
