// What the test pilot prints of a vessel, in vantrel-sim's formats, so that the
// two hosts' outputs compare line by line.
#pragma once

#include <ostream>

#include "Orbitersdk.h"

namespace pilot {

void PrintAnimations(VESSEL& v, std::ostream& out);  // "anim I STATE" for each animation
void PrintAngularVelocity(const VESSEL& v, std::ostream& out);  // "angvel X Y Z" [rad/s]
void PrintGroups(const VESSEL& v, std::ostream& out);  // "group TYPE N: I ..." for each group type in use
// "NAME:CLASS", the vessel's scenario lines as it saves them (its own, then the
// host's), "END"; false if the host gave no file to save into.
bool PrintState(VESSEL& v, std::ostream& out);
// "summary NAME t SIMT mass KG speed M/S rate RAD/S", the speed relative to the sun.
void PrintSummary(const VESSEL& v, std::ostream& out);
// "air BODY ALT RHO T P Q MACH VX VY VZ", the atmosphere about the vessel and
// the airflow in its frame, or "air none" outside any.
void PrintAir(const VESSEL& v, std::ostream& out);

}  // namespace pilot
