// What the graphics client draws of a vessel: its visual and the vertices of
// its mesh as the client has animated them.
#pragma once

#include <ostream>
#include <string>

#include "Orbitersdk.h"

namespace pilot {

// The vessel's visual, or null until the graphics client has made one (it
// makes one object's visual a frame, and only for objects in view).
VISHANDLE VisualOf(const VESSEL& v);

// "pose G vertices N", then "vertex X Y Z" [m, vessel frame] for each of
// group G's vertices in the first mesh as the client draws it; false with
// error when the vessel has no visual or no such group.
bool PrintDrawnPose(const VESSEL& v, UINT group, std::ostream& out, std::string& error);

// The groups of the vessel's first mesh (0 without one).
UINT DrawnGroups(const VESSEL& v);

// "N groups, V vertices": the first mesh of the vessel's visual, as drawn.
std::string DescribeDrawnMesh(const VESSEL& v);

}  // namespace pilot
