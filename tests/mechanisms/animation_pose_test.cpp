// How the vessel's animations pose the mesh, through the host's transforms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>
#include <vector>

#include "pose_support.h"
#include "sim/world/animation.h"
#include "support/vessel_fixture.h"

namespace {

using vt::Near;
using vt::TurnAbout;
using vt::VesselTest;

constexpr int kGroups = 228;

// The component number counts from 1 while the vector counts from 0: component 5 is
// v.components[4].
std::vector<UINT> GroupsOf(const sim::Vessel& v, int component) {
    const MGROUP_TRANSFORM* t = v.components[component - 1]->trans;
    return std::vector<UINT>(t->grp, t->grp + t->ngrp);
}

// The cast is unchecked, so the component must be a rotation; a translation has no hinge point to
// read.
VECTOR3 HingeOf(const sim::Vessel& v, int component) {
    return static_cast<const MGROUP_ROTATE&>(*v.components[component - 1]->trans).ref;
}

// Each test gets a new vessel at its initial states. The count is asserted in SetUp because the
// tests address components by number up to 107; a fatal failure there keeps the test body from
// running.
class AnimationPose : public VesselTest {
protected:
    void SetUp() override {
        VesselTest::SetUp();
        rec = Create();
        ASSERT_EQ(rec->components.size(), 107u);
    }
    Vantrel& vessel() { return Of(rec); }
    sim::Affine Pose(UINT group) const { return sim::GroupPose(*rec, 0, group); }
    // The groups that the animation at this state moves away from where the mesh has them.
    std::set<UINT> MovedBy(UINT anim, double state) {
        // The state is put back at the end, so calls can follow one another. The other animations
        // must stand at their initial states: groups are compared with the mesh as modelled, and a
        // part moved by another animation would be counted too.
        const double before = rec->animations[anim].state;
        vessel().SetAnimation(anim, state);
        std::set<UINT> moved;
        for (UINT g = 0; g < kGroups; ++g)
            if (!Near(Pose(g), sim::Affine{}, 1e-9)) moved.insert(g);
        vessel().SetAnimation(anim, before);
        return moved;
    }
    sim::Vessel* rec = nullptr;
};

bool Includes(const std::set<UINT>& outer, const std::set<UINT>& inner) {
    return std::includes(outer.begin(), outer.end(), inner.begin(), inner.end());
}

TEST_F(AnimationPose, MeshAsModelledShowsTheInitialStates) {
    for (UINT g = 0; g < kGroups; ++g) EXPECT_TRUE(Near(Pose(g), sim::Affine{}, 1e-12)) << "group " << g;
}

TEST_F(AnimationPose, ArrayRotationTurnsEveryWingPartWithIt) {
    // The arrays start at 0.5 and the full range turns them by -360 degrees, so 0.25 gives (0.25 -
    // 0.5) * -360 = 90 degrees.
    vessel().SetAnimation(vessel().anim_track, 0.25);
    const sim::Affine want = TurnAbout({0, 0, 2.975}, {1, 0, 0}, 90);
    for (int n = 5; n <= 107; ++n)
        for (UINT g : GroupsOf(*rec, n)) EXPECT_TRUE(Near(Pose(g), want)) << "component " << n << " group " << g;
    for (UINT g : {16u, 100u, 2u}) EXPECT_TRUE(Near(Pose(g), sim::Affine{})) << "the Magnet stays";
}

// Each animation moves its own parts and the parts they carry: the arrays'
// rotation every wing part, the extension the segments with the antennas on
// them, and the antennas only themselves.
TEST_F(AnimationPose, EachAnimationMovesItsOwnPartsAndWhatTheyCarry) {
    Vantrel& v = vessel();
    // Each state chosen here differs from that animation's initial one, which is 0 for the Magnet,
    // 0.5 for the arrays' rotation and 1 for the others; at the initial state the set would be
    // empty.
    const std::set<UINT> magnet = MovedBy(v.anim_magnet, 1.0);
    const std::set<UINT> vhf = MovedBy(v.anim_vhf, 0.0);
    const std::set<UINT> hf = MovedBy(v.anim_hf, 0.0);
    const std::set<UINT> track = MovedBy(v.anim_track, 0.25);
    const std::set<UINT> extension = MovedBy(v.anim_panelext, 0.0);
    EXPECT_EQ(magnet, (std::set<UINT>{2, 16, 100}));
    EXPECT_EQ(vhf, (std::set<UINT>{109, 110, 111, 112}));
    // 44 HF elements on each wing, one group apiece. The extension's 124 are the rotation's 125
    // without group 11.
    EXPECT_EQ(hf.size(), 88u);
    EXPECT_EQ(extension.size(), 124u);
    EXPECT_EQ(track.size(), 125u);
    EXPECT_TRUE(Includes(extension, vhf));
    EXPECT_TRUE(Includes(extension, hf));
    EXPECT_TRUE(Includes(track, extension));
    EXPECT_EQ(track.count(11), 1u) << "the array assembly itself";
    EXPECT_EQ(extension.count(11), 0u);
    std::vector<UINT> shared;
    std::set_intersection(magnet.begin(), magnet.end(), track.begin(), track.end(), std::back_inserter(shared));
    EXPECT_TRUE(shared.empty()) << "the Magnet turns with nothing else";
    std::set_intersection(vhf.begin(), vhf.end(), hf.begin(), hf.end(), std::back_inserter(shared));
    EXPECT_TRUE(shared.empty()) << "no antenna part is both";
}

// Part way through the extension, with the antennas as modelled: an inner
// VHF element sits on segment 2 of its wing, the outer one and the HF boom
// on segment 4, so each moves exactly as that segment does.
TEST_F(AnimationPose, AntennasRideOnTheSegmentsThatCarryThem) {
    Vantrel& v = vessel();
    // Taken while the extension still stands at 1; at 0.3 the set would take in the segments as
    // well.
    const std::set<UINT> hf = MovedBy(v.anim_hf, 0.0);
    // At 1 the groups keep their modelled places and any two would compare equal. Part way,
    // neighbouring segments have different poses, so the checks against segments 3 and 5 can tell
    // a wrong parent.
    v.SetAnimation(v.anim_panelext, 0.3);
    const struct {
        UINT segment2, inner_vhf, segment3, segment4, outer_vhf, segment5;
    } wings[] = {{227, 109, 223, 220, 110, 218}, {226, 112, 222, 216, 111, 214}};
    for (const auto& w : wings) {
        EXPECT_TRUE(Near(Pose(w.inner_vhf), Pose(w.segment2), 1e-12)) << "VHF " << w.inner_vhf;
        EXPECT_FALSE(Near(Pose(w.inner_vhf), Pose(w.segment3), 1e-3)) << "VHF " << w.inner_vhf;
        EXPECT_TRUE(Near(Pose(w.outer_vhf), Pose(w.segment4), 1e-12)) << "VHF " << w.outer_vhf;
        EXPECT_FALSE(Near(Pose(w.outer_vhf), Pose(w.segment5), 1e-3)) << "VHF " << w.outer_vhf;
        const auto on_segment4 = [&](UINT g) { return Near(Pose(g), Pose(w.segment4), 1e-12); };
        // Half of the 88 HF groups ride on this wing's segment 4; the others follow the opposite
        // wing.
        EXPECT_EQ(std::count_if(hf.begin(), hf.end(), on_segment4), 44) << "one boom on each wing";
    }
}

TEST_F(AnimationPose, MagnetCompletesItsStagesInOrder) {
    const VECTOR3 pivot{0.53, 0.9311423, 1.62119};
    const sim::Affine stage[] = {
        TurnAbout(pivot, {0, 1, 0}, 16),
        TurnAbout(pivot, {-1, 0, 0}, 90),
        TurnAbout(pivot, {0, 1, 0}, 185),
        TurnAbout(pivot, {0, 0, 1}, -15),
    };
    // Each state is the end of one stage, where the next has not begun.
    const double states[] = {0.25, 0.75, 0.9, 1.0};
    sim::Affine want;
    for (int i = 0; i < 4; ++i) {
        // The new stage acts after those already done: at 0.9 the 16 degree turn comes first, then
        // the 90, then the 185. Another order would give another pose, since the axes differ.
        want = stage[i].after(want);
        vessel().SetAnimation(vessel().anim_magnet, states[i]);
        for (UINT g : {16u, 100u, 2u}) EXPECT_TRUE(Near(Pose(g), want)) << "state " << states[i] << " group " << g;
    }
}

TEST_F(AnimationPose, HfElementsAtStateZeroStandTheirDistanceShort) {
    vessel().SetAnimation(vessel().anim_hf, 0.0);
    for (int o : {0, 51}) {  // -x wing, +x wing
        for (int i = 0; i < 44; ++i) {
            // k restarts in each half: i = 21 is k = 22 with d = 8.8, and i = 22 opens the -z half
            // at k = 1 with d = 0.401. The component numbers run from 12 to 55 on one wing and
            // from 63 to 106 on the other.
            const int k = i % 22 + 1;
            const double d = k == 1 ? 0.401 : k == 2 ? 0.799 : 0.4 * k;
            const double toward = i < 22 ? 1.0 : -1.0;  // the +z half first
            const int n = 12 + o + i;
            // Going from the initial state 1 down to 0 is a fraction of -1, so an element moves by
            // its shift reversed.
            for (UINT g : GroupsOf(*rec, n))
                EXPECT_TRUE(Near(Pose(g), vt::Shift({0, 0, -toward * d}), 1e-12)) << "component " << n;
        }
    }
}

TEST_F(AnimationPose, Panel1AndPanelendMoveNothing) {
    // These two leave their initial states first, so the exact comparison also covers parts that
    // have already moved.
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
            // The wing's segments from the root outward; the numbers between belong to other
            // components. The fifth has no next hinge, so the loop runs over four.
            const int segment[] = {6 + o, 7 + o, 9 + o, 10 + o, 56 + o};
            const VECTOR3 root = HingeOf(*rec, segment[0]);
            for (int s = 0; s < 4; ++s) {
                // The next hinge as modelled, moved by this segment's pose, tells where the
                // segment's outer end now is.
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
        // Cleared for each value, so the one warning counted below belongs to this call.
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
    // Pose reads through rec, which names the destroyed vessel until this line. The two vessels
    // share most of their transform records, so those must outlive the first one's exit.
    rec = other;
    EXPECT_TRUE(Near(Pose(9), TurnAbout({0, 0, 2.975}, {1, 0, 0}, 90)));
}

}  // namespace
