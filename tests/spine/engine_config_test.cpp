// The main-engine selection and the main group it builds.
#include <gtest/gtest.h>

#include <vector>

#include "support/vessel_fixture.h"

namespace {

using vt::InProcessVesselTest;

class EngineConfig : public InProcessVesselTest {
protected:
    void SetUp() override {
        InProcessVesselTest::SetUp();
        rec = Create();
    }
    // The main group's members as th_main indices.
    std::vector<int> MainMembers() {
        // Without a main group the list stays empty, which is what the cases with no engines
        // expect.
        std::vector<int> out;
        const sim::ThrusterGroup* g = rec->group_of_type(THGROUP_MAIN);
        if (g != nullptr)
            for (const sim::Thruster* t : g->members) out.push_back(rec->thruster_index(t));
        return out;
    }
    sim::Vessel* rec = nullptr;
};

TEST_F(EngineConfig, CodeSelectsTheLeadingEngines) {
    // Codes 0 to 3 keep the first 4 - code engines, so code 1 gives 0, 1, 2; the other codes here
    // leave no group. The cases share one vessel, so each call must also clear the group of the
    // case before: 12 other groups stay, and a main group makes 13.
    const struct {
        int code;
        std::vector<int> members;
    } cases[] = {{0, {0, 1, 2, 3}}, {1, {0, 1, 2}}, {2, {0, 1}}, {3, {0}}, {4, {}}, {7, {}}, {-1, {}}};
    Vantrel& v = Of(rec);
    for (const auto& c : cases) {
        v.eng_conf = c.code;
        v.ApplyEngineConfig();
        EXPECT_EQ(MainMembers(), c.members) << "code " << c.code;
        EXPECT_EQ(v.thg_main == nullptr, c.members.empty()) << "code " << c.code;
        EXPECT_EQ(rec->groups.size(), c.members.empty() ? 12u : 13u) << "only one main group at a time";
    }
}

TEST_F(EngineConfig, RebuildKeepsTheEnginesAndTheirPlumes) {
    Vantrel& v = Of(rec);
    v.ApplyEngineConfig();
    // Taken before the rebuild replaces thg_main, to check that the deletion names the old group.
    THGROUP_HANDLE four = v.thg_main;
    v.eng_conf = 1;
    // Logging starts after the first build, so the one deletion counted belongs to the change of
    // code.
    const vt::ScopedCallLog calls;
    v.ApplyEngineConfig();
    ASSERT_EQ(calls->count("DelThrusterGroup"), 1u);
    const sim::HostCall del = calls->of("DelThrusterGroup")[0];
    EXPECT_EQ(del.handles[0], four);
    EXPECT_EQ(del.num[0], 0.0);  // the thrusters stay
    EXPECT_EQ(rec->thrusters.size(), 24u);
    // Engine 3 is the one that code 1 drops from the group; it must remain on the vessel.
    EXPECT_FALSE(rec->thrusters[3]->deleted);
    EXPECT_EQ(rec->exhausts.size(), 24u);
    EXPECT_EQ(MainMembers(), (std::vector<int>{0, 1, 2}));
    v.ApplyEngineConfig();
    EXPECT_EQ(MainMembers(), (std::vector<int>{0, 1, 2}));  // same code, same members
}

TEST_F(EngineConfig, NoGroupMeansNoDeletion) {
    Vantrel& v = Of(rec);
    // Code 9 selects no engines and no main group has been built yet, so there is nothing to
    // delete or create.
    v.eng_conf = 9;
    const vt::ScopedCallLog calls;
    v.ApplyEngineConfig();
    EXPECT_EQ(calls->count("DelThrusterGroup"), 0u);
    EXPECT_EQ(calls->count("CreateThrusterGroup"), 0u);
    v.eng_conf = 3;
    v.ApplyEngineConfig();
    ASSERT_EQ(calls->count("CreateThrusterGroup"), 1u);
    const sim::HostCall create = calls->of("CreateThrusterGroup")[0];
    // The thruster count comes first, then the group type.
    EXPECT_EQ(create.num, (std::vector<double>{1.0, double(THGROUP_MAIN)}));
    EXPECT_EQ(create.handles[0], v.th_main[0]);
}

}  // namespace
