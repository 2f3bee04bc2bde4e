#include "sim/world/mesh_store.h"

#include <new>

#include "sim/formats/mesh_file.h"
#include "sim/world/host_seam.h"
#include "sim/world/warnings.h"

namespace sim {

MeshStore::MeshStore(const std::string& root, HostSeam* const& seam, Warnings& warnings)
    : root_(root), seam_(seam), warnings_(warnings) {}

MeshStore::~MeshStore() = default;

MESHHANDLE MeshStore::add(Mesh mesh) {
    std::string name = mesh.name;
    auto& slot = meshes_[name];
    slot = std::make_unique<Mesh>(std::move(mesh));
    return slot.get();
}

MESHHANDLE MeshStore::load_global(const std::string& name) {
    if (seam_->mesh_load_fails()) {  // the store is left alone: vessels may hold its meshes
        warnings_.add("mesh \"" + name + "\" not loaded, the vessel goes on without it: " + root_ + "/Meshes/" + name +
                      ".msh: cannot read file (fault injected)");
        return nullptr;
    }
    // A failed load is remembered too: one warning, however many vessels ask.
    auto it = meshes_.find(name);
    if (it != meshes_.end()) return it->second.get();
    std::string error;
    const std::string path = root_ + "/Meshes/" + name + ".msh";
    std::unique_ptr<Mesh> mesh;
    try {
        mesh = LoadMeshFile(path, error);
    } catch (const std::bad_alloc&) {  // a mesh too large for memory is a mesh that cannot be read
        mesh.reset();
        error = "out of memory reading " + path;
    }
    if (!mesh) {
        warnings_.add("mesh \"" + name + "\" not loaded, the vessel goes on without it: " + error);
        meshes_[name] = nullptr;
        return nullptr;
    }
    mesh->name = name;
    auto& slot = meshes_[name];
    slot = std::move(mesh);
    return slot.get();
}

}  // namespace sim
