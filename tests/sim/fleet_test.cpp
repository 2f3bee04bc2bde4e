// The host's fleet: its name index, by which `focus` and the scenario's focus
// find vessels, and the step array, whose rows must follow their vessels as
// the fleet grows and shrinks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/vessel_fixture.h"

namespace {

class Fleet : public vt::VesselTest {
protected:
    // Where each vessel stands, as the step integrates it (its row) and as
    // the vessel itself reads it through the host; both must be `x` of its name.
    void ExpectEachInItsOwnRow(const std::map<sim::Vessel*, double>& x) {
        const auto& vessels = world().fleet().vessels();
        const auto& rows = world().fleet().states();
        ASSERT_EQ(rows.size(), vessels.size());
        ASSERT_EQ(vessels.size(), x.size());
        for (std::size_t k = 0; k < vessels.size(); ++k) {
            sim::Vessel* v = vessels[k].get();
            EXPECT_EQ(rows[k].record, v) << v->name;
            EXPECT_EQ(rows[k].clbk, v->clbk()) << v->name;
            EXPECT_EQ(rows[k].pos.x, x.at(v)) << v->name;
            VECTOR3 seen{};
            Of(v).GetGlobalPos(seen);
            EXPECT_EQ(seen.x, x.at(v)) << v->name;
        }
    }
};

TEST_F(Fleet, EachVesselKeepsItsRowAsTheFleetGrowsAndShrinks) {
    std::map<sim::Vessel*, double> x;
    std::vector<sim::Vessel*> made;
    const auto make = [&](int i) {
        sim::Vessel* v = Create("P" + std::to_string(i));
        v->set_pos({double(i), 0, 0});
        x[v] = i;
        made.push_back(v);
    };
    for (int i = 0; i < 40; ++i) make(i);  // the array moves as it grows
    ExpectEachInItsOwnRow(x);
    // The first, the last and every other one between go: the rows behind each shift.
    for (int i = 0; i < 40; i += 2) {
        world().fleet().destroy(made[i]);
        x.erase(made[i]);
    }
    world().fleet().destroy(made[39]);
    x.erase(made[39]);
    ExpectEachInItsOwnRow(x);
    for (int i = 40; i < 100; ++i) make(i);  // and moves again
    // Set again through each vessel's record: a record left pointing at an
    // old array would write where the step does not read.
    for (auto& [v, at] : x) v->set_pos({at + 0.5, 0, 0});
    for (auto& entry : x) entry.second += 0.5;
    ExpectEachInItsOwnRow(x);
}

TEST_F(Fleet, TheFirstVesselOfANameIsFoundUntilItGoes) {
    sim::Vessel* a = Create("Twin");
    sim::Vessel* other = Create("Other");
    sim::Vessel* b = Create("Twin");
    sim::Vessel* c = Create("Twin");
    EXPECT_EQ(world().fleet().find("Twin"), a);
    EXPECT_EQ(world().fleet().find("Other"), other);
    EXPECT_EQ(world().fleet().find("twin"), nullptr) << "names are matched exactly";
    EXPECT_EQ(world().fleet().find(""), nullptr);

    world().fleet().destroy(c);  // a later one goes: the first stays
    EXPECT_EQ(world().fleet().find("Twin"), a);
    world().fleet().destroy(a);  // the first goes: the next takes the name
    EXPECT_EQ(world().fleet().find("Twin"), b);
    world().fleet().destroy(b);
    EXPECT_EQ(world().fleet().find("Twin"), nullptr);
    EXPECT_EQ(world().fleet().find("Other"), other);

    world().reset();
    EXPECT_EQ(world().fleet().find("Other"), nullptr);
    sim::Vessel* again = Create("Other");
    EXPECT_EQ(world().fleet().find("Other"), again);
}

}  // namespace
