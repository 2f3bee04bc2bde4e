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
