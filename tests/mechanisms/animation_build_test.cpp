// What the host receives when a vessel defines its animations.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "mechanisms/visual.h"
#include "sim/world/visual.h"
#include "support/vessel_fixture.h"

namespace {

using vt::InProcessVesselTest;
using vt::VesselTest;

// The components' parents, by component number (0: none).
std::vector<int> ExpectedParents() {
    std::vector<int> parent(108, 0);
    for (int wing = 0; wing < 2; ++wing) {
        const int o = wing * 51;  // the +x wing repeats the -x wing 51 numbers on
        parent[6 + o] = 5;
        parent[7 + o] = 6 + o;
        parent[8 + o] = 7 + o;
        parent[9 + o] = 7 + o;
        parent[10 + o] = 9 + o;
        for (int c = 11; c <= 56; ++c) parent[c + o] = 10 + o;
    }
    return parent;
}

int ComponentNumber(const sim::Vessel& v, const sim::AnimationComponent* c) {
    for (std::size_t i = 0; i < v.components.size(); ++i)
        if (v.components[i].get() == c) return int(i) + 1;
    return 0;
}

TEST_F(VesselTest, HostSeesTheBuildSequence) {
    log().enable();
    sim::Vessel* rec = Construct();
    log().enable(false);
    const Vantrel& v = Of(rec);

    std::string sequence;
    for (const sim::HostCall& c : log().calls()) {
        if (c.op == "CreateAnimation") sequence += 'C';
        if (c.op == "AddAnimationComponent") sequence += 'A';
    }
    EXPECT_EQ(sequence, "CAAAA" + std::string(6, 'C') + std::string(103, 'A'));

    // Initial states and identifiers, in creation order.
    const auto created = log().of("CreateAnimation");
    ASSERT_EQ(created.size(), 7u);
    const double initial[] = {0, 1, 1, 1, 0.5, 1, 1};
    const UINT ids[] = {v.anim_magnet, v.anim_vhf, v.anim_hf, v.anim_panel1, v.anim_track, v.anim_panelext,
                        v.anim_panelend};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(created[i].num[0], initial[i]) << "animation " << i;
        EXPECT_EQ(UINT(created[i].num[1]), ids[i]) << "animation " << i;
    }

    // Which animation each component belongs to, and its state range.
    const auto added = log().of("AddAnimationComponent");
    ASSERT_EQ(added.size(), 107u);
    const double magnet_ranges[4][2] = {{0, 0.25}, {0.25, 0.75}, {0.75, 0.9}, {0.9, 1}};
    for (int n = 1; n <= 107; ++n) {
        const sim::HostCall& c = added[n - 1];
        const int o = n > 56 ? 51 : 0;
        UINT anim = v.anim_panelext;
        if (n <= 4) anim = v.anim_magnet;
        else if (n == 5) anim = v.anim_track;
        else if (n - o == 8 || n - o == 11) anim = v.anim_vhf;
        else if (n - o >= 12 && n - o <= 55) anim = v.anim_hf;
        EXPECT_EQ(UINT(c.num[0]), anim) << "component " << n;
        if (n <= 4) {
            EXPECT_EQ(c.num[1], magnet_ranges[n - 1][0]) << "component " << n;
            EXPECT_EQ(c.num[2], magnet_ranges[n - 1][1]) << "component " << n;
        } else {
            EXPECT_EQ(c.num[1], 0.0) << "component " << n;
            EXPECT_EQ(c.num[2], 1.0) << "component " << n;
        }
    }
}

TEST_F(VesselTest, ComponentsHangInTheHierarchy) {
    const sim::Vessel* v = Construct();
    ASSERT_EQ(v->components.size(), 107u);
    const std::vector<int> parent = ExpectedParents();
    for (int n = 1; n <= 107; ++n)
        EXPECT_EQ(ComponentNumber(*v, v->components[n - 1]->parent), parent[n]) << "component " << n;
}

TEST_F(VesselTest, GroupListsCoverTheMeshContract) {
    const sim::Vessel* v = Construct();
    std::multiset<UINT> listed;
    for (std::size_t i = 0; i < v->components.size(); ++i) {
        const MGROUP_TRANSFORM* t = v->components[i]->trans;
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->mesh, 0u);
        if (i >= 1 && i < 4) {
            EXPECT_EQ(t->grp, v->components[0]->trans->grp) << "the Magnet stages share one list";
            continue;
        }
        for (UINT g = 0; g < t->ngrp; ++g) listed.insert(t->grp[g]);
    }
    const std::set<UINT> distinct(listed.begin(), listed.end());
    EXPECT_EQ(distinct.size(), listed.size()) << "a group belongs to two components";
    EXPECT_EQ(distinct.size(), 128u);
    EXPECT_EQ(*distinct.begin(), 2u);
    EXPECT_EQ(*distinct.rbegin(), 227u);
}

TEST_F(VesselTest, PlusXWingMirrorsMinusXWing) {
    const sim::Vessel* v = Construct();
    ASSERT_EQ(v->components.size(), 107u);
    for (int n = 6; n <= 56; ++n) {
        const MGROUP_TRANSFORM* minus = v->components[n - 1]->trans;
        const MGROUP_TRANSFORM* plus = v->components[n + 51 - 1]->trans;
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
        const bool about_y = a.axis.y != 0;
        EXPECT_EQ(a.angle, about_y ? -b.angle : b.angle) << "component " << n;
    }
}

bool SameRotation(const MGROUP_TRANSFORM* p, const MGROUP_TRANSFORM* q) {
    if (p->Type() != q->Type() || p->mesh != q->mesh || p->grp != q->grp || p->ngrp != q->ngrp) return false;
    if (p->Type() != MGROUP_TRANSFORM::ROTATE) return false;
    const auto& a = static_cast<const MGROUP_ROTATE&>(*p);
    const auto& b = static_cast<const MGROUP_ROTATE&>(*q);
    return a.ref.x == b.ref.x && a.ref.y == b.ref.y && a.ref.z == b.ref.z && a.axis.x == b.axis.x &&
           a.axis.y == b.axis.y && a.axis.z == b.axis.z && a.angle == b.angle;
}

TEST_F(VesselTest, SecondVesselSharesAllButThreeRecords) {
    const sim::Vessel* first = Construct("A");
    const sim::Vessel* second = Construct("B");
    ASSERT_EQ(first->components.size(), 107u);
    ASSERT_EQ(second->components.size(), 107u);
    const std::set<int> own = {5, 6, 57};
    int shared = 0;
    for (int n = 1; n <= 107; ++n) {
        const MGROUP_TRANSFORM* a = first->components[n - 1]->trans;
        const MGROUP_TRANSFORM* b = second->components[n - 1]->trans;
        if (own.count(n)) {
            EXPECT_NE(a, b) << "component " << n;
            EXPECT_TRUE(SameRotation(a, b)) << "component " << n;
        } else {
            EXPECT_EQ(a, b) << "component " << n;
            ++shared;
        }
    }
    EXPECT_EQ(shared, 104);
    const Vantrel& v = Of(const_cast<sim::Vessel*>(second));
    EXPECT_EQ(v.rot_track.get(), second->components[4]->trans);
    EXPECT_EQ(v.rot_wing_minus_x.get(), second->components[5]->trans);
    EXPECT_EQ(v.rot_wing_plus_x.get(), second->components[56]->trans);
}

TEST_F(VesselTest, RecordsHoldTheirValuesInSinglePrecisionRadians) {
    const sim::Vessel* v = Construct();
    const auto& track = static_cast<const MGROUP_ROTATE&>(*v->components[4]->trans);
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
    log().enable();
    sim::Visual* vis = sim::EnsureVisual(*v);
    EXPECT_EQ(sim::EnsureVisual(*v), vis) << "one visual per vessel";
    log().enable(false);
    const auto calls = log().of("GetMesh");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].num[0], 0.0);
    EXPECT_EQ(calls[0].handles[0], vis);
    EXPECT_EQ(vantrel::VisualMesh(), v->meshes[0].mesh);
    EXPECT_NE(vantrel::VisualMesh(), nullptr);
    world().fleet().destroy(v);
    EXPECT_EQ(vantrel::VisualMesh(), nullptr);
}

}  // namespace
