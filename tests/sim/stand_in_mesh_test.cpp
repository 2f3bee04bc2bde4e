// The generated stand-in "Vantrel4" mesh against the vessel's animations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "sim/world/animation.h"
#include "sim/world/mesh_store.h"
#include "support/vessel_fixture.h"

namespace {

// An axis-aligned box grown point by point. It starts inside out, so the first point added sets
// both corners, and a box with no points holds nothing.
struct Bounds {
    VECTOR3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    void add(const VECTOR3& p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Faces count as inside, and margin moves each of them outward, so a point lying on a face is
    // not lost to rounding.
    bool holds(const VECTOR3& p, double margin) const {
        return p.x >= lo.x - margin && p.x <= hi.x + margin && p.y >= lo.y - margin && p.y <= hi.y + margin &&
            p.z >= lo.z - margin && p.z <= hi.z + margin;
    }
};

class StandInMesh : public vt::InProcessVesselTest {
protected:
    // The root is switched before Create so that the vessel gets the generated mesh. A fatal
    // failure here makes gtest skip the test body, so the tests use mesh_ unchecked; TearDown
    // still runs and puts the root back.
    void SetUp() override {
        InProcessVesselTest::SetUp();
        world().reset();  // the generated mesh, not the placeholder
        saved_root_ = world().root();
        world().set_root(VANTREL_ROOT_DIR);
        v_ = Create();
        ASSERT_FALSE(v_->meshes.empty());
        mesh_ = sim::MeshStore::of(v_->meshes[0].mesh);
        ASSERT_NE(mesh_, nullptr) << "the build generates Meshes/Vantrel4.msh";
    }
    void TearDown() override {
        world().set_root(saved_root_);
        InProcessVesselTest::TearDown();
    }
    // Where group g stands now, with every animation at its current state.
    Bounds Posed(UINT g) const {
        // Each vertex is posed before it is added. Boxing the group at rest and turning that box
        // would give looser bounds.
        Bounds b;
        const sim::Affine pose = sim::GroupPose(*v_, 0, g);
        for (const VECTOR3& p : mesh_->groups[g].vertices) b.add(pose * p);
        return b;
    }
    // A set, because several components may move the same group and it must count once.
    std::set<UINT> Animated() const {
        std::set<UINT> groups;
        for (const auto& c : v_->components)
            for (UINT i = 0; i < c->trans->ngrp; ++i) groups.insert(c->trans->grp[i]);
        return groups;
    }

    sim::Vessel* v_ = nullptr;
    const sim::Mesh* mesh_ = nullptr;
    std::string saved_root_;
};

TEST_F(StandInMesh, HoldsTwoHundredTwentyEightLabelledGroupsTheStaticOnesFormingBusEnginesAndPods) {
    // Fatal on a mismatch, since the loop below indexes groups up to 227 without a check.
    ASSERT_EQ(mesh_->groups.size(), 228u);
    std::set<std::string> labels;
    for (const sim::MeshGroup& g : mesh_->groups) {
        EXPECT_FALSE(g.label.empty());
        labels.insert(g.label);
        EXPECT_EQ(g.vertices.size(), 8u) << g.label;
        EXPECT_EQ(g.triangles.size(), 12u) << g.label;
    }
    EXPECT_EQ(labels.size(), 228u);  // every part named once
    const std::set<UINT> animated = Animated();
    EXPECT_EQ(animated.size(), 128u);
    for (UINT g = 0; g < 228; ++g) {
        const std::string& label = mesh_->groups[g].label;
        // rfind with position 0 matches only at the start of the label, so this tests prefixes.
        const bool part_of_hull = label.rfind("bus ", 0) == 0 || label.rfind("engine cluster ", 0) == 0 ||
            label.rfind("thruster pod ", 0) == 0;
        // Checks both directions: a hull part must not be animated, and a group that is not
        // animated must be a hull part. With 128 animated, 100 are left for the hull.
        EXPECT_EQ(part_of_hull, animated.count(g) == 0) << g << " " << label;
    }
}

TEST_F(StandInMesh, EveryRotatingPartSitsOnItsHingePoint) {
    for (const auto& c : v_->components) {
        // The cast below is valid only for a rotation, so other transforms are passed over first.
        if (c->trans->Type() != MGROUP_TRANSFORM::ROTATE) continue;
        const auto& r = static_cast<const MGROUP_ROTATE&>(*c->trans);
        bool on_hinge = false;
        // One group touching the hinge is enough; the others the component carries may lie away
        // from it.
        for (UINT i = 0; i < r.ngrp; ++i) on_hinge = on_hinge || Posed(r.grp[i]).holds(r.ref, 1e-9);
        EXPECT_TRUE(on_hinge) << "component of animation " << c->anim << " moving group " << r.grp[0] << " ("
                              << mesh_->groups[r.grp[0]].label << ")";
    }
}

TEST_F(StandInMesh, StowedHfBoomElementsNestInTheirMounts) {
    const UINT anim_hf = Of(v_).anim_hf;
    // Set before any box is taken, since Posed reads the current animation state.
    ASSERT_TRUE(v_->iface->SetAnimation(anim_hf, 0.0));
    std::vector<Bounds> mounts;
    for (UINT g = 0; g < 228; ++g)
        if (mesh_->groups[g].label.find("HF boom mount") != std::string::npos) mounts.push_back(Posed(g));
    ASSERT_EQ(mounts.size(), 4u);
    int elements = 0;
    for (const auto& c : v_->components) {
        if (c->anim != anim_hf) continue;
        ++elements;
        const Bounds b = Posed(c->trans->grp[0]);
        // Both corners must lie in the same mount. As the boxes are axis-aligned, that puts the
        // whole element box inside it.
        const bool nested = std::any_of(mounts.begin(), mounts.end(),
                                        [&](const Bounds& m) { return m.holds(b.lo, 1e-9) && m.holds(b.hi, 1e-9); });
        EXPECT_TRUE(nested) << mesh_->groups[c->trans->grp[0]].label;
    }
    // Keeps the test from passing because no component matched.
    EXPECT_EQ(elements, 88);
}

// With the hinges where they are, the retracted arrays fold up like a screen
// and stack against the sides of the bus (|x| about 1 m, along its length).
TEST_F(StandInMesh, RetractedWingsFoldFlatAgainstTheBus) {
    ASSERT_TRUE(v_->iface->SetAnimation(Of(v_).anim_panelext, 0.0));
    int segments = 0;
    for (UINT g : Animated()) {
        const std::string& label = mesh_->groups[g].label;
        if (label.find(" segment ") == std::string::npos || label.find("mount") != std::string::npos) continue;
        ++segments;
        const Bounds b = Posed(g);
        // Absolute values let one pair of limits serve both sides: a box from x = -1.2 to -1.0
        // gives 1.0 here and 1.2 below, as its mirror image would.
        EXPECT_GT(std::min(std::abs(b.lo.x), std::abs(b.hi.x)), 0.99) << label;
        EXPECT_LT(std::max(std::abs(b.lo.x), std::abs(b.hi.x)), 1.35) << label;
        EXPECT_GT(b.lo.z, 1.3) << label;  // the bus runs from z = 1.3 to 4.3
        EXPECT_LT(b.hi.z, 4.3) << label;
    }
    // 14 segments a side, 28 in all.
    EXPECT_EQ(segments, 2 * (3 + 3 + 3 + 3 + 2));
}

}  // namespace
