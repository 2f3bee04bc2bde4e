// Poses as the two hosts show them. The reference host prints a mesh group's
// pose as "pose G" and the three rows of its transform (R | t); the host
// simulator's graphics client writes the animations into the vertices it
// draws, and the test pilot prints those: "pose G vertices N" and N lines
// "vertex X Y Z". DrawPoses turns each of the reference's poses into the
// vertices it gives the group of the mesh both hosts load, in the pilot's form.
#pragma once

#include <string>
#include <string_view>

#include "sim/formats/mesh.h"

namespace realhost {

// False with error "line N: ..." for a pose of a group the mesh lacks or a
// transform that is not three rows of four numbers.
bool DrawPoses(std::string_view reference, const sim::Mesh& mesh, std::string& out, std::string& error);

}  // namespace realhost
