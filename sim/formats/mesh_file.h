// Reads the host's text mesh format:
//
//   MSHX1
//   GROUPS n
//   per group: [LABEL name] [MATERIAL i] [TEXTURE i] ... GEOM nvtx ntri,
//              nvtx lines "x y z [nx ny nz [u v]]", ntri lines "i j k"
//   [MATERIALS n, n names, n blocks "MATERIAL name" + four colour lines]
//   [TEXTURES n, n file names]
//
// Groups, geometry and the materials' diffuse colours are kept; the other
// colours and the textures are checked and skipped.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/api_export.h"
#include "sim/formats/mesh.h"

namespace sim {

// False with error "file:line: message" on malformed input.
OAPIFUNC bool ParseMesh(std::string_view text, const std::string& file, Mesh& out, std::string& error);

// Null on failure, with error naming the file (and line where there is one).
OAPIFUNC std::unique_ptr<Mesh> LoadMeshFile(const std::string& path, std::string& error);

}  // namespace sim
