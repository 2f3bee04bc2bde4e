// Reads the host's text mesh format.
#pragma once

#include <memory>
#include <string>

#include "host/api_export.h"
#include "sim/mesh.h"

namespace sim {

// Null on failure, with error naming the file (and line where there is one).
OAPIFUNC std::unique_ptr<Mesh> LoadMeshFile(const std::string& path, std::string& error);

}  // namespace sim
