// Where a test program makes the host fail, or watches what it does not log:
// the host asks the seam attached to its world. Until a test attaches one,
// as in every program users run, the world's own answers: a mesh loads if
// its file reads, a thruster group is always made and the default HUD is drawn.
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

// The host as it is: nothing faked, nothing watched.
class NoSeam final : public HostSeam {
public:
    bool mesh_load_fails() const override { return false; }
    bool thruster_group_fails() const override { return false; }
    bool base_hud_drawn() const override { return true; }
    void init_lib_called(HINSTANCE) override {}
};

}  // namespace sim
