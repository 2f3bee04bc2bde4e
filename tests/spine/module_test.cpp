// The module's exports, its library entry and the vessel's defaults.
#include <gtest/gtest.h>

#include "module/codes.h"
#include "support/export_table.h"
#include "support/test_hooks.h"
#include "support/vessel_fixture.h"

namespace {

using vt::VesselTest;

// A new vessel's defaults show in what it does: the block it saves
// (state_block_test.cpp), the two HUD lines it draws (hud_test.cpp), no main
// group until the first engine selection (propulsion_test.cpp,
// key_commands_test.cpp) and a first tracking step that does not move
// (sun_tracking_test.cpp).

TEST_F(VesselTest, TwoVesselsKeepSeparateMembers) {
    Vantrel& a = Of(Create("A"));
    Vantrel& b = Of(Create("B"));
    a.magnet_status = MECH_DEPLOYING;
    a.track_pos = 0.9;
    a.eng_conf = 2;
    EXPECT_EQ(b.magnet_status, MECH_RETRACTED);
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
    EXPECT_EQ(Of(b).hf_status, MECH_DEPLOYED);
}

TEST(ModuleEntry, VersionAsksTheHostOnceAndDateIsFixed) {
    std::string error;
    auto module = sim::Module::open_fresh_copy(VANTREL_MODULE_PATH, error);
    ASSERT_TRUE(module) << error;
    const vt::ScopedCallLog calls;
    const int first = module->GetModuleVersion();
    const int second = module->GetModuleVersion();
    EXPECT_EQ(first, 20160828);
    EXPECT_EQ(second, first);
    const auto asked = calls->of("Date2Int");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Aug 28 2016");
    EXPECT_STREQ(module->ModuleDate(), "Jun 21 2018");
}

TEST(ModuleEntry, AttachInitialisesTheLibraryWithItsInstance) {
    const std::size_t before = vt::TestHooks().init_lib_calls().size();
    std::string error;
    auto module = sim::Module::open_fresh_copy(VANTREL_MODULE_PATH, error);
    ASSERT_TRUE(module) << error;
    ASSERT_EQ(vt::TestHooks().init_lib_calls().size(), before + 1);
    EXPECT_EQ(vt::TestHooks().init_lib_calls().back(), module->instance());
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
