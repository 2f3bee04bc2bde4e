// Vessels of the class flown by the reference host, for tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "module/vantrel.h"
#include "sim/world/call_log.h"
#include "sim/world/module_loader.h"
#include "sim/world/world.h"
#include "support/linked_class.h"

namespace vt {

// The built module, opened once per test program.
sim::Module& SharedModule();

// Hands the lines to the vessel as its scenario block, as the host does when
// it loads a scenario; returns what the host's own parser reported of them.
std::vector<std::string> Load(sim::Vessel* v, std::vector<std::string> lines);
// The block the vessel writes when the host saves it, the host's lines included.
std::vector<std::string> Save(sim::Vessel* v);

// The key-state array of a frame with exactly these keys held down.
std::array<char, 256> KeysHeld(const std::vector<DWORD>& keys);
// One key-down event of `key` with it and `also_held` held; the vessel's answer.
int Press(sim::Vessel* v, DWORD key, const std::vector<DWORD>& also_held = {});
// One key-up event of `key` with `still_held` held.
int Release(sim::Vessel* v, DWORD key, const std::vector<DWORD>& still_held = {});
// One frame of direct key polling with these keys held; the vessel's answer.
int DirectKeys(sim::Vessel* v, const std::vector<DWORD>& held);

// Records the host's calls while it exists: the log is cleared and switched
// on when it starts and switched off when it ends (the calls stay readable).
class ScopedCallLog {
public:
    ScopedCallLog();
    ~ScopedCallLog();
    ScopedCallLog(const ScopedCallLog&) = delete;
    ScopedCallLog& operator=(const ScopedCallLog&) = delete;
    const sim::CallLog* operator->() const { return &sim::World::get().log(); }
};

// A fresh world for each test, with a placeholder "Vantrel4" mesh of 228 empty groups.
class VesselTest : public ::testing::Test {
protected:
    // Which module the vessels come from.
    virtual sim::Module& module() { return SharedModule(); }
    void SetUp() override;
    void TearDown() override;

    // A vessel of the class, constructed and given its class capabilities.
    sim::Vessel* Create(const std::string& name = "Probe", int flight_model = 1);
    // A vessel that is only constructed (no class capabilities).
    sim::Vessel* Construct(const std::string& name = "Probe", int flight_model = 1);
    // A vessel created from these lines of a scenario block, which the host reads without complaint.
    sim::Vessel* Loaded(std::vector<std::string> lines, const std::string& name = "Probe");
    static Vantrel& Of(sim::Vessel* v) { return *static_cast<Vantrel*>(v->iface); }
    // One press of the key to the focus vessel, as the host's keyboard gives it; true if consumed.
    bool PressKey(DWORD key, bool shift = false) {
        return world().keyboard().press(world().fleet().focus().vessel(), key, shift);
    }

    sim::World& world() { return sim::World::get(); }
    const sim::CallLog& log() { return sim::World::get().log(); }
};

// Vessels from the class linked into the test program.
class InProcessVesselTest : public VesselTest {
protected:
    sim::Module& module() override { return InProcessModule(); }
};

}  // namespace vt
