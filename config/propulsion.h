#pragma once

class Vantrel;

namespace vantrel {
// Creates the tank, the main engines, the attitude thrusters with their plumes
// and the attitude groups. No main group: the engine selection makes that.
void CreatePropulsion(Vantrel& v);
}  // namespace vantrel
