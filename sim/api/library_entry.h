// Host functions that modules call but the host's SDK headers do not declare:
// a module declares them itself, with exactly these signatures.
#pragma once

#include "host/api_export.h"
#include "host/types.h"

// Module initialisation at library attach.
OAPIFUNC void InitLib(HINSTANCE hModule);
// Turns a date text such as "Aug 28 2016" into a version number (YYYYMMDD).
OAPIFUNC int Date2Int(char* date);
