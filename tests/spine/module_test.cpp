// The module's exports, its library entry and the vessel's defaults.
#include <gtest/gtest.h>

#include "support/export_table.h"
#include "support/vessel_fixture.h"

namespace {

using vt::VesselTest;

TEST_F(VesselTest, NewVesselHasEveryDefault) {
    sim::Vessel* rec = Construct();
    const Vantrel& v = Of(rec);
    EXPECT_EQ(v.magnet_status, 0);
    for (int status : {v.hf_status, v.panel1_status, v.panelext_status, v.panelend_status, v.vhf_status})
        EXPECT_EQ(status, 1);
    for (double pos : {v.magnet_pos, v.panel1_pos, v.panelext_pos, v.panelend_pos, v.vhf_pos, v.hf_pos})
        EXPECT_EQ(pos, 0.0);
    EXPECT_EQ(v.solar_status, 4);
    EXPECT_EQ(v.track_mode, 0);
    EXPECT_EQ(v.track_pos, 0.25);
    EXPECT_EQ(v.solar_aux_pos, 0.25);
    EXPECT_EQ(v.killrot_active, 0);
    EXPECT_EQ(v.eng_conf, 0);
    EXPECT_EQ(v.last_simdt, 0.0);
    EXPECT_EQ(v.thg_main, nullptr);
    for (THRUSTER_HANDLE h : v.th_main) EXPECT_EQ(h, nullptr);
    for (THRUSTER_HANDLE h : v.th_rcs) EXPECT_EQ(h, nullptr);
}

TEST_F(VesselTest, TwoVesselsKeepSeparateMembers) {
    Vantrel& a = Of(Create("A"));
    Vantrel& b = Of(Create("B"));
    a.magnet_status = 3;
    a.track_pos = 0.9;
    a.eng_conf = 2;
    EXPECT_EQ(b.magnet_status, 0);
    EXPECT_EQ(b.track_pos, 0.25);
    EXPECT_EQ(b.eng_conf, 0);
    EXPECT_NE(a.th_main[0], b.th_main[0]);
}

TEST_F(VesselTest, ExitDestroysExactlyThatVessel) {
    sim::Vessel* a = Create("A");
    sim::Vessel* b = Create("B");
    vt::SharedModule().ovcExit(nullptr);  // null: nothing happens
    world().fleet().destroy(a);
    ASSERT_EQ(world().fleet().vessels().size(), 1u);
    EXPECT_EQ(world().fleet().vessels()[0].get(), b);
    EXPECT_EQ(Of(b).hf_status, 1);
}

TEST(ModuleEntry, VersionAsksTheHostOnceAndDateIsFixed) {
    std::string error;
    auto module = sim::Module::open_fresh_copy(VANTREL_MODULE_PATH, error);
    ASSERT_TRUE(module) << error;
    sim::World& w = sim::World::get();
    w.hooks().log().clear();
    w.hooks().log().enable();
    const int first = module->GetModuleVersion();
    const int second = module->GetModuleVersion();
    w.hooks().log().enable(false);
    EXPECT_EQ(first, 20160828);
    EXPECT_EQ(second, first);
    const auto calls = w.hooks().log().of("Date2Int");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "Aug 28 2016");
    EXPECT_STREQ(module->ModuleDate(), "Jun 21 2018");
    w.hooks().log().clear();
}

TEST(ModuleEntry, AttachInitialisesTheLibraryWithItsInstance) {
    sim::World& w = sim::World::get();
    const std::size_t before = w.hooks().init_lib_calls().size();
    std::string error;
    auto module = sim::Module::open_fresh_copy(VANTREL_MODULE_PATH, error);
    ASSERT_TRUE(module) << error;
    ASSERT_EQ(w.hooks().init_lib_calls().size(), before + 1);
    EXPECT_EQ(w.hooks().init_lib_calls().back(), module->instance());
    // The module exports no exit hook, so detach has nothing to call.
    EXPECT_EQ(module->symbol("ExitModule"), nullptr);
    EXPECT_EQ(module->symbol("opcDLLExit"), nullptr);
}

// Undecorated names (no _ovcInit@4 of a 32-bit stdcall), in a file for the
// machine this build targets.
TEST(ModuleEntry, ExportsExactlyTheFourEntryPointsForTheTargetMachine) {
    std::string error;
    const vt::LibraryFile module = vt::ReadLibrary(VANTREL_MODULE_PATH, error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(module.exports, (std::set<std::string>{"GetModuleVersion", "ModuleDate", "ovcExit", "ovcInit"}));
    EXPECT_EQ(module.machine, VANTREL_TARGET_MACHINE);
}

}  // namespace
