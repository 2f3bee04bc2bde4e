// The solar system as the simulator places it: its series read and truncated
// as the simulator reads them, sampled and interpolated on its grid, each
// body's state its parent's plus its own, and the pull the simulator picks
// for a vessel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sim/math/math.h"
#include "sim/solar/elp82.h"
#include "sim/solar/orbital_elements.h"
#include "sim/solar/sampler.h"
#include "sim/solar/solar_system.h"
#include "sim/solar/vsop87.h"
#include "sim/world/gravity.h"

namespace {

using sim::SolarSystem;
constexpr double kAu = 299792458.0 * 499.004783806;
constexpr double kMjd = 60300.5;
constexpr double kPi = 3.14159265358979323846;

int Body(const char* name) { return SolarSystem::Find(name); }

TEST(SolarSystem, EachSeriesKeepsTheTermsTheSimulatorKeeps) {
    // The simulator's log for each: "Precision ..., Terms KEPT/ALL".
    const struct {
        const char* body;
        std::size_t kept;
    } logs[] = {{"Sun", 554},  {"Mercury", 167},  {"Venus", 79},    {"Earth", 2564},  {"Moon", 116},
                {"Mars", 405}, {"Jupiter", 1624}, {"Saturn", 2904}, {"Uranus", 1827}, {"Neptune", 391}};
    for (const auto& l : logs) EXPECT_EQ(SolarSystem::KeptTerms(Body(l.body)), l.kept) << l.body;
}

TEST(SolarSystem, ASeriesIsCutAtItsFirstTermTooSmall) {
    // Each term of a power until the first too small for the limit; a
    // coordinate's powers until the first with none; the radius's terms
    // judged against the planet's distance.
    const std::string text =
        "1\n"
        "3\n1 0 0\n1e-7 0 0\n1 0 0\n"  // the second ends the list
        "1\n1 0 0\n"
        "1\n1e-9 0 0\n1\n1 0 0\n"  // no T^0 term kept, so no T^1 either
        "1\n0.5 0 0\n0\n"  // kept at a scale of 1, not of 1e7
        "}\n";  // a stray brace after the last number
    sim::Vsop87Series s;
    std::string error;
    ASSERT_TRUE(s.Read(text, 1e-6, 1.0, error)) << error;
    EXPECT_EQ(s.kept_terms(), 3u);
    ASSERT_TRUE(s.Read(text, 1e-6, 1e7, error)) << error;
    EXPECT_EQ(s.kept_terms(), 2u);
}

TEST(SolarSystem, ASeriesThatDoesNotReadSaysWhere) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"", "highest power"},
        {"x", "highest power"},
        {"0\n2\n1 2 3\n", "coordinate 1, power 0: term 2"},
        {"0\n1\n1 2 3\n", "coordinate 2, power 0: no count"},
        {"0\n1\n1 2 x\n", "coordinate 1, power 0: term 1"},
        {"0\n1\n1 2 3}\n1\n1 2 3\n1\n1 2 3\n", "coordinate 1, power 0: term 1"},  // a brace only at the end
    };
    for (const auto& c : cases) {
        sim::Vsop87Series s;
        std::string error;
        EXPECT_FALSE(s.Read(c.text, 1e-6, 1.0, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
    const struct {
        const char* text;
        const char* says;
    } moon[] = {
        {"", "longitude series: no count"},
        {"1\n0 0 1 0 1 2 3 4 5 6\n", "longitude series: term 1"},
        {"1\n0 0 1.5 0 1 2 3 4 5 6 7\n", "longitude series: term 1"},
        {"0\n0\n1\n0 0 0 0 1 2 3 4 5 6\n", "distance series: term 1"},
    };
    for (const auto& c : moon) {
        sim::Elp82 e;
        std::string error;
        EXPECT_FALSE(e.Read(c.text, 1e-5, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
}

// A theory on a straight line at 1 m/s, 100 m out: exact on the grid, the
// interpolated point scaled to the mean of the samples' radii between.
TEST(SolarSystem, TheSamplerIsExactOnItsGridAndInterpolatesBetween) {
    int evaluations = 0;
    const auto line = [&evaluations](double t) {
        ++evaluations;
        return sim::Sample{{100, t, 0, 0.5, 1, 0}};  // a velocity of its own, to show it is not scaled
    };
    sim::Sampler s;
    s.start(line, 10, sim::SampleForm::Rectangular);
    EXPECT_EQ(evaluations, 2);
    for (double t = 0.5; t <= 30; t += 0.5) s.advance(t);
    EXPECT_EQ(evaluations, 4) << "once an interval, not every frame";
    EXPECT_DOUBLE_EQ(s.at(30).v[1], 30);
    s.advance(30.5);
    const sim::Sample mid = s.at(35);
    const double r = (std::hypot(100.0, 30.0) + std::hypot(100.0, 40.0)) / 2;
    EXPECT_NEAR(std::hypot(mid.v[0], mid.v[1]), r, 1e-12);
    EXPECT_NEAR(mid.v[1] / mid.v[0], 0.35, 1e-15) << "along the chord";
    EXPECT_EQ(mid.v[3], 0.5) << "the velocity interpolated, not scaled with the position";
    EXPECT_DOUBLE_EQ(s.at(30).v[1], 30) << "the frame's start, from the pair before";
    // A step past a whole interval takes the theory at its end, and the grid
    // goes on from there; frames longer than the interval are each exact.
    s.advance(55.25);
    EXPECT_EQ(s.at(55.25).v[1], 55.25);
    s.advance(67.25);
    EXPECT_EQ(s.at(67.25).v[1], 67.25);
    const int before = evaluations;
    s.advance(70);
    EXPECT_EQ(evaluations, before + 1);
    EXPECT_DOUBLE_EQ(s.at(72).v[1] / s.at(72).v[0], 0.72) << "between 67.25 and 77.25";
    // A polar theory's longitude is interpolated across a whole turn.
    sim::Sampler p;
    p.start([](double t) { return sim::Sample{{t < 5 ? 6.2 : 0.1, 0, 1, 0, 0, 0}}; }, 10, sim::SampleForm::Polar);
    EXPECT_NEAR(p.at(5).v[0], (6.2 - 2 * kPi + 0.1) / 2, 1e-12);
}

TEST(SolarSystem, AnOrbitOnElementsIsAKeplerEllipse) {
    const sim::OrbitalElements el{2000, 1e9, 0.5, 0.3, 1.0, 2.0, 2.0};  // at periapsis at the epoch
    const double mu = 1e20;
    sim::KeplerOrbit orbit;
    orbit.start(el, mu, 51544.5);
    const double period = 2 * kPi * std::sqrt(1e27 / mu);
    const sim::BodyState peri = orbit.at(0), apo = orbit.at(period / 2), again = orbit.at(period);
    EXPECT_NEAR(sim::length(peri.pos), 0.5e9, 1e-3);
    EXPECT_NEAR(sim::length(apo.pos), 1.5e9, 1e-3);
    EXPECT_NEAR(sim::length(again.pos - peri.pos), 0, 1e-3);
    EXPECT_NEAR(sim::dot(peri.pos, peri.vel), 0, 1e-3 * sim::length(peri.vel) * 1e9);
    const double energy = sim::dot(peri.vel, peri.vel) / 2 - mu / sim::length(peri.pos);
    EXPECT_NEAR(energy, -mu / 2e9, 1e-6 * mu / 2e9);
    // Its velocity the rate of its position, at periapsis and on the way out.
    for (double t : {0.0, period / 7}) {
        const VECTOR3 rate = (orbit.at(t + 0.01).pos - orbit.at(t - 0.01).pos) * (1 / 0.02);
        EXPECT_NEAR(sim::length(rate - orbit.at(t).vel), 0, 1e-3) << t;
    }
}

// Far from the elements' epochs, where the order of the arithmetic shows:
// the simulator's own positions after ten frames of 0.1 s (flown: its
// `body` lines), which the reference host's came within 7.5 mm of before it
// carried the mean longitude to the session's start as the simulator does.
TEST(SolarSystem, BodiesOnElementsAreWhereTheSimulatorPutsThemAtAnyDate) {
    const struct {
        double mjd;
        const char* body;
        VECTOR3 pos;  // global [m], as the simulator printed it
    } flown[] = {
        {20000, "Vesta", {246518359445.34433, -23173456571.612072, -227605224560.74933}},
        {20000, "Miranda", {1785808186597.9768, -32152846153.666363, -2368040276307.2227}},
        {100000, "Triton", {-2633109283777.2163, 136513012210.43758, -3692221060750.7041}},
        {100000, "Miranda", {-2584851022286.1895, 36617384646.981773, 897411066648.03833}},
    };
    for (const auto& f : flown) {
        SolarSystem s;
        s.start(f.mjd);
        double t = 0;
        for (int i = 0; i < 10; ++i) {
            t += 0.1;
            s.begin_frame(t);
            s.end_frame();
        }
        const VECTOR3 pos = s.now(SolarSystem::Find(f.body)).pos;
        EXPECT_NEAR(sim::length(pos - f.pos), 0, 1e-3) << f.body << " at MJD " << f.mjd;
    }
}

// The Moon's series and mean longitude summed power by power as the
// simulator sums them: its place at the session's start as the simulator
// printed it (`body Moon` before the first frame), which the reference host's
// came within 0.1 to 0.5 mm of before, 0.25 mm making a seven-hour lunar
// orbit end 1.6 cm apart.
TEST(SolarSystem, TheMoonIsWhereTheSimulatorPutsItAtAnyDate) {
    const struct {
        double mjd;
        VECTOR3 pos;  // global [m]
    } flown[] = {
        {20000, {129129658185.09961, 14996440.656845788, -78670091303.949142}},
        {45000, {-95275307851.078217, -69984972.503827512, 112136944139.04562}},
        {100000, {140097279943.06088, -30647183.652882457, -58735787057.703842}},
    };
    for (const auto& f : flown) {
        SolarSystem s;
        s.start(f.mjd);
        EXPECT_NEAR(sim::length(s.now(SolarSystem::Find("Moon")).pos - f.pos), 0, 2e-6) << "at MJD " << f.mjd;
    }
}

class Bodies : public ::testing::Test {
protected:
    void SetUp() override { sys.start(kMjd); }
    SolarSystem sys;
};

// Where each body must be: its distance from its parent within its orbit's
// range, its velocity the rate of its position.
TEST_F(Bodies, EveryBodyIsOnItsOrbitAndMovesAtItsPositionsRate) {
    const struct {
        const char* body;
        double least, most;  // distance from its parent [m]
    } orbits[] = {
        {"Mercury", 0.307 * kAu, 0.467 * kAu}, {"Venus", 0.718 * kAu, 0.729 * kAu},
        {"Earth", 0.983 * kAu, 1.017 * kAu},   {"Moon", 3.56e8, 4.07e8},
        {"Mars", 1.381 * kAu, 1.666 * kAu},    {"Phobos", 9.23e6, 9.52e6},
        {"Vesta", 2.15 * kAu, 2.58 * kAu},     {"Jupiter", 4.95 * kAu, 5.46 * kAu},
        {"Saturn", 9.0 * kAu, 10.1 * kAu},     {"Hyperion", 1.36e9, 1.6e9},
        {"Uranus", 18.2 * kAu, 20.1 * kAu},    {"Titania", 4.35e8, 4.37e8},
        {"Neptune", 29.8 * kAu, 30.4 * kAu},   {"Nereid", 1.39e9, 9.65e9},
    };
    for (double step : {0.5, 20.0}) {
        SolarSystem s;
        s.start(kMjd);
        for (double t = step; t <= 300; t += step) {
            s.begin_frame(t);
            s.end_frame();
        }
        for (const auto& o : orbits) {
            const int b = Body(o.body), parent = sim::kBodies[b].parent;
            const double d = sim::length(s.now(b).pos - s.now(parent).pos);
            EXPECT_GT(d, o.least) << o.body;
            EXPECT_LT(d, o.most) << o.body;
            // The velocity the sampled series give against 2 s of motion.
            const VECTOR3 p0 = s.now(b).pos, v0 = s.now(b).vel;
            s.begin_frame(s.time_now() + 2);
            const VECTOR3 moved = (s.at_end(b).pos - p0) * 0.5;
            EXPECT_LT(sim::length(moved - v0), 2e-3 * sim::length(v0 - s.now(parent).vel) + 1e-3) << o.body;
            s.end_frame();
        }
    }
}

TEST_F(Bodies, TheMoonsOfABarycentrePlanetMoveItsCentreTheOtherWay) {
    const int mars = Body("Mars"), phobos = Body("Phobos"), deimos = Body("Deimos");
    const VECTOR3 rp = sys.now(phobos).pos - sys.now(mars).pos, rd = sys.now(deimos).pos - sys.now(mars).pos;
    const double m = sim::kBodies[mars].mass, mp = sim::kBodies[phobos].mass, md = sim::kBodies[deimos].mass;
    // The series' point (the barycentre) is where the masses balance.
    const VECTOR3 bary =
        (sys.now(mars).pos * m + (sys.now(mars).pos + rp) * mp + (sys.now(mars).pos + rd) * md) * (1 / (m + mp + md));
    const VECTOR3 centre = sys.now(mars).pos;
    EXPECT_GT(sim::length(bary - centre), 1e-4);
    EXPECT_LT(sim::length(bary - centre), 1.0);
    // The Moon leaves the Earth where its series puts it.
    EXPECT_EQ(sim::kBodies[Body("Earth")].centre, sim::Centre::AtSeries);
}

TEST_F(Bodies, WithinAFrameABodyFollowsItsArcAboutItsParent) {
    sys.begin_frame(1.0);
    const int moon = Body("Moon"), earth = Body("Earth");
    const VECTOR3 a = sys.now(moon).pos - sys.now(earth).pos, b = sys.at_end(moon).pos - sys.at_end(earth).pos;
    const VECTOR3 sum = a + b;
    const VECTOR3 mid = sum * ((sim::length(a) + sim::length(b)) / 2 / sim::length(sum));
    // (to the rounding of global positions 1 AU out)
    EXPECT_NEAR(sim::length(sys.in_frame(moon, 0.5) - sys.in_frame(earth, 0.5) - mid), 0.0, 1e-4);
    EXPECT_EQ(sys.in_frame(moon, 0.0).x, sys.now(moon).pos.x);
    EXPECT_EQ(sys.in_frame(moon, 1.0).x, sys.at_end(moon).pos.x);
    const double quarter = sim::length(sys.in_frame(moon, 0.25) - sys.in_frame(earth, 0.25));
    EXPECT_NEAR(quarter, sim::length(a) * 0.75 + sim::length(b) * 0.25, 1e-4);
}

// The sources the simulator's rule picks: in low Earth orbit the Earth, the
// sun and the Moon; at 1 AU far from the Earth, the sun and the giants.
TEST_F(Bodies, AVesselFeelsTheBodiesThatPullItMost) {
    const auto names = [&](sim::GravitySources s) {
        std::string out;
        for (std::size_t k = 0; k < sys.by_mass().size(); ++k)
            if ((s >> k) & 1) out += std::string(out.empty() ? "" : " ") + sim::kBodies[sys.by_mass()[k]].name;
        return out;
    };
    const VECTOR3 earth = sys.now(Body("Earth")).pos;
    const VECTOR3 leo = earth + VECTOR3{6771000, 0, 0};
    EXPECT_EQ(names(sim::ScanSources(sys, leo)), "Sun Earth Moon");
    EXPECT_EQ(sim::DominantBody(sys, leo), Body("Earth"));
    const VECTOR3 moon = sys.now(Body("Moon")).pos;
    EXPECT_EQ(sim::DominantBody(sys, moon + VECTOR3{2e6, 0, 0}), Body("Moon"));
    const VECTOR3 beyond = sys.now(0).pos - earth;  // 1 AU on the far side of the sun
    const std::string at_1au = names(sim::ScanSources(sys, beyond));
    EXPECT_EQ(at_1au.rfind("Sun Jupiter Saturn", 0), 0u) << at_1au;
    EXPECT_EQ(at_1au.find("Earth"), std::string::npos) << at_1au;
    EXPECT_EQ(sim::DominantBody(sys, beyond), 0);
    // The revision drops a source whose pull fell under a millionth.
    sim::GravitySources s = sim::ScanSources(sys, leo);
    int cursor = 0;
    sim::ReviseSources(sys, beyond, s, cursor);
    EXPECT_EQ(names(s).find("Moon"), std::string::npos) << names(s);
}

}  // namespace
