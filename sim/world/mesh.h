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
};

struct Mesh {
    std::string name;
    std::vector<MeshGroup> groups;
};

}  // namespace sim
