// What the host receives when a vessel defines its animations.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "mechanisms/animation_records.h"
#include "mechanisms/visual_mesh.h"
#include "sim/world/visual.h"
#include "support/vessel_fixture.h"

namespace {

using vt::InProcessVesselTest;
using vt::VesselTest;

// Which animation each component moves and from which parent is held by the
// poses (animation_pose_test.cpp); here, the order of the calls.
TEST_F(VesselTest, HostSeesTheBuildSequence) {
    sim::Vessel* rec = nullptr;
    std::vector<sim::HostCall> calls;
    {
        // The log has to be open before Construct, because the vessel defines its animations while
        // it is being constructed. The calls are copied out before the scope ends, so the checks
        // below do not depend on the recorder.
        const vt::ScopedCallLog recorded;
        rec = Construct();
        calls = recorded->calls();
    }
    const Vantrel& v = Of(rec);

    // Only the two animation calls leave a letter, so other host calls may come between them
    // without changing the result.
    std::string sequence;
    for (const sim::HostCall& c : calls) {
        if (c.op == "CreateAnimation") sequence += 'C';
        if (c.op == "AddAnimationComponent") sequence += 'A';
    }
    // One animation with four components comes first, then the other six animations are created in
    // a row, and then their 103 components are added. That makes 7 animations and 4 + 103 = 107
    // components.
    EXPECT_EQ(sequence, "CAAAA" + std::string(6, 'C') + std::string(103, 'A'));

    // Initial states and identifiers, in creation order.
    std::vector<sim::HostCall> created;
    for (const sim::HostCall& c : calls)
        if (c.op == "CreateAnimation") created.push_back(c);
    ASSERT_EQ(created.size(), 7u);
    // Both arrays follow creation order. For each recorded call, num[0] is the initial state and
    // num[1] the identifier, so a member holding another animation's identifier fails here even
    // when the states agree.
    const double initial[] = {0, 1, 1, 1, 0.5, 1, 1};
    const UINT ids[] = {v.anim_magnet, v.anim_vhf,      v.anim_hf,      v.anim_panel1,
                        v.anim_track,  v.anim_panelext, v.anim_panelend};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(created[i].num[0], initial[i]) << "animation " << i;
        EXPECT_EQ(UINT(created[i].num[1]), ids[i]) << "animation " << i;
    }
}

TEST_F(VesselTest, GroupListsCoverTheMeshContract) {
    const sim::Vessel* v = Construct();
    std::multiset<UINT> listed;
    for (std::size_t i = 0; i < v->components.size(); ++i) {
        const MGROUP_TRANSFORM* t = v->components[i]->trans;
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->mesh, 0u);
        // Components 1 to 3 must point at the very array component 0 uses; the pointers are
        // compared, not the contents. They are then skipped, since inserting the shared list again
        // would look like a group claimed twice.
        if (i >= 1 && i < 4) {
            EXPECT_EQ(t->grp, v->components[0]->trans->grp) << "the Magnet stages share one list";
            continue;
        }
        for (UINT g = 0; g < t->ngrp; ++g) listed.insert(t->grp[g]);
    }
    const std::set<UINT> distinct(listed.begin(), listed.end());
    // The multiset keeps repeats and the set drops them, so the sizes differ as soon as one group
    // is listed twice.
    EXPECT_EQ(distinct.size(), listed.size()) << "a group belongs to two components";
    // Indices 2 to 227 span 226 groups and only 128 are listed, so 98 groups inside that span
    // belong to no component.
    EXPECT_EQ(distinct.size(), 128u);
    EXPECT_EQ(*distinct.begin(), 2u);
    EXPECT_EQ(*distinct.rbegin(), 227u);
}

TEST_F(VesselTest, PlusXWingMirrorsMinusXWing) {
    const sim::Vessel* v = Construct();
    ASSERT_EQ(v->components.size(), 107u);
    // Here n counts components from one, and the wings are 51 apart. n = 6 compares indices 5 and
    // 56; n = 56 compares 55 and 106, the last of the 107.
    for (int n = 6; n <= 56; ++n) {
        const MGROUP_TRANSFORM* minus = v->components[n - 1]->trans;
        const MGROUP_TRANSFORM* plus = v->components[n + 51 - 1]->trans;
        // The casts below rely on this match, so a mismatch has to end the test.
        ASSERT_EQ(minus->Type(), plus->Type()) << "component " << n;
        EXPECT_EQ(minus->ngrp, plus->ngrp) << "component " << n;
        if (minus->Type() == MGROUP_TRANSFORM::TRANSLATE) {
            const auto& a = static_cast<const MGROUP_TRANSLATE&>(*minus);
            const auto& b = static_cast<const MGROUP_TRANSLATE&>(*plus);
            EXPECT_EQ(a.shift.x, b.shift.x);
            EXPECT_EQ(a.shift.y, b.shift.y);
            EXPECT_EQ(a.shift.z, b.shift.z) << "component " << n;
            continue;
        }
        const auto& a = static_cast<const MGROUP_ROTATE&>(*minus);
        const auto& b = static_cast<const MGROUP_ROTATE&>(*plus);
        EXPECT_EQ(a.ref.x, -b.ref.x) << "component " << n;
        EXPECT_EQ(a.ref.y, b.ref.y) << "component " << n;
        EXPECT_EQ(a.ref.z, b.ref.z) << "component " << n;
        EXPECT_EQ(a.axis.x, b.axis.x);
        EXPECT_EQ(a.axis.y, b.axis.y);
        EXPECT_EQ(a.axis.z, b.axis.z);
        // Mirroring in x negates the reference point's x. The axis vector is the same on both
        // wings, so a turn about y needs the opposite angle, while a hinge with no y part keeps
        // its sign.
        const bool about_y = a.axis.y != 0;
        EXPECT_EQ(a.angle, about_y ? -b.angle : b.angle) << "component " << n;
    }
}

// The same record as the host reads it: type, groups and the numbers of its motion.
bool SameRecord(const MGROUP_TRANSFORM* p, const MGROUP_TRANSFORM* q) {
    // The type is compared first because the casts below depend on it. Group lists are compared by
    // address, so two vessels match only if their separate records point at the same list.
    if (p->Type() != q->Type() || p->mesh != q->mesh || p->grp != q->grp || p->ngrp != q->ngrp) return false;
    if (p->Type() == MGROUP_TRANSFORM::TRANSLATE) {
        const auto& a = static_cast<const MGROUP_TRANSLATE&>(*p);
        const auto& b = static_cast<const MGROUP_TRANSLATE&>(*q);
        return a.shift.x == b.shift.x && a.shift.y == b.shift.y && a.shift.z == b.shift.z;
    }
    const auto& a = static_cast<const MGROUP_ROTATE&>(*p);
    const auto& b = static_cast<const MGROUP_ROTATE&>(*q);
    return a.ref.x == b.ref.x && a.ref.y == b.ref.y && a.ref.z == b.ref.z && a.axis.x == b.axis.x &&
        a.axis.y == b.axis.y && a.axis.z == b.axis.z && a.angle == b.angle;
}

// The simulator's graphics client moves a child component's record in place
// as it moves the parent: a record shared by two vessels would carry one
// vessel's pose into the other's visual.
TEST_F(VesselTest, EveryVesselHasRecordsOfItsOwn) {
    // Both vessels exist at once, so a shared record would show up as one address seen twice.
    const sim::Vessel* first = Construct("A");
    const sim::Vessel* second = Construct("B");
    ASSERT_EQ(first->components.size(), 107u);
    ASSERT_EQ(second->components.size(), 107u);
    std::set<const MGROUP_TRANSFORM*> records;
    for (const sim::Vessel* v : {first, second}) {
        // Each record lies in its vessel's own block.
        const auto* block = reinterpret_cast<const char*>(Of(const_cast<sim::Vessel*>(v)).anim_records.get());
        ASSERT_NE(block, nullptr);
        for (const auto& c : v->components) {
            const auto* at = reinterpret_cast<const char*>(c->trans);
            // The range is half open: a record may start at the block's first byte but not at its
            // end.
            EXPECT_TRUE(at >= block && at < block + sizeof(vantrel::AnimationRecords));
            records.insert(c->trans);
        }
    }
    // Two vessels with 107 components each give 214 distinct addresses.
    EXPECT_EQ(records.size(), 214u) << "no record serves two components";
    for (std::size_t i = 0; i < 107; ++i)
        EXPECT_TRUE(SameRecord(first->components[i]->trans, second->components[i]->trans)) << "component " << i + 1;
}

TEST_F(VesselTest, RecordsHoldTheirValuesInSinglePrecisionRadians) {
    const sim::Vessel* v = Construct();
    const auto& track = static_cast<const MGROUP_ROTATE&>(*v->components[4]->trans);
    // The product is formed in double and rounded once to float, so the comparison can be exact.
    // The reference point stays in double: 2.975 would not compare equal after a trip through
    // float.
    EXPECT_EQ(track.angle, float(-360 * 0.017453292519943295));
    EXPECT_EQ(track.ref.z, 2.975);
    EXPECT_EQ(track.ngrp, 1u);
    EXPECT_EQ(track.grp[0], 11u);
    const auto& magnet3 = static_cast<const MGROUP_ROTATE&>(*v->components[2]->trans);
    EXPECT_EQ(magnet3.angle, float(185 * 0.017453292519943295));
    const auto& outer = static_cast<const MGROUP_TRANSLATE&>(*v->components[54]->trans);  // -x wing, -z, k = 22
    EXPECT_EQ(outer.shift.z, -8.8);
    EXPECT_EQ(outer.grp[0], 177u);
}

TEST_F(InProcessVesselTest, VisualMeshIsKeptWhileTheVisualExists) {
    sim::Vessel* v = Create();
    ASSERT_FALSE(v->meshes.empty());
    EXPECT_EQ(vantrel::VisualMesh(), nullptr);
    sim::Visual* vis = nullptr;
    std::vector<sim::HostCall> calls;
    {
        const vt::ScopedCallLog recorded;
        vis = sim::EnsureVisual(*v);
        // The second call must return the same visual without fetching the mesh again, which is
        // why a single GetMesh call is expected below.
        EXPECT_EQ(sim::EnsureVisual(*v), vis) << "one visual per vessel";
        calls = recorded->of("GetMesh");
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].num[0], 0.0);
    EXPECT_EQ(calls[0].handles[0], vis);
    EXPECT_EQ(vantrel::VisualMesh(), v->meshes[0].mesh);
    EXPECT_NE(vantrel::VisualMesh(), nullptr);
    // After this call v is dangling, so only the module's mesh pointer is examined; it must be
    // null again.
    world().fleet().destroy(v);
    EXPECT_EQ(vantrel::VisualMesh(), nullptr);
}

}  // namespace
