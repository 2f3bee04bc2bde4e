// The simulator's propagator: which method and how many substeps a frame
// takes, the first stage that reuses the last derivative, the higher orders,
// and the quaternion attitude.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sim/math/quaternion.h"
#include "sim/math/rotation.h"
#include "sim/world/motion.h"
#include "sim/world/propagator.h"
#include "support/vessel_fixture.h"

namespace {

using sim::length;

TEST(Propagation, TheMethodAndItsSubstepsFollowTheFrameAndTheRate) {
    const struct {
        double dt, rate;  // [s], [rad/s]
        int level, substeps;
    } cases[] = {
        {0.02, 0, 0, 1},     {0.1, 0, 0, 1},       {0.2, 0, 0, 2},     {0.25, 0, 0, 3},    {0.3, 0, 0, 3},
        {0.5, 0, 1, 1},      {1, 0, 1, 1},         {0.1, 0.118, 0, 4}, {0.2, 0.118, 1, 1}, {1, 0.15, 2, 2},
        {1, 0.5236, 3, 2},   {0.05, 0.5236, 1, 1}, {0.01, 0, 0, 1},    {10, 0, 2, 1},      {100, 0, 3, 1},
        {0.4, 0.0436, 0, 5}, {0.4, 0.0437, 1, 1},  {0.1, 100, 3, 10},
    };
    for (const auto& c : cases) {
        const sim::PropagationMode m = sim::ChoosePropagation(c.dt, c.rate);
        EXPECT_EQ(m.level, c.level) << c.dt << " s at " << c.rate << " rad/s";
        EXPECT_EQ(m.substeps, c.substeps) << c.dt << " s at " << c.rate << " rad/s";
    }
}

TEST(Propagation, AQuaternionAndItsMatrixAreOneAttitude) {
    const VECTOR3 angles[] = {{0, 0, 0},       {0.3, -0.4, 1.1},    {3.14159, 0, 0}, {0, 3.14159, 0},
                              {0, 0, 3.14159}, {1.5707, 1.5707, 0}, {-2, 1, 3}};
    for (const VECTOR3& a : angles) {
        const sim::Mat3 R = sim::AttitudeFromAngles(a);
        const sim::Mat3 back = sim::MatrixOf(sim::QuatOf(R));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(back.m[i][j], R.m[i][j], 1e-15) << a.x << " " << a.y << " " << a.z;
    }
    // A positive rate about x lifts the nose (+z toward +y), and turning keeps unit length.
    const sim::Quat q = sim::TurnedUnit({}, {0.01, 0, 0});
    EXPECT_GT((sim::MatrixOf(q) * VECTOR3{0, 0, 1}).y, 0.0);
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.s * q.s, 1.0, 1e-16);
}

class Propagator : public vt::VesselTest {
protected:
    // A vessel far from the sun, tumbling at w with the inertia the real
    // host's flights were measured with.
    sim::Vessel* Tumbling(const VECTOR3& w, const std::string& name = "Tumbler") {
        sim::Vessel* v = Create(name);
        v->set_pos({1e20, 0, 0});
        v->set_pmi({2.28, 2.31, 0.79});
        v->angvel() = w;
        return v;
    }
    // Euler's equations at the rate, with no moment.
    static VECTOR3 Gyroscopic(const sim::Vessel& v) { return sim::AngularAcceleration({0, 0, 0}, v.angvel(), v.pmi()); }
};

// After a load the stored angular acceleration is 0, and the first stage of
// the first frame takes it: one 0.2 s frame of RK4 gives 5/6 of the change.
TEST_F(Propagator, ARateOnThreeAxesPrecessesFiveSixthsAsFarInTheFirstFrame) {
    sim::Vessel* v = Tumbling({0.05, 0.1, -0.02});
    const VECTOR3 w0 = v->angvel(), alpha = Gyroscopic(*v);
    sim::Integrate(*v->state, 0.2);
    EXPECT_NEAR((v->angvel().x - w0.x) / (alpha.x * 0.2), 5.0 / 6, 1e-2);
    EXPECT_NEAR((v->angvel().y - w0.y) / (alpha.y * 0.2), 5.0 / 6, 1e-2);
    // The next frame starts from the stored derivative: the whole change.
    const VECTOR3 w1 = v->angvel(), alpha1 = Gyroscopic(*v);
    sim::Integrate(*v->state, 0.2);
    EXPECT_NEAR((v->angvel().x - w1.x) / (alpha1.x * 0.2), 1.0, 2e-2);
}

// At 0.118 rad/s, two 0.1 s frames run four RK2 substeps each and one 0.2 s
// frame one RK4 step: the real host's rates after 0.2 s differ by 4.4e-5 rad/s.
TEST_F(Propagator, OneFrameOf02SecondsAgainstTwoOf01AtARateThatChangesTheMethod) {
    sim::Vessel* one = Tumbling({0.05, 0.1, -0.02}, "One");
    sim::Vessel* two = Tumbling({0.05, 0.1, -0.02}, "Two");
    sim::Integrate(*one->state, 0.2);
    sim::Integrate(*two->state, 0.1);
    sim::Integrate(*two->state, 0.1);
    EXPECT_NEAR(std::fabs(one->angvel().x - two->angvel().x), 4.4e-5, 0.2e-5);
}

// With the stored derivative primed, the higher orders follow the tumble's
// rates as closely as a thousand small frames do; a lower order would miss by
// far more.
TEST_F(Propagator, TheHigherOrdersFollowAFastTumble) {
    const struct {
        double dt;
        VECTOR3 w;
        int level;
    } cases[] = {{1, {0.1, -0.1, 0.05}, 2}, {1, {0.3, 0.4, -0.2}, 3}};
    for (const auto& c : cases) {
        sim::Vessel* fast = Tumbling(c.w, "Fast" + std::to_string(c.level));
        sim::Vessel* fine = Tumbling(c.w, "Fine" + std::to_string(c.level));
        ASSERT_EQ(sim::ChoosePropagation(c.dt, length(c.w)).level, c.level);
        sim::Integrate(*fast->state, 1e-9);  // primes the stored derivative
        sim::Integrate(*fine->state, 1e-9);
        sim::Integrate(*fast->state, c.dt);
        for (int i = 0; i < 1000; ++i) sim::Integrate(*fine->state, c.dt / 1000);
        // (Not the attitude: the host turns it by first-order steps, exact
        // only for small angles.)
        EXPECT_NEAR(length(fast->angvel() - fine->angvel()), 0, 1e-8) << "level " << c.level;
    }
}

TEST_F(Propagator, TheRateIsCappedAt100PiRadiansASecond) {
    sim::Vessel* v = Tumbling({0, 0, 400});
    sim::Integrate(*v->state, 0.01);
    EXPECT_NEAR(length(v->angvel()), 100 * 3.14159265358979323846, 1e-9);
}

}  // namespace
