// Everything a vessel module uses from the host.
#pragma once

#include "host/animation.h"
#include "host/api_export.h"
#include "host/keys.h"
#include "host/oapi.h"
#include "host/sketchpad.h"
#include "host/types.h"
#include "host/vessel.h"
