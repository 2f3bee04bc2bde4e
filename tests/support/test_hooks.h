// The tests' seam in the host: failures it can be told to fake, the answer of
// the base class's HUD, and what it saw of the modules' library entries.
// Attached to the world from the first call of TestHooks() to the program's end.
#pragma once

#include <vector>

#include "sim/world/host_seam.h"

namespace vt {

struct Faults {
    bool thruster_group_null = false;  // CreateThrusterGroup creates nothing and returns null
    bool mesh_load = false;  // every mesh load fails (one warning each) as if its file were unreadable
};

class HostTestHooks final : public sim::HostSeam {
public:
    HostTestHooks();
    HostTestHooks(const HostTestHooks&) = delete;
    HostTestHooks& operator=(const HostTestHooks&) = delete;
    ~HostTestHooks();

    Faults& faults() { return faults_; }
    void set_base_hud_drawn(bool drawn) { base_hud_drawn_ = drawn; }
    // Every InitLib a module's library entry made while attached.
    const std::vector<HINSTANCE>& init_lib_calls() const { return init_lib_calls_; }

    // No faults and the default HUD drawn; the InitLib calls are kept (a
    // library's entry runs once, whatever the test).
    void reset() {
        faults_ = Faults{};
        base_hud_drawn_ = true;
    }

    bool mesh_load_fails() const override { return faults_.mesh_load; }
    bool thruster_group_fails() const override { return faults_.thruster_group_null; }
    bool base_hud_drawn() const override { return base_hud_drawn_; }
    void init_lib_called(HINSTANCE module) override { init_lib_calls_.push_back(module); }

private:
    Faults faults_;
    bool base_hud_drawn_ = true;
    std::vector<HINSTANCE> init_lib_calls_;
};

HostTestHooks& TestHooks();

}  // namespace vt
