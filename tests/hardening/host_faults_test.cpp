// What the vessel does when the host lets it down: no mesh, or no thruster
// groups. It takes the host's results as they come and flies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/codes.h"
#include "sim/api/sketchpad.h"
#include "sim/world/visual.h"
#include "support/test_hooks.h"
#include "support/vessel_fixture.h"

namespace {

class HostFaults : public vt::VesselTest {
protected:
    // A vessel that has the keyboard, so that the host's key presses and steps reach it.
    sim::Vessel* CreateFocused() {
        sim::Vessel* rec = Create();
        world().fleet().focus().set(rec);
        return rec;
    }
};

TEST_F(HostFaults, WithoutItsMeshTheVesselFliesOn) {
    vt::TestHooks().faults().mesh_load = true;
    sim::Vessel* rec = nullptr;
    {
        const vt::ScopedCallLog calls;
        rec = CreateFocused();
        // The null handle goes to AddMesh unchanged, and configuration goes on.
        const std::vector<sim::HostCall> add = calls->of("AddMesh");
        ASSERT_EQ(add.size(), 1u);
        EXPECT_EQ(add[0].handles[0], nullptr);
    }
    const Vantrel& v = Of(rec);
    ASSERT_EQ(world().warnings().all().size(), 1u) << "one warning";
    EXPECT_NE(world().warnings().all()[0].find("Vantrel4"), std::string::npos) << world().warnings().all()[0];
    ASSERT_EQ(rec->meshes.size(), 1u);
    EXPECT_EQ(rec->meshes[0].visibility, MESHVIS_ALWAYS);
    EXPECT_EQ(rec->thrusters.size(), 24u);
    EXPECT_EQ(rec->groups.size(), 12u);

    sim::EnsureVisual(*rec);  // a visual whose mesh is null
    vt::Load(rec, {"PANELEXT 0 0.0000", "RPOS 1.496e11 0 0"});
    EXPECT_TRUE(PressKey(OAPI_KEY_1));
    for (int i = 0; i < 22 * 10; ++i) world().step(0.1);
    EXPECT_EQ(v.panelext_status, MECH_DEPLOYED);
    EXPECT_EQ(v.panelext_pos, 1.0);
    EXPECT_EQ(v.solar_status, SOLAR_READY);
    EXPECT_EQ(v.track_mode, TRACK_SUN);
    EXPECT_NE(v.track_pos, 0.25) << "the arrays turn toward the sun";
    EXPECT_EQ(rec->animations[v.anim_track].state, v.track_pos);

    sim::RecordingSketchpad skp;
    const HUDPAINTSPEC hps{1024, 768, 512, 384, 0.0, 0};
    EXPECT_TRUE(rec->clbk()->clbkDrawHUD(0, &hps, &skp));
    EXPECT_FALSE(skp.calls.empty());
    EXPECT_EQ(vt::Save(rec)[3], "  PANELEXT 1 1.0000");
    world().fleet().destroy(rec);
    EXPECT_EQ(world().warnings().all().size(), 1u) << "nothing else went wrong";
}

TEST_F(HostFaults, WithoutThrusterGroupsTheEngineSelectionGoesOn) {
    vt::TestHooks().faults().thruster_group_null = true;
    sim::Vessel* rec = nullptr;
    {
        const vt::ScopedCallLog calls;
        rec = CreateFocused();
        EXPECT_EQ(calls->count("CreateThrusterGroup"), 12u) << "every attitude group asked for";
        EXPECT_TRUE(rec->groups.empty());
        vt::Load(rec, {"Magnet 0 0.0000", "eng_conf 2 ", "RPOS 1 2 3"});
        EXPECT_EQ(calls->count("CreateThrusterGroup"), 15u) << "one rebuild per line";
        for (int code : {3, 0, 1}) {
            PressKey(OAPI_KEY_5);
            EXPECT_EQ(Of(rec).eng_conf, code);
            EXPECT_EQ(Of(rec).thg_main, nullptr);
        }
        EXPECT_EQ(calls->count("DelThrusterGroup"), 0u) << "a null group is never deleted";
    }
    const Vantrel& v = Of(rec);
    // Main thrust with no main group: the host has nothing to fire.
    rec->set_group_level(THGROUP_MAIN, 1.0);
    world().step(1.0);
    EXPECT_EQ(rec->tanks[0]->mass, rec->tanks[0]->max_mass) << "no propellant burnt";
    rec->set_group_level(THGROUP_MAIN, 0.0);

    // Once the host makes groups again, the next selection has its group.
    vt::TestHooks().faults().thruster_group_null = false;
    PressKey(OAPI_KEY_5);
    EXPECT_EQ(v.eng_conf, 2);
    ASSERT_NE(v.thg_main, nullptr);
    const sim::ThrusterGroup* main = rec->group_of_type(THGROUP_MAIN);
    ASSERT_EQ(main, v.thg_main);
    ASSERT_EQ(main->members.size(), 2u);
    EXPECT_EQ(main->members[1], v.th_main[1]);
    const THGROUP_HANDLE first = v.thg_main;
    const vt::ScopedCallLog calls;
    PressKey(OAPI_KEY_5);
    const std::vector<sim::HostCall> deleted = calls->of("DelThrusterGroup");
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].handles[0], first);
    EXPECT_EQ(rec->groups.size(), 1u) << "only the one-engine group";
}

}  // namespace
