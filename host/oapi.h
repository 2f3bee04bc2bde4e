// Host functions that are not vessel operations.
#pragma once

#include "host/api_export.h"
#include "host/types.h"

// Loads a mesh through the host's shared store (once per process).
OAPIFUNC MESHHANDLE oapiLoadMeshGlobal(const char* fname);
// Length of the current simulation step in seconds.
OAPIFUNC double oapiGetSimStep();
// Simulation time [s] and date [MJD] at the start of the current frame (in
// both the pre- and the post-step).
OAPIFUNC double oapiGetSimTime();
OAPIFUNC double oapiGetSimMJD();

// Hands over the next line of the vessel's scenario block; false at its end.
OAPIFUNC bool oapiReadScenario_nextline(FILEHANDLE scn, char*& line);
// Writes one line made of the item and the value text.
OAPIFUNC void oapiWriteScenario_string(FILEHANDLE scn, char* item, char* string);
