#include "drawn_poses.h"
#include "flight_compare.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One pair of outputs; `agree` is true when the report must be empty, and `what` names the pair in
// a failure message.
struct Case {
    const char* what;
    const char* reference;
    const char* real_host;
    bool agree;
};

// What the vessel decides must be identical; what the host's physics gives
// must agree within its tolerance, and no further.
const Case kCases[] = {
    {"the same output", "anim 0 0.25\nEND\n", "anim 0 0.25\nEND\n", true},
    {"a mechanism's state", "anim 0 0.25\n", "anim 0 0.2501\n", false},
    {"the arrays' tracking, the last places apart", "anim 4 0.66659999999999997\n", "anim 4 0.66660000000000008\n",
     true},
    {"the arrays' tracking, a little apart", "anim 4 0.6666\n", "anim 4 0.666605\n", false},
    {"numbers each rounded to their digits", "VROT 2.0945 -1.9008 2.0000\n", "VROT 2.094 -1.901 2\n", true},
    {"the arrays' tracking, apart", "anim 4 0.8333\n", "anim 4 0.6666\n", false},
    {"a vessel line", "eng_conf 1\n", "eng_conf 2\n", false},
    {"a missing line", "anim 0 0\nanim 1 0\n", "anim 0 0\n", false},
    {"a key taken or not, by name", "key g consumed\n", "key g sent\n", true},
    {"another key", "key g consumed\n", "key k sent\n", false},
    {"groups in another order", "group main 3: 0 1 2\ngroup retro 0:\n", "group retro 0:\ngroup main 3: 0 1 2\n", true},
    {"an empty group is none", "group main 3: 0 1 2\n", "group retro 0:\ngroup main 3: 0 1 2\ngroup hover 0:\n", true},
    {"a group's members", "group main 3: 0 1 2\n", "group main 3: 0 1 3\n", false},
    {"speed within a micrometre a second", "summary V t 1 mass 6001 speed 29784.48 rate 0\n",
     "summary V t 1 mass 6001 speed 29784.4800005 rate 0\n", true},
    {"speed beyond", "summary V t 1 mass 6001 speed 29784.48 rate 0\n", "summary V t 1 mass 6001 speed 29790 rate 0\n",
     false},
    {"another ship", "summary V t 1 mass 6001 speed 1 rate 0\n", "summary W t 1 mass 6001 speed 1 rate 0\n", false},
    {"a tank level in either notation", "PRPLEVEL 0:1.000000\n", "PRPLEVEL 0:1\n", true},
    {"another tank", "PRPLEVEL 0:1\n", "PRPLEVEL 1:1\n", false},
    {"a position to the digits shown", "RPOS 149599999999.81012 0 596.3\n", "RPOS 1.5e+11 1.86e-08 596\n", true},
    {"a position beyond them", "RPOS 149599999999.81012 0 597.3\n", "RPOS 1.5e+11 1.86e-08 596\n", false},
    {"a position in fixed notation", "RPOS 149600000000.000 0.000 596.000\n", "RPOS 149600000000.000 0.000 596.001\n",
     true},
    {"an attitude apart", "AROT 0.000 30.000 0.000\n", "AROT 0 -30 0\n", false},
    {"one attitude in other angles at the pole", "AROT 20.000 90.000 10.000\n", "AROT 10 90 0\n", true},
    {"the simulator's nan at the pole", "AROT 0.000 -90.000 45.000\n", "AROT nan nan 45.000\n", true},
    {"the simulator's outer angles at the pole", "AROT -165.964 90.000 165.964\n", "AROT -116.565 90.000 -26.565\n",
     true},
    {"near the pole, apart", "AROT -165.964 89.900 165.964\n", "AROT -116.565 89.900 -26.565\n", false},
    {"a nan elsewhere", "AROT 0.000 -45.000 45.000\n", "AROT nan nan 45.000\n", false},
    {"an attitude a rounding apart", "AROT 14.592 15.313 17.116\n", "AROT 14.591 15.313 17.116\n", true},
    {"an attitude beyond", "AROT 14.592 15.313 17.116\n", "AROT 14.587 15.313 17.116\n", false},
    {"a rate to a billionth", "angvel 0.1 -0.2 0.3\n", "angvel 0.10000000001 -0.2 0.3\n", true},
    {"a rate beyond", "angvel 0.1 -0.2 0.3\n", "angvel 0.1000000002 -0.2 0.3\n", false},
    {"a thruster's level", "THLEVEL 0:1.000000 1:0.500000\n", "THLEVEL 0:1 1:0.5\n", true},
    {"a thruster cut off", "THLEVEL 0:1.000000 1:0.500000\n", "THLEVEL 0:1 1:0.4\n", false},
};

// The rounded cases turn on half a unit of each text's last digit. For RPOS 596.3 against 596 that
// allows 0.05 + 0.5 = 0.55, so a difference of 0.3 agrees, while 597.3 differs by 1.3 and does
// not. The "anim" lines get no such allowance: 0.6666 against 0.666605 is 5e-6 apart, inside the
// 1e-5 tolerance, and 0.6667 is 1e-4 apart, outside it.
TEST(CompareFlights, HoldsWhatTheVesselDecidesExactlyAndThePhysicsWithinTolerance) {
    for (const Case& c : kCases) {
        // Seconds stay at their default of 0, so no tolerance grows here.
        const std::string report = realhost::CompareFlights(c.reference, c.real_host);
        EXPECT_EQ(report.empty(), c.agree) << c.what << "\n" << report;
    }
}

TEST(CompareFlights, ReportsBothLinesOfADisagreement) {
    const std::string report = realhost::CompareFlights("echo a\nMagnet 3 0.2800\n", "echo a\nMagnet 3 0.2900\n");
    EXPECT_NE(report.find("line 2"), std::string::npos) << report;
    EXPECT_NE(report.find("reference: Magnet 3 0.2800"), std::string::npos) << report;
    EXPECT_NE(report.find("real host: Magnet 3 0.2900"), std::string::npos) << report;
}

}  // namespace

// Both hosts move the same bodies the same way: positions and velocities
// agree to the saved state's digits in an hour, and drift apart over days
// only by what the last places of the bodies' coordinates leave.
TEST(CompareFlights, PositionsAndVelocitiesAgreeToTheirDigitsAndDriftOnlyByTheLastPlaces) {
    const char* ref = "RPOS 1000.000 0.000 0.000\nRVEL 1.0000 0 0\n";
    for (double seconds : {10.0, 3600.0}) {
        EXPECT_NE(realhost::CompareFlights(ref, "RPOS 1000.004 0.000 0.000\nRVEL 1.0000 0 0\n", {seconds}), "");
        EXPECT_NE(realhost::CompareFlights(ref, "RPOS 1000.000 0.000 0.000\nRVEL 1.0002 0 0\n", {seconds}), "");
        EXPECT_EQ(realhost::CompareFlights(ref, "RPOS 1000.001 0.000 0.000\nRVEL 1.0001 0 0\n", {seconds}), "");
    }
    // Over days the last places of the coordinates (3.05e-5 m at 1 AU) part
    // the hosts as a pull of 3e-8 of them per second squared would.
    const double pull = 3e-8 * std::ldexp(1.0, std::ilogb(1.5e11) - 52);  // [m/s^2]
    realhost::Margins margins;
    realhost::CompareFlights(ref, "RPOS 1000.002 0.000 0.000\nRVEL 1.0000 0 0\n", {3600}, &margins);
    EXPECT_NEAR(margins["position"].worst, 0.002 - 0.001, 1e-9);  // beyond the printed digits
    EXPECT_NEAR(margins["position"].share, (0.002 - 0.001) / (1e-3 + 0.5 * pull * 3600 * 3600), 1e-6);
    EXPECT_EQ(realhost::CompareFlights(ref, "RPOS 1000.400 0.000 0.000\nRVEL 1.0000 0 0\n", {1e6}), "");
    EXPECT_NE(realhost::CompareFlights(ref, "RPOS 1000.600 0.000 0.000\nRVEL 1.0000 0 0\n", {1e6}), "");
    // At Saturn's 9.5 AU the last place is eight times as large, and so is the drift.
    EXPECT_EQ(realhost::CompareFlights(ref, "RPOS 1000.600 0.000 0.000\nRVEL 1.0000 0 0\n", {1e6, 0, 1.4e12}), "");
}

namespace {

// The reference's pose of a group, turned into the vertices it gives the
// mesh, against the vertices the host simulator's client drew.
TEST(DrawnPoses, TheReferencesPoseIsComparedAsTheVerticesItGivesTheMesh) {
    sim::Mesh mesh;
    mesh.groups.resize(2);
    // The turn takes (x, y) to (-y, x) before the shift: (1, 0, 0) becomes (3, 1, 0), and (0, 2,
    // 0) becomes (1, 0, 0). The vertices must be printed in this order, since lines are compared
    // by position.
    mesh.groups[1].vertices = {{1, 0, 0}, {0, 2, 0}};
    // A quarter turn about z, then 3 m along x.
    const char* reference = "echo x\npose 1\n0 -1 0 3\n1 0 0 0\n0 0 1 0\n";
    std::string drawn, error;
    ASSERT_TRUE(realhost::DrawPoses(reference, mesh, drawn, error)) << error;
    EXPECT_EQ(realhost::CompareFlights(drawn, "echo x\npose 1 vertices 2\nvertex 3 1 0\nvertex 1 0 0\n"), "");
    // A vertex 0.001 m off exceeds the 1e-4 m allowed at zero seconds, and vertex lines get no
    // allowance for printed digits.
    EXPECT_NE(realhost::CompareFlights(drawn, "echo x\npose 1 vertices 2\nvertex 3 1 0\nvertex 1.001 0 0\n"), "");
    // Two groups make 0 and 1 the valid indices, so 2 is the first one past the end.
    EXPECT_FALSE(realhost::DrawPoses("pose 2\n1 0 0 0\n0 1 0 0\n0 0 1 0\n", mesh, drawn, error));
    EXPECT_NE(error.find("line 1: pose of group 2, and the mesh has 2"), std::string::npos) << error;
    // Group 0 exists, though without vertices, so the check reaches the rows and stops at the
    // second, which has three numbers, before the absent third matters.
    EXPECT_FALSE(realhost::DrawPoses("pose 0\n1 0 0 0\n0 1 0\n", mesh, drawn, error));
    EXPECT_NE(error.find("row 2 is not four numbers"), std::string::npos) << error;
}

// The client's float rounding gathers a frame at a time: what a long flight
// of short frames may drift, a short flight of long ones may not.
TEST(CompareFlights, DrawnVerticesMayDriftWithTheFramesNotTheSeconds) {
    const char* ref = "pose 1 vertices 1\nvertex 8.5 0 3\n";
    const char* drifted = "pose 1 vertices 1\nvertex 8.5005 0 3\n";
    EXPECT_EQ(realhost::CompareFlights(ref, drifted, {21, 1050}), "");
    EXPECT_NE(realhost::CompareFlights(ref, drifted, {60, 60}), "");
    EXPECT_NE(realhost::CompareFlights(ref, drifted, {1000, 10}), "");
    EXPECT_NE(realhost::CompareFlights(ref, "pose 1 vertices 1\nvertex 8.5 0.0001 3\n", {1, 10}), "");
}

}  // namespace
