#include "tools/realhost_pilot/drawn_mesh.h"

#include <cstdio>
#include <vector>

#include "sim/text/number_text.h"

namespace pilot {
namespace {

// The client keeps vertices as floats: nine digits read back the same float.
std::string F(float x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(x));
    return text;
}

// The vessel's first mesh as it loaded it; the device mesh has its groups.
MESHHANDLE Template(const VESSEL& v) { return v.GetMeshCount() > 0 ? v.GetMeshTemplate(0) : nullptr; }

}  // namespace

VISHANDLE VisualOf(const VESSEL& v) {
    VISHANDLE* visual = oapiObjectVisualPtr(v.GetHandle());
    return visual == nullptr ? nullptr : *visual;
}

bool PrintDrawnPose(const VESSEL& v, UINT group, std::ostream& out, std::string& error) {
    const VISHANDLE visual = VisualOf(v);
    const MESHHANDLE mesh = Template(v);
    if (visual == nullptr || mesh == nullptr) {
        error = std::string("vessel \"") + v.GetName() + "\" has no " + (mesh == nullptr ? "mesh" : "visual") +
            ": the graphics client draws nothing of it";
        return false;
    }
    const DWORD groups = oapiMeshGroupCount(mesh);
    if (group >= groups) {
        error =
            "mesh group " + sim::FormatInt(group) + " out of range: the mesh has " + sim::FormatInt(groups) + " groups";
        return false;
    }
    std::vector<NTVERTEX> vertices(oapiMeshGroup(mesh, group)->nVtx);
    GROUPREQUESTSPEC request{};
    request.Vtx = vertices.data();
    request.nVtx = static_cast<DWORD>(vertices.size());
    if (oapiGetMeshGroup(v.GetDevMesh(visual, 0), group, &request) != 0) {
        error = "the graphics client gave no vertices of mesh group " + sim::FormatInt(group);
        return false;
    }
    out << "pose " << sim::FormatInt(group) << " vertices " << sim::FormatInt(request.nVtx) << '\n';
    for (DWORD i = 0; i < request.nVtx; ++i)
        out << "vertex " << F(vertices[i].x) << ' ' << F(vertices[i].y) << ' ' << F(vertices[i].z) << '\n';
    return true;
}

UINT DrawnGroups(const VESSEL& v) {
    const MESHHANDLE mesh = Template(v);
    return mesh == nullptr ? 0 : static_cast<UINT>(oapiMeshGroupCount(mesh));
}

std::string DescribeDrawnMesh(const VESSEL& v) {
    const VISHANDLE visual = VisualOf(v);
    if (visual == nullptr) return "no visual";
    const DEVMESHHANDLE drawn = v.GetDevMesh(visual, 0);
    if (drawn == nullptr) return "no mesh";
    const MESHHANDLE mesh = Template(v);
    const DWORD groups = mesh == nullptr ? 0 : oapiMeshGroupCount(mesh);
    long long vertices = 0;
    for (DWORD g = 0; g < groups; ++g) {
        GROUPREQUESTSPEC request{};  // no buffers: the counts alone
        if (oapiGetMeshGroup(drawn, g, &request) == 0) vertices += oapiMeshGroup(mesh, g)->nVtx;
    }
    return sim::FormatInt(groups) + " groups, " + sim::FormatInt(vertices) + " vertices";
}

}  // namespace pilot
