// What a picture shows of a vessel: the triangles of its meshes with every
// group placed by its current animation transform (the transforms `pose`
// prints), each with its face normal and material colour, and the sun's
// direction in the vessel's frame.
#pragma once

#include <vector>

#include "sim/world/world.h"

namespace picture {

struct Scene {
    // Three corners a triangle, three numbers a corner: positions [m, vessel
    // frame], the face normal (unit) at each corner, and colours r g b (0..1).
    std::vector<float> positions, normals, colours;
    double radius_m = 0;  // of the sphere about the origin that holds every vertex
    VECTOR3 lo{0, 0, 0}, hi{0, 0, 0};  // the box that holds every vertex [m, vessel frame]
    VECTOR3 sun_dir{0, 0, 0};  // unit, vessel frame; zero when the vessel sits at the sun
    std::size_t triangles() const { return positions.size() / 9; }
};

// The meshes seen from outside (MESHVIS_EXTERNAL), shifted by their offsets.
Scene BuildScene(const sim::Vessel& v);

}  // namespace picture
