/*
 * Owns the vessels, their visuals and the loaded meshes of the simulated host, and calls the
 * vessel modules as these come and go. A vessel is made by its module's ovcInit and ends with
 * ovcExit; its visual lives within that span. The pointers and mesh handles given out are plain
 * addresses of objects the world owns, so they end with those objects.
 */
#include "sim/world.h"

#include <algorithm>
#include <cstdio>

#include "sim/mesh_file.h"
#include "sim/module_loader.h"

namespace sim {

ThrusterGroup* Vessel::group_of_type(THGROUP_TYPE type) const {
    for (const auto& g : groups)
        if (g->type == type) return g.get();
    return nullptr;
}

int Vessel::thruster_index(const Thruster* th) const {
    for (std::size_t i = 0; i < thrusters.size(); ++i)
        if (thrusters[i].get() == th) return static_cast<int>(i);
    return -1;
}

double Vessel::mass() const {
    double m = caps.empty_mass;
    for (const auto& t : tanks) m += t->mass;
    return m;
}

World& World::get() {
    static World world;
    return world;
}

// The vessels go first, newest first, while the meshes still exist, because their modules are
// called on the way out. Warnings and log are cleared last, which also drops what that teardown
// added.
void World::reset() {
    while (!vessels_.empty()) destroy_vessel(vessels_.back().get());
    meshes_.clear();
    simstep = 0.0;
    simt = 0.0;
    base_draw_hud_result = true;
    warnings.clear();
    faults = Faults{};
    log.clear();
}

Vessel* World::create_vessel(Module& module, const std::string& name, const std::string& class_name,
                             int flight_model) {
    auto v = std::make_unique<Vessel>();
    v->name = name;
    v->class_name = class_name;
    v->module = &module;
    v->flight_model = flight_model;
    Vessel* raw = v.get();
    vessels_.push_back(std::move(v));
    // The vessel is already in the list, so a host call the module makes during ovcInit can find
    // it by name.
    raw->iface = module.ovcInit(raw, flight_model);
    if (raw->iface == nullptr) {
        vessels_.pop_back();
        return nullptr;
    }
    return raw;
}

void World::destroy_vessel(Vessel* v) {
    auto it = std::find_if(vessels_.begin(), vessels_.end(), [v](const auto& p) { return p.get() == v; });
    // A pointer that is not in the list is ignored.
    if (it == vessels_.end()) return;
    // Must come before ovcExit: the callback goes through the module's vessel object.
    destroy_visual(*v);
    // From here on the host no longer evaluates the vessel's animations: the
    // module may free the transforms they refer to.
    v->components.clear();
    v->animations.clear();
    v->module->ovcExit(v->iface);
    // Frees the record, so it must follow ovcExit, which still needs v->iface.
    vessels_.erase(it);
}

Vessel* World::find(const std::string& name) const {
    for (const auto& v : vessels_)
        if (v->name == name) return v.get();
    return nullptr;
}

Visual* World::ensure_visual(Vessel& v) {
    if (!v.visual) {
        v.visual = std::make_unique<Visual>(Visual{&v});
        // The visual is stored before the callback, so asking for it again from within returns the
        // same one.
        v.clbk()->clbkVisualCreated(v.visual.get(), 1);
    }
    return v.visual.get();
}

void World::destroy_visual(Vessel& v) {
    if (!v.visual) return;
    v.clbk()->clbkVisualDestroyed(v.visual.get(), 0);
    v.visual.reset();
}

MESHHANDLE World::register_mesh(Mesh mesh) {
    std::string name = mesh.name;
    auto& slot = meshes_[name];
    // A mesh already registered under this name is freed here, and handles to it become invalid.
    slot = std::make_unique<Mesh>(std::move(mesh));
    return slot.get();
}

MESHHANDLE World::load_mesh_global(const std::string& name) {
    // Tested before the lookup, so with the fault set even a mesh already loaded is reported as
    // missing.
    if (faults.mesh_load) {
        warn("mesh \"" + name + "\" not loaded: " + root + "/Meshes/" + name + ".msh: cannot read mesh file");
        return nullptr;
    }
    auto it = meshes_.find(name);
    if (it != meshes_.end()) return it->second.get();
    std::string error;
    std::unique_ptr<Mesh> mesh = LoadMeshFile(root + "/Meshes/" + name + ".msh", error);
    if (!mesh) {
        warn("mesh \"" + name + "\" not loaded: " + error);
        return nullptr;
    }
    // The mesh takes the name it was asked for, which is also its key; the next call with that
    // name returns the same handle without reading the file.
    mesh->name = name;
    auto& slot = meshes_[name];
    slot = std::move(mesh);
    return slot.get();
}

void World::warn(const std::string& message) {
    warnings.push_back(message);
    std::fprintf(stderr, "warning: %s\n", message.c_str());
}

}  // namespace sim
