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

// Group `group` of the first mesh as the client draws it, in `vertices` (as
// many as the client returned); false if the client gave none.
bool ReadDrawnGroup(const VESSEL& v, VISHANDLE visual, MESHHANDLE mesh, DWORD group, std::vector<NTVERTEX>& vertices) {
    vertices.resize(oapiMeshGroup(mesh, group)->nVtx);
    GROUPREQUESTSPEC request{};
    request.Vtx = vertices.data();
    request.nVtx = static_cast<DWORD>(vertices.size());
    if (oapiGetMeshGroup(v.GetDevMesh(visual, 0), group, &request) != 0) return false;
    vertices.resize(request.nVtx);
    return true;
}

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
    std::vector<NTVERTEX> vertices;
    if (!ReadDrawnGroup(v, visual, mesh, group, vertices)) {
        error = "the graphics client gave no vertices of mesh group " + sim::FormatInt(group);
        return false;
    }
    out << "pose " << sim::FormatInt(group) << " vertices " << sim::FormatInt(static_cast<long long>(vertices.size()))
        << '\n';
    for (const NTVERTEX& p : vertices) out << "vertex " << F(p.x) << ' ' << F(p.y) << ' ' << F(p.z) << '\n';
    return true;
}

UINT DrawnGroups(const VESSEL& v) {
    const MESHHANDLE mesh = Template(v);
    return mesh == nullptr ? 0 : static_cast<UINT>(oapiMeshGroupCount(mesh));
}

std::string DescribeDrawnMesh(const VESSEL& v) {
    const VISHANDLE visual = VisualOf(v);
    const MESHHANDLE mesh = Template(v);
    if (visual == nullptr || mesh == nullptr || v.GetDevMesh(visual, 0) == nullptr) return "no mesh";
    const DWORD groups = oapiMeshGroupCount(mesh);
    long long drawn = 0;  // the vertices the client returned, group by group
    std::vector<NTVERTEX> vertices;
    for (DWORD g = 0; g < groups; ++g)
        if (ReadDrawnGroup(v, visual, mesh, g, vertices)) drawn += static_cast<long long>(vertices.size());
    return sim::FormatInt(groups) + " groups, " + sim::FormatInt(drawn) + " vertices";
}

}  // namespace pilot
