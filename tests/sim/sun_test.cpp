// The sun's series: read and truncated as the simulator reads it, and its
// state a consistent motion about the barycentre.
#include <gtest/gtest.h>

#include <string>

#include "sim/math/math.h"
#include "sim/solar/sun.h"

namespace {

TEST(Sun, TheSeriesKeepsTheTermsTheSimulatorKeeps) {
    EXPECT_EQ(sim::Sun::Series().kept_terms(), 554u);  // its log: "Precision 1.0e-06, Terms 554/6634"
    // Each term of a power until the first too small for the limit; a
    // coordinate's powers until the first with none.
    const std::string text = "1\n"
                             "3\n1 0 0\n1e-7 0 0\n1 0 0\n"   // x, T^0: the second ends the list
                             "1\n1 0 0\n"                    // x, T^1
                             "1\n1e-9 0 0\n1\n1 0 0\n"       // y: no T^0 term kept, so no T^1 either
                             "1\n0.5 0 0\n0\n";              // z
    sim::Vsop87Series s;
    std::string error;
    ASSERT_TRUE(s.Read(text, 1e-6, error)) << error;
    EXPECT_EQ(s.kept_terms(), 3u);
}

TEST(Sun, ASeriesThatDoesNotReadSaysWhere) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"", "highest power"},
        {"x", "highest power"},
        {"0\n2\n1 2 3\n", "coordinate 1, power 0: term 2"},
        {"0\n1\n1 2 3\n", "coordinate 2, power 0: no count"},
        {"0\n1\n1 2 x\n", "coordinate 1, power 0: term 1"},
    };
    for (const auto& c : cases) {
        sim::Vsop87Series s;
        std::string error;
        EXPECT_FALSE(s.Read(c.text, 1e-6, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

// Up to 1.4e9 m from the origin, moving at about 13 m/s; its velocity the
// derivative of its position.
TEST(Sun, TheSunMovesAboutTheBarycentreAsItsSeriesSays) {
    const sim::Vsop87Series& s = sim::Sun::Series();
    for (double mjd : {51544.5, 60000.0, 60300.5, 70000.0}) {
        const sim::BodyState a = s.At(mjd), before = s.At(mjd - 10 / 86400.0), after = s.At(mjd + 10 / 86400.0);
        EXPECT_LT(sim::length(a.pos), 1.4e9) << mjd;
        EXPECT_GT(sim::length(a.pos), 1e8) << mjd;
        EXPECT_LT(sim::length(a.vel), 16) << mjd;
        const VECTOR3 derivative = (after.pos - before.pos) * (1 / 20.0);
        EXPECT_NEAR(sim::length(derivative - a.vel), 0, 1e-5) << mjd;
        EXPECT_LT(std::fabs(a.pos.y), 0.05 * sim::length(a.pos)) << "y is the ecliptic's north: " << mjd;
    }
    sim::Sun sun;
    sun.start(60000.0);
    EXPECT_NEAR(sim::length(sun.at(100).pos - (sun.at_start.pos + sun.at_start.vel * 100)), 0, 1e-6);
}

}  // namespace
