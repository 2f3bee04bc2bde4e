// Linkage of the reference host's script and text helpers: exported from the
// host library, or plain functions where a program compiles them into itself
// (the test pilot that flies our scripts in the host simulator).
#pragma once

#include "Orbitersdk.h"

#if defined(VANTREL_SIM_BUILT_IN)
#define SIMAPI
#else
#define SIMAPI OAPIFUNC
#endif
