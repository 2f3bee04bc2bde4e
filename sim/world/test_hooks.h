// What the host offers tests only: the log of the host calls a module makes,
// failures it can be told to fake, and what it saw of the modules' library
// entries. None of it changes a flight while left as reset() leaves it.
#pragma once

#include <vector>

#include "host/Orbitersdk.h"
#include "sim/world/call_log.h"

namespace sim {

// Failures the host can be told to fake, so that tests can show what a vessel
// does when the host lets it down.
struct Faults {
    bool thruster_group_null = false;  // CreateThrusterGroup creates nothing and returns null
    bool mesh_load = false;  // every mesh load fails (one warning each) as if its file were unreadable
};

class OAPIFUNC TestHooks {
public:
    CallLog& log() { return log_; }
    const CallLog& log() const { return log_; }

    Faults& faults() { return faults_; }
    const Faults& faults() const { return faults_; }

    // What the base class's clbkDrawHUD answers (the host's default HUD drawn or not).
    bool base_hud_drawn() const { return base_hud_drawn_; }
    void set_base_hud_drawn(bool drawn) { base_hud_drawn_ = drawn; }

    // Every InitLib a module's library entry made, whether logged or not.
    const std::vector<HINSTANCE>& init_lib_calls() const { return init_lib_calls_; }
    void record_init_lib(HINSTANCE module) { init_lib_calls_.push_back(module); }

    // No faults, the default HUD drawn, the log emptied (its setting and the
    // InitLib calls kept: a library's entry runs once, whatever the test).
    void reset() {
        faults_ = Faults{};
        base_hud_drawn_ = true;
        log_.clear();
    }

private:
    CallLog log_;
    Faults faults_;
    bool base_hud_drawn_ = true;
    std::vector<HINSTANCE> init_lib_calls_;
};

}  // namespace sim
