// Where a test program makes the host fail, or watches what it does not log:
// the host asks the seam attached to its world. With none attached, as in
// every program users run, a mesh loads if its file reads, a thruster group is
// always made and the default HUD is drawn.
#pragma once

#include "host/Orbitersdk.h"

namespace sim {

class HostSeam {
public:
    // Every mesh load fails, as if its file were unreadable.
    virtual bool mesh_load_fails() const = 0;
    // CreateThrusterGroup creates nothing and returns null.
    virtual bool thruster_group_fails() const = 0;
    // What the base class's clbkDrawHUD answers (the default HUD drawn or not).
    virtual bool base_hud_drawn() const = 0;
    // A module's library entry called InitLib, whether the call log is on or not.
    virtual void init_lib_called(HINSTANCE module) = 0;

protected:
    ~HostSeam() = default;  // the test owns its seam
};

}  // namespace sim
