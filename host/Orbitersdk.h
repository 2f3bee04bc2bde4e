// Everything a vessel module uses from the host, under the name of the host's
// own SDK header, so that module code includes "Orbitersdk.h" whichever SDK it
// is built against.
#pragma once

#include "host/animation.h"
#include "host/api_export.h"
#include "host/keys.h"
#include "host/oapi.h"
#include "host/sketchpad.h"
#include "host/types.h"
#include "host/vessel.h"
