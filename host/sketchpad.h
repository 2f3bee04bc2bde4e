// The 2D drawing surface the host hands to HUD callbacks.
#pragma once

#include "host/api_export.h"
#include "host/types.h"

namespace oapi {

class OAPIFUNC Sketchpad {
public:
    virtual ~Sketchpad();
    // Sets the text colour (0x00BBGGRR) and returns the previous one.
    virtual DWORD SetTextColor(DWORD col);
    // Draws len characters of str with its top left corner at (x, y).
    virtual bool Text(int x, int y, const char* str, int len);
};

}  // namespace oapi

using oapi::Sketchpad;
