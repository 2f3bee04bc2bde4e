// Vessels of the class flown by the reference host, for tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "module/vantrel.h"
#include "sim/api/call_log.h"
#include "sim/world/module_loader.h"
#include "sim/world/world.h"
#include "support/linked_class.h"

namespace vt {

// The built module, opened once per test program.
sim::Module& SharedModule();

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
    static Vantrel& Of(sim::Vessel* v) { return *static_cast<Vantrel*>(v->iface); }
    // One press of the key to the focus vessel, as the host's keyboard gives it; true if consumed.
    bool PressKey(DWORD key, bool shift = false) {
        return world().keyboard().press(world().fleet().focus().vessel(), key, shift);
    }

    sim::World& world() { return sim::World::get(); }
    sim::CallLog& log() { return sim::World::get().hooks().log(); }
};

// Vessels from the class linked into the test program.
class InProcessVesselTest : public VesselTest {
protected:
    sim::Module& module() override { return InProcessModule(); }
};

}  // namespace vt
