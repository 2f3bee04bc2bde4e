// How the vessel's animations pose the mesh, through the host's transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "pose_support.h"
#include "sim/world/animation.h"
#include "support/vessel_fixture.h"

namespace {

using vt::Near;
using vt::TurnAbout;
using vt::VesselTest;

constexpr int kGroups = 228;

std::vector<UINT> GroupsOf(const sim::Vessel& v, int component) {
    const MGROUP_TRANSFORM* t = v.components[component - 1]->trans;
    return std::vector<UINT>(t->grp, t->grp + t->ngrp);
}

VECTOR3 HingeOf(const sim::Vessel& v, int component) {
    return static_cast<const MGROUP_ROTATE&>(*v.components[component - 1]->trans).ref;
}

class AnimationPose : public VesselTest {
protected:
    void SetUp() override {
        VesselTest::SetUp();
        rec = Create();
        ASSERT_EQ(rec->components.size(), 107u);
    }
    Vantrel& vessel() { return Of(rec); }
    sim::Affine Pose(UINT group) const { return sim::GroupPose(*rec, 0, group); }
    sim::Vessel* rec = nullptr;
};

TEST_F(AnimationPose, MeshAsModelledShowsTheInitialStates) {
    for (UINT g = 0; g < kGroups; ++g) EXPECT_TRUE(Near(Pose(g), sim::Affine{}, 1e-12)) << "group " << g;
}

TEST_F(AnimationPose, ArrayRotationTurnsEveryWingPartWithIt) {
    vessel().SetAnimation(vessel().anim_track, 0.25);
    const sim::Affine want = TurnAbout({0, 0, 2.975}, {1, 0, 0}, 90);
    for (int n = 5; n <= 107; ++n)
        for (UINT g : GroupsOf(*rec, n)) EXPECT_TRUE(Near(Pose(g), want)) << "component " << n << " group " << g;
    for (UINT g : {16u, 100u, 2u}) EXPECT_TRUE(Near(Pose(g), sim::Affine{})) << "the Magnet stays";
}

TEST_F(AnimationPose, MagnetCompletesItsStagesInOrder) {
    const VECTOR3 pivot{0.53, 0.9311423, 1.62119};
    const sim::Affine stage[] = {
        TurnAbout(pivot, {0, 1, 0}, 16),
        TurnAbout(pivot, {-1, 0, 0}, 90),
        TurnAbout(pivot, {0, 1, 0}, 185),
        TurnAbout(pivot, {0, 0, 1}, -15),
    };
    const double states[] = {0.25, 0.75, 0.9, 1.0};
    sim::Affine want;
    for (int i = 0; i < 4; ++i) {
        want = stage[i].after(want);
        vessel().SetAnimation(vessel().anim_magnet, states[i]);
        for (UINT g : {16u, 100u, 2u}) EXPECT_TRUE(Near(Pose(g), want)) << "state " << states[i] << " group " << g;
    }
}

TEST_F(AnimationPose, HfElementsAtStateZeroStandTheirDistanceShort) {
    vessel().SetAnimation(vessel().anim_hf, 0.0);
    for (int o : {0, 51}) {  // -x wing, +x wing
        for (int i = 0; i < 44; ++i) {
            const int k = i % 22 + 1;
            const double d = k == 1 ? 0.401 : k == 2 ? 0.799 : 0.4 * k;
            const double toward = i < 22 ? 1.0 : -1.0;  // the +z half first
            const int n = 12 + o + i;
            for (UINT g : GroupsOf(*rec, n))
                EXPECT_TRUE(Near(Pose(g), vt::Shift({0, 0, -toward * d}), 1e-12)) << "component " << n;
        }
    }
}

TEST_F(AnimationPose, Panel1AndPanelendMoveNothing) {
    vessel().SetAnimation(vessel().anim_track, 0.3);
    vessel().SetAnimation(vessel().anim_panelext, 0.6);
    std::vector<sim::Affine> before;
    for (UINT g = 0; g < kGroups; ++g) before.push_back(Pose(g));
    for (double s : {0.0, 0.5, 1.0}) {
        vessel().SetAnimation(vessel().anim_panel1, s);
        vessel().SetAnimation(vessel().anim_panelend, 1.0 - s);
        for (UINT g = 0; g < kGroups; ++g) EXPECT_TRUE(Near(Pose(g), before[g], 0.0)) << "group " << g;
    }
}

// Folded, each segment's outer hinge (the next segment's hinge point, carried by
// the segment) comes to rest close to the wing's root; extended, the outermost
// stands seven metres out. A segment hung from the wrong parent lands far away.
TEST_F(AnimationPose, FoldedWingsStackAtTheirRoots) {
    for (double state : {0.0, 1.0}) {
        vessel().SetAnimation(vessel().anim_panelext, state);
        for (int o : {0, 51}) {
            const int segment[] = {6 + o, 7 + o, 9 + o, 10 + o, 56 + o};
            const VECTOR3 root = HingeOf(*rec, segment[0]);
            for (int s = 0; s < 4; ++s) {
                const VECTOR3 outer = Pose(GroupsOf(*rec, segment[s])[0]) * HingeOf(*rec, segment[s + 1]);
                const double reach = sim::length(outer - root);
                EXPECT_NEAR(outer.y, 0.0, 1e-9);
                if (state == 0.0) {
                    EXPECT_LT(reach, 1.5) << "wing " << o << " segment " << s + 1;
                }
            }
            if (state == 1.0) {
                const VECTOR3 outermost = Pose(GroupsOf(*rec, segment[3])[0]) * HingeOf(*rec, segment[4]);
                EXPECT_GT(sim::length(outermost - root), 7.0);
            }
        }
    }
}

TEST_F(AnimationPose, NonFiniteStateIsRefusedAndChangesNothing) {
    vessel().SetAnimation(vessel().anim_track, 0.25);
    const sim::Affine before = Pose(11);
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        world().warnings().clear();
        EXPECT_FALSE(vessel().SetAnimation(vessel().anim_track, bad));
        EXPECT_EQ(rec->animations[vessel().anim_track].state, 0.25);
        EXPECT_TRUE(Near(Pose(11), before, 0.0));
        ASSERT_EQ(world().warnings().all().size(), 1u);
        EXPECT_NE(world().warnings().all()[0].find("not a finite number"), std::string::npos);
    }
}

TEST_F(AnimationPose, AnotherVesselsExitLeavesThisOnePosed) {
    sim::Vessel* other = Create("Other");
    Of(other).SetAnimation(Of(other).anim_track, 0.25);
    world().fleet().destroy(rec);
    rec = other;
    EXPECT_TRUE(Near(Pose(9), TurnAbout({0, 0, 2.975}, {1, 0, 0}, 90)));
}

}  // namespace
