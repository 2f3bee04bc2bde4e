// The host's name index: `focus` and the scenario's focus find vessels by name.
#include <gtest/gtest.h>

#include "support/vessel_fixture.h"

namespace {

class VesselNames : public vt::VesselTest {};

TEST_F(VesselNames, TheFirstVesselOfANameIsFoundUntilItGoes) {
    sim::Vessel* a = Create("Twin");
    sim::Vessel* other = Create("Other");
    sim::Vessel* b = Create("Twin");
    sim::Vessel* c = Create("Twin");
    EXPECT_EQ(world().find("Twin"), a);
    EXPECT_EQ(world().find("Other"), other);
    EXPECT_EQ(world().find("twin"), nullptr) << "names are matched exactly";
    EXPECT_EQ(world().find(""), nullptr);

    world().destroy_vessel(c);  // a later one goes: the first stays
    EXPECT_EQ(world().find("Twin"), a);
    world().destroy_vessel(a);  // the first goes: the next takes the name
    EXPECT_EQ(world().find("Twin"), b);
    world().destroy_vessel(b);
    EXPECT_EQ(world().find("Twin"), nullptr);
    EXPECT_EQ(world().find("Other"), other);

    world().reset();
    EXPECT_EQ(world().find("Other"), nullptr);
    sim::Vessel* again = Create("Other");
    EXPECT_EQ(world().find("Other"), again);
}

}  // namespace
