// The frame a turned vessel sees: the AROT angles of its block turn it as the
// simulator turns a vessel, so that Global2Local, and the sun the arrays
// follow, come out as they do there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/vessel_fixture.h"

namespace {

class Frame : public vt::VesselTest {};

// R = Rx(-a) Ry(-b) Rz(-g) maps the vessel frame to the global one, so a
// point at p - pos = (1, 2, 3) appears at Rz(g) Ry(b) Rx(a) (1, 2, 3). Two
// turns at once show the order; a transposed attitude turns the other way.
TEST_F(Frame, Global2LocalSeesTheGlobalFrameTurnedByTheAngles) {
    const struct {
        const char* arot;
        VECTOR3 local;
    } cases[] = {
        {"AROT 0 0 0", {1, 2, 3}},     {"AROT 90 0 0", {1, -3, 2}},      {"AROT 0 90 0", {3, 2, -1}},
        {"AROT 0 0 90", {-2, 1, 3}},   {"AROT 90 90 0", {2, -3, -1}},    {"AROT 90 0 90", {3, 1, 2}},
        {"AROT 0 90 90", {-2, 3, -1}}, {"AROT 180 0 -90", {-2, -1, -3}},
    };
    for (const auto& c : cases) {
        sim::Vessel* v = Loaded({"RPOS 1.5e11 20 30", c.arot}, "P" + std::to_string(&c - cases));
        VECTOR3 local;
        Of(v).Global2Local(v->pos() + VECTOR3{1, 2, 3}, local);
        EXPECT_NEAR(local.x, c.local.x, 1e-14) << c.arot;
        EXPECT_NEAR(local.y, c.local.y, 1e-14) << c.arot;
        EXPECT_NEAR(local.z, c.local.z, 1e-14) << c.arot;
    }
}

// Tracking arrays at 1 AU on the global x axis, each vessel turned its own
// way, after 1000 steps of 0.02 s. Expected: where they settled in the
// simulator, whose save shows four decimals: both hosts put the global origin,
// which the vessel takes for the sun, at the barycentre, the sun 1.35e9 m from it.
TEST_F(Frame, TurnedArraysSettleWhereTheSimulatorsDo) {
    const struct {
        const char* arot;
        double track_pos;  // [rev]
    } cases[] = {
        {"AROT 0 30 0", 0.6666},     {"AROT 10 20 30", 0.6866},  {"AROT -40 65 -120", 0.4636},
        {"AROT 100 30 -20", 0.6624}, {"AROT 45 -30 60", 0.8865}, {"AROT 170 -80 10", 0.9727},
    };
    std::vector<sim::Vessel*> vessels;
    for (const auto& c : cases)
        vessels.push_back(Loaded(
            {"SOLP 0 0.2500 1 0.5000", "PANELEXT 1 1.0000", "RPOS 149600000000 0 0", "RVEL 0 0 29784.48", c.arot},
            "P" + std::to_string(&c - cases)));
    for (int i = 0; i < 1000; ++i) world().step(0.02);
    for (std::size_t i = 0; i < vessels.size(); ++i)
        EXPECT_NEAR(Of(vessels[i]).track_pos, cases[i].track_pos, 0.5e-4 + 1e-6) << cases[i].arot;
}

}  // namespace
