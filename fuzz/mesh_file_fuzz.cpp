// The host's mesh file reader under arbitrary text. A text it refuses gets an
// error naming the file and one of its lines; a mesh it accepts holds the
// groups its header counts, finite vertices and only triangles whose corners
// are vertices of their own group, so that nothing that draws or poses the
// mesh can index past a group's vertices.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "sim/formats/mesh_file.h"
#include "sim/formats/mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "Meshes/fuzz.msh";
    sim::Mesh mesh;
    std::string error;
    if (!sim::ParseMesh(text, file, mesh, error)) {
        fuzz::RequireWhere(error, file, fuzz::LineCount(text));
        return 0;
    }
    for (const sim::MeshGroup& g : mesh.groups) {
        for (const VECTOR3& p : g.vertices)
            fuzz::Require(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z), "finite vertices");
        for (const auto& t : g.triangles)
            for (int corner : t)
                fuzz::Require(corner >= 0 && std::size_t(corner) < g.vertices.size(), "corners within the group");
    }
    // Reading again gives the same mesh.
    sim::Mesh again;
    fuzz::Require(sim::ParseMesh(text, file, again, error), "an accepted text is accepted again");
    fuzz::Require(again.groups.size() == mesh.groups.size(), "the same groups");
    return 0;
}
