// The tank, thrusters, plumes and attitude groups as the host holds them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "sim/math/math.h"
#include "support/vessel_fixture.h"

namespace {

using sim::cross;
using vt::VesselTest;

struct Wrench {
    VECTOR3 force{0, 0, 0}, torque{0, 0, 0};
};

// Full-thrust force and torque about the vessel origin of a set of thrusters,
// in the host's left-handed frame (position x force is cross(force, position)
// by the usual formula).
Wrench WrenchOf(const std::vector<sim::Thruster*>& members) {
    Wrench w;
    for (const sim::Thruster* t : members) {
        const VECTOR3 f = t->dir * t->max_thrust;
        w.force = w.force + f;
        w.torque = w.torque + cross(f, t->pos);
    }
    return w;
}

void ExpectAlong(const VECTOR3& v, const VECTOR3& axis, const char* what) {
    const double along = sim::dot(v, axis);
    EXPECT_GT(along, 0.0) << what;
    EXPECT_NEAR(sim::length(v - axis * along), 0.0, 1e-9) << what;
}

std::vector<int> MemberIndices(const sim::Vessel& v, const sim::ThrusterGroup& g) {
    std::vector<int> out;
    for (const sim::Thruster* t : g.members) out.push_back(v.thruster_index(t));
    return out;
}

TEST_F(VesselTest, ThrustersPlumesAndGroupsAfterSetup) {
    sim::Vessel* v = Create();
    EXPECT_EQ(v->thrusters.size(), 24u);
    EXPECT_EQ(v->exhausts.size(), 24u);
    ASSERT_EQ(v->groups.size(), 12u);
    for (THGROUP_TYPE none : {THGROUP_MAIN, THGROUP_RETRO, THGROUP_HOVER}) EXPECT_EQ(v->group_of_type(none), nullptr);
    ASSERT_EQ(v->tanks.size(), 1u);
    EXPECT_EQ(v->tanks[0]->mass, 2760.0);  // filled at creation
    EXPECT_EQ(v->mass(), 3241.0 + 2760.0);
    for (const auto& t : v->thrusters) {
        EXPECT_EQ(t->tank, v->tanks[0].get());
        EXPECT_EQ(t->isp, 3324.0);
        EXPECT_EQ(t->isp_ref, 0.0);
        EXPECT_EQ(t->p_ref, 101400.0);
    }
    const Vantrel& vessel = Of(v);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(vessel.th_main[i], v->thrusters[i].get());
    for (int k = 0; k < 20; ++k) EXPECT_EQ(vessel.th_rcs[k], v->thrusters[4 + k].get());
    // Four quads of five thrusters, each quad at one point, the four points
    // mirror images across the vessel's x = 0 and z = 0 planes.
    const VECTOR3 first = v->thrusters[4]->pos;
    EXPECT_EQ(first.y, 0.0);
    for (int k = 0; k < 20; ++k) {
        const VECTOR3 p = v->thrusters[4 + k]->pos;
        const int quad = k / 5;
        EXPECT_EQ(p.x, quad % 2 == 0 ? first.x : -first.x) << "th_rcs[" << k << "]";
        EXPECT_EQ(p.y, 0.0) << "th_rcs[" << k << "]";
        EXPECT_EQ(p.z, quad < 2 ? first.z : -first.z) << "th_rcs[" << k << "]";
    }
}

TEST_F(VesselTest, AttitudeGroupsHoldTheirThrustersInOrder) {
    sim::Vessel* v = Create();
    // Thruster indices: th_rcs[k] is thruster 4 + k.
    const std::vector<std::pair<THGROUP_TYPE, std::vector<int>>> expected = {
        {THGROUP_ATT_PITCHUP, {5, 10, 14, 19}},
        {THGROUP_ATT_PITCHDOWN, {4, 9, 15, 20}},
        {THGROUP_ATT_YAWRIGHT, {12, 22, 6, 16}},
        {THGROUP_ATT_YAWLEFT, {7, 17, 11, 21}},
        {THGROUP_ATT_BANKRIGHT, {4, 10, 14, 20}},
        {THGROUP_ATT_BANKLEFT, {5, 9, 15, 19}},
        {THGROUP_ATT_RIGHT, {13, 23}},
        {THGROUP_ATT_LEFT, {8, 18}},
        {THGROUP_ATT_DOWN, {4, 9, 14, 19}},
        {THGROUP_ATT_UP, {5, 10, 15, 20}},
        {THGROUP_ATT_FORWARD, {7, 12, 17, 22}},
        {THGROUP_ATT_BACK, {6, 11, 16, 21}},
    };
    ASSERT_EQ(v->groups.size(), expected.size());
    std::map<int, int> memberships;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(v->groups[i]->type, expected[i].first) << "group " << i;
        EXPECT_EQ(MemberIndices(*v, *v->groups[i]), expected[i].second) << "group " << i;
        for (int m : expected[i].second) ++memberships[m];
    }
    // A thruster along y serves three groups, along z two, along x one.
    for (int k = 4; k < 24; ++k) {
        const VECTOR3 d = v->thrusters[k]->dir;
        EXPECT_EQ(memberships[k], d.y != 0 ? 3 : d.z != 0 ? 2 : 1) << "thruster " << k;
    }
}

TEST_F(VesselTest, EachGroupTurnsOrPushesAboutItsOwnAxis) {
    sim::Vessel* v = Create();
    struct Case {
        THGROUP_TYPE type;
        VECTOR3 axis;
        bool rotation;
    };
    // Left-handed: nose up is a turn about +x, right yaw about -y, right bank about +z.
    const Case cases[] = {
        {THGROUP_ATT_PITCHUP, {1, 0, 0}, true},   {THGROUP_ATT_PITCHDOWN, {-1, 0, 0}, true},
        {THGROUP_ATT_YAWRIGHT, {0, -1, 0}, true}, {THGROUP_ATT_YAWLEFT, {0, 1, 0}, true},
        {THGROUP_ATT_BANKRIGHT, {0, 0, 1}, true}, {THGROUP_ATT_BANKLEFT, {0, 0, -1}, true},
        {THGROUP_ATT_RIGHT, {1, 0, 0}, false},    {THGROUP_ATT_LEFT, {-1, 0, 0}, false},
        {THGROUP_ATT_UP, {0, 1, 0}, false},       {THGROUP_ATT_DOWN, {0, -1, 0}, false},
        {THGROUP_ATT_FORWARD, {0, 0, 1}, false},  {THGROUP_ATT_BACK, {0, 0, -1}, false},
    };
    for (const Case& c : cases) {
        const sim::ThrusterGroup* g = v->group_of_type(c.type);
        ASSERT_NE(g, nullptr);
        const Wrench w = WrenchOf(g->members);
        if (c.rotation) {
            EXPECT_NEAR(sim::length(w.force), 0.0, 1e-9) << "group type " << c.type;
            ExpectAlong(w.torque, c.axis, "torque");
        } else {
            EXPECT_NEAR(sim::length(w.torque), 0.0, 1e-9) << "group type " << c.type;
            ExpectAlong(w.force, c.axis, "force");
        }
    }
    std::vector<sim::Thruster*> mains;
    for (int i = 0; i < 4; ++i) mains.push_back(v->thrusters[i].get());
    const Wrench main = WrenchOf(mains);
    ExpectAlong(main.force, {0, 0, 1}, "main force");
    EXPECT_NEAR(sim::length(main.torque), 0.0, 1e-9);
}

TEST_F(VesselTest, PlumesSitInTheirClustersAndPods) {
    sim::Vessel* v = Create();
    std::map<int, std::vector<VECTOR3>> plumes;
    for (const sim::Exhaust& e : v->exhausts) {
        plumes[v->thruster_index(e.thruster)].push_back(e.pos);
        EXPECT_EQ(e.lscale, 1.0);
        EXPECT_EQ(e.wscale, 0.07);
        EXPECT_EQ(e.tex, nullptr);
        const VECTOR3 push = e.thruster->dir;
        EXPECT_TRUE(e.dir.x == -push.x && e.dir.y == -push.y && e.dir.z == -push.z)
            << "a plume of thruster " << v->thruster_index(e.thruster) << " points against its push";
    }
    // The clusters and the pods are mirror images of one another across the
    // vessel's x = 0 and y = 0 planes: each plume has its mirror images in
    // the plumes of the same engine, or of the pod across.
    const auto has = [](const std::vector<VECTOR3>& ps, VECTOR3 p) {
        for (const VECTOR3& q : ps)
            if (q.x == p.x && q.y == p.y && q.z == p.z) return true;
        return false;
    };
    for (int engine = 0; engine < 4; ++engine)
        for (const VECTOR3& p : plumes[engine])
            for (VECTOR3 mirror : {VECTOR3{-p.x, p.y, p.z}, VECTOR3{p.x, -p.y, p.z}})
                EXPECT_TRUE(has(plumes[engine], mirror)) << "engine " << engine << " at " << p.x << " " << p.y;
    // th_rcs 0 and 5 push along -y, 1 and 6 along +y; 0 and 1 are on +x.
    for (const auto& [pod, across_x, across_y] : {std::tuple{4, 9, 5}, std::tuple{5, 10, 4}})
        for (const VECTOR3& p : plumes[pod]) {
            EXPECT_TRUE(has(plumes[across_x], {-p.x, p.y, p.z})) << "pod " << pod;
            EXPECT_TRUE(has(plumes[across_y], {p.x, -p.y, p.z})) << "pod " << pod;
        }
    for (int engine = 0; engine < 4; ++engine) {
        ASSERT_EQ(plumes[engine].size(), 4u);
        int quadrants = 0;
        for (const VECTOR3& p : plumes[engine]) {
            quadrants |= 1 << ((p.x > 0 ? 0 : 1) + (p.y > 0 ? 0 : 2));
            EXPECT_EQ(p.z, 1.158) << "engine " << engine << ": every main plume leaves the nozzles' exit plane";
        }
        EXPECT_EQ(quadrants, 0xF) << "engine " << engine << " has one plume in each cluster";
    }
    for (int pod : {4, 5, 9, 10}) {  // th_rcs 0, 1, 5, 6
        ASSERT_EQ(plumes[pod].size(), 2u);
        EXPECT_NEAR(std::fabs(plumes[pod][0].x - plumes[pod][1].x), 0.16, 1e-12);
    }
    EXPECT_EQ(plumes.size(), 8u);  // the other sixteen attitude thrusters have none
}

}  // namespace
