// The host's shared meshes: each loaded once per process from
// ROOT/Meshes/<name>.msh, and handed to every vessel that asks for it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/Orbitersdk.h"
#include "sim/formats/mesh.h"

namespace sim {

class HostSeam;
class Warnings;

class OAPIFUNC MeshStore {
public:
    // Loads from under `root`; the seam (never null) and warnings are the world's.
    MeshStore(const std::string& root, HostSeam* const& seam, Warnings& warnings);
    MeshStore(const MeshStore&) = delete;
    MeshStore& operator=(const MeshStore&) = delete;
    ~MeshStore();

    // Puts a mesh in the store under its name, in place of any of that name.
    MESHHANDLE add(Mesh mesh);
    // The mesh of that name, loaded on first request; null, with one warning
    // naming the file, when it cannot be read (asked again, null without one).
    MESHHANDLE load_global(const std::string& name);
    static Mesh* of(MESHHANDLE h) { return static_cast<Mesh*>(h); }
    void clear() { meshes_.clear(); }

private:
    const std::string& root_;
    HostSeam* const& seam_;
    Warnings& warnings_;
    std::map<std::string, std::unique_ptr<Mesh>> meshes_;  // null: failed to load
};

}  // namespace sim
