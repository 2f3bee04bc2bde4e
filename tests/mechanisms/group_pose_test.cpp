// The reference host's evaluation of animation components into mesh-group poses.
#include <gtest/gtest.h>

#include <memory>

#include "pose_support.h"
#include "sim/world/animation.h"

namespace {

using vt::Near;
using vt::Shift;
using vt::TurnAbout;

// A vessel record with hand-made animations, no module behind it.
class GroupPoseTest : public ::testing::Test {
protected:
    UINT Animation(double initial_state) {
        v.animations.push_back({initial_state, initial_state});
        return UINT(v.animations.size() - 1);
    }
    sim::AnimationComponent* Add(UINT anim, double s0, double s1, MGROUP_TRANSFORM* t,
                                 sim::AnimationComponent* parent = nullptr) {
        v.components.push_back(
            std::make_unique<sim::AnimationComponent>(sim::AnimationComponent{anim, s0, s1, t, parent}));
        return v.components.back().get();
    }
    void Set(UINT anim, double state) { v.animations[anim].state = state; }
    sim::Affine Pose(UINT group) const { return sim::GroupPose(v, 0, group); }

    sim::Vessel v;
};

// Group lists: the host's records take them as mutable arrays.
UINT kG1[] = {1};
UINT kG12[] = {1, 2};
UINT kG2[] = {2};
UINT kG3[] = {3};

TEST_F(GroupPoseTest, FractionIsMeasuredFromTheInitialStateAndClamped) {
    MGROUP_ROTATE turn(0, kG1, 1, {1, 0, 0}, {0, 0, 1}, float(vt::kDeg * 80));
    const UINT a = Animation(0.5);
    Add(a, 0.0, 1.0, &turn);
    const struct {
        double state, turned_deg;
    } cases[] = {{0.5, 0}, {1.0, 40}, {0.0, -40}, {0.25, -20}, {3.0, 40}, {-2.0, -40}};
    for (const auto& c : cases) {
        Set(a, c.state);
        EXPECT_TRUE(Near(Pose(1), TurnAbout({1, 0, 0}, {0, 0, 1}, c.turned_deg))) << "state " << c.state;
    }
    EXPECT_TRUE(Near(Pose(7), sim::Affine{}, 0.0)) << "a group no component lists";
}

TEST_F(GroupPoseTest, OwnComponentsApplyInTheOrderAdded) {
    MGROUP_ROTATE turn(0, kG12, 2, {0, 0, 0}, {0, 0, 1}, float(vt::kDeg * 90));
    MGROUP_TRANSLATE push(0, kG1, 1, {1, 0, 0});
    const UINT a = Animation(0.0);
    Add(a, 0.0, 0.5, &turn);
    Add(a, 0.5, 1.0, &push);
    Set(a, 1.0);
    // Turned first, then pushed: (1, 0, 0) -> (0, 1, 0) -> (1, 1, 0).
    const VECTOR3 p = Pose(1) * VECTOR3{1, 0, 0};
    EXPECT_NEAR(p.x, 1.0, 1e-7);
    EXPECT_NEAR(p.y, 1.0, 1e-7);
    EXPECT_TRUE(Near(Pose(2), TurnAbout({0, 0, 0}, {0, 0, 1}, 90)));
    Set(a, 0.5);
    EXPECT_TRUE(Near(Pose(1), TurnAbout({0, 0, 0}, {0, 0, 1}, 90)));
}

TEST_F(GroupPoseTest, AncestorsApplyAfterTheGroupsOwnChildFirst) {
    MGROUP_ROTATE base(0, kG3, 1, {0, 0, 0}, {0, 0, 1}, float(vt::kDeg * 90));
    MGROUP_TRANSLATE arm(0, kG2, 1, {2, 0, 0});
    MGROUP_ROTATE tip(0, kG1, 1, {1, 0, 0}, {0, 1, 0}, float(vt::kDeg * 180));
    const UINT turn = Animation(0.0), extend = Animation(0.0);
    sim::AnimationComponent* root = Add(turn, 0, 1, &base);
    sim::AnimationComponent* mid = Add(extend, 0, 1, &arm, root);
    Add(extend, 0, 1, &tip, mid);
    Set(turn, 1.0);
    Set(extend, 1.0);
    const sim::Affine want_base = TurnAbout({0, 0, 0}, {0, 0, 1}, 90);
    const sim::Affine want_mid = want_base.after(Shift({2, 0, 0}));
    EXPECT_TRUE(Near(Pose(3), want_base));
    EXPECT_TRUE(Near(Pose(2), want_mid));
    EXPECT_TRUE(Near(Pose(1), want_mid.after(TurnAbout({1, 0, 0}, {0, 1, 0}, 180))));
    // Only the base moving: everything it carries turns with it.
    Set(extend, 0.0);
    for (UINT g : {1u, 2u, 3u}) EXPECT_TRUE(Near(Pose(g), want_base)) << "group " << g;
}

// A group listed by a free component and by one hung from a parent still moves
// with that parent; a parent shared by two of its components applies once.
TEST_F(GroupPoseTest, EveryListingComponentsAncestorsApplyOnce) {
    MGROUP_TRANSLATE lift(0, kG3, 1, {0, 0, 5});
    MGROUP_TRANSLATE free_push(0, kG1, 1, {1, 0, 0});
    MGROUP_TRANSLATE hung_push(0, kG12, 2, {0, 1, 0});
    MGROUP_TRANSLATE hung_push2(0, kG2, 1, {0, 2, 0});
    const UINT a = Animation(0.0);
    sim::AnimationComponent* parent = Add(a, 0, 1, &lift);
    Add(a, 0, 1, &free_push);
    Add(a, 0, 1, &hung_push, parent);
    Add(a, 0, 1, &hung_push2, parent);
    Set(a, 1.0);
    EXPECT_TRUE(Near(Pose(1), Shift({1, 1, 5}), 1e-12));
    EXPECT_TRUE(Near(Pose(2), Shift({0, 3, 5}), 1e-12));
}

}  // namespace

namespace {

// A component whose state range has no width is all done from its state on
// and not begun below it; elsewhere progress runs linearly, clamped to 0..1.
TEST(ComponentProgress, AZeroWidthRangeSwitchesAtItsState) {
    const sim::AnimationComponent step{0, 0.5, 0.5, nullptr, nullptr};
    EXPECT_EQ(sim::ComponentProgress(step, 0.5), 1.0);
    EXPECT_EQ(sim::ComponentProgress(step, 0.4999), 0.0);
    const sim::AnimationComponent ramp{0, 0.25, 0.75, nullptr, nullptr};
    EXPECT_EQ(sim::ComponentProgress(ramp, 0.5), 0.5);
    EXPECT_EQ(sim::ComponentProgress(ramp, 0.0), 0.0);
    EXPECT_EQ(sim::ComponentProgress(ramp, 1.0), 1.0);
}

}  // namespace
