/*
 * Flattens the vessel's externally visible meshes into lists of triangles in the vessel's frame.
 * Each vertex of a group is placed once and widens the box and radius; the triangles then pick
 * placed vertices by index and append their corners unshared, so each face keeps its own normal.
 * The sun's direction comes last, from the vessel's position and rotation.
 */
#include "picture/scene.h"

#include <algorithm>
#include <array>

#include "sim/world/animation.h"
#include "sim/world/mesh_store.h"

namespace picture {
namespace {

// A group without a material of its mesh: light grey, as the host's default material.
constexpr std::array<double, 4> kDefaultColour{0.8, 0.8, 0.8, 1};

const std::array<double, 4>& ColourOf(const sim::Mesh& mesh, const sim::MeshGroup& g) {
    const int i = g.material;
    // Material numbers count from 1: 1 picks materials[0], while 0 or a number past the end gives
    // the default colour.
    return i >= 1 && i <= int(mesh.materials.size()) ? mesh.materials[i - 1].diffuse : kDefaultColour;
}

void Append(std::vector<float>& to, const VECTOR3& v) {
    to.push_back(float(v.x));
    to.push_back(float(v.y));
    to.push_back(float(v.z));
}

}  // namespace

Scene BuildScene(const sim::Vessel& v) {
    Scene s;
    double radius2 = 0;
    bool any = false;
    for (std::size_t m = 0; m < v.meshes.size(); ++m) {
        const sim::MeshSlot& slot = v.meshes[m];
        const sim::Mesh* mesh = sim::MeshStore::of(slot.mesh);
        if (mesh == nullptr || (slot.visibility & MESHVIS_EXTERNAL) == 0) continue;
        for (std::size_t gi = 0; gi < mesh->groups.size(); ++gi) {
            const sim::MeshGroup& g = mesh->groups[gi];
            // Animations move the mesh's own coordinates; the offset then places the mesh.
            const sim::Affine pose = sim::GroupPose(v, UINT(m), UINT(gi));
            std::vector<VECTOR3> placed;
            placed.reserve(g.vertices.size());
            for (const VECTOR3& p : g.vertices) {
                placed.push_back(pose * p + slot.ofs);
                const VECTOR3& q = placed.back();
                radius2 = std::max(radius2, sim::dot(q, q));
                // The first vertex sets both ends of the box; growing it from Scene's zeros would
                // always take in the origin.
                s.lo = any ? VECTOR3{std::min(s.lo.x, q.x), std::min(s.lo.y, q.y), std::min(s.lo.z, q.z)} : q;
                s.hi = any ? VECTOR3{std::max(s.hi.x, q.x), std::max(s.hi.y, q.y), std::max(s.hi.z, q.z)} : q;
                any = true;
            }
            const auto& c = ColourOf(*mesh, g);
            const VECTOR3 colour{c[0], c[1], c[2]};
            for (const auto& t : g.triangles) {
                const VECTOR3 a = placed[t[0]], b = placed[t[1]], d = placed[t[2]];
                VECTOR3 n = sim::cross(b - a, d - a);
                const double len = sim::length(n);
                // A triangle without area has no direction to scale, so it keeps a zero normal
                // instead of dividing by 0.
                n = len > 0 ? n * (1 / len) : VECTOR3{0, 0, 0};
                for (const VECTOR3& corner : {a, b, d}) {
                    Append(s.positions, corner);
                    Append(s.normals, n);
                    Append(s.colours, colour);
                }
            }
        }
    }
    s.radius_m = std::sqrt(radius2);
    // The sun stands at the global origin.
    const VECTOR3 to_sun = v.R().transposed() * (-v.pos());
    const double d = sim::length(to_sun);
    // At the origin sun_dir stays zero, which DrawPicture tests before turning the view to the
    // sun.
    if (d > 0) s.sun_dir = to_sun * (1 / d);
    return s;
}

}  // namespace picture
