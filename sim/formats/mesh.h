// Meshes as the reference host keeps them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/types.h"

namespace sim {

struct MeshGroup {
    std::string label;
    std::vector<VECTOR3> vertices;
    std::vector<std::array<int, 3>> triangles;
    int material = 0;  // 1-based index into the mesh's materials; 0: the host's default material
};

struct MeshMaterial {
    std::string name;
    std::array<double, 4> diffuse{1, 1, 1, 1};  // r g b a, 0..1
};

struct Mesh {
    std::string name;
    std::vector<MeshGroup> groups;
    std::vector<MeshMaterial> materials;
};

}  // namespace sim
