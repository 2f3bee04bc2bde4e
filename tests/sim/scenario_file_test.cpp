// Scenario files: reading, errors with file and line, many vessels, and a
// save that loads back to the same state and saves to the same text.
#include <gtest/gtest.h>

#include <cmath>

#include "module/codes.h"
#include "sim/formats/scenario_file.h"
#include "sim/files/scenario_load.h"
#include "sim/files/scenario_save.h"
#include "sim/math/rotation.h"
#include "sim/solar/solar_system.h"
#include "sim/text/text_lines.h"
#include "support.h"
#include "support/vessel_fixture.h"

namespace {

class Scenario : public vt::VesselTest {
protected:
    void SetUp() override {
        VesselTest::SetUp();
        saved_root_ = world().root();
        world().set_root(VANTREL_ROOT_DIR);
    }
    void TearDown() override {
        world().set_root(saved_root_);
        VesselTest::TearDown();
    }
    bool Load(const std::string& text, const std::string& file = "test.scn") {
        sim::ScenarioText scn;
        error_.clear();
        return sim::ParseScenario(text, file, scn, error_) && sim::LoadScenario(world(), scn, error_);
    }
    std::string saved_root_;
    std::string error_;
};

TEST(ScenarioText, MalformedLinesAreReportedWithFileAndLine) {
    const std::string ships = "BEGIN_SHIPS\nP:Vantrel\nEND\n";
    struct Case {
        std::string text;
        const char* where;
        const char* says;
    } cases[] = {
        {"HELLO\n", "s.scn:1:", "expected BEGIN_DESC"},
        {"BEGIN_ENVIRONMENT\n  Date JD 2451545\nEND_ENVIRONMENT\n", "s.scn:2:", "Date MJD"},
        {"BEGIN_ENVIRONMENT\n  Date MJD soon\nEND_ENVIRONMENT\n", "s.scn:2:", "Date MJD"},
        {"BEGIN_ENVIRONMENT\n  Gravity off\nEND_ENVIRONMENT\n", "s.scn:2:", "unknown environment line"},
        {"BEGIN_DESC\nno end\n", "s.scn:2:", "END_DESC missing"},
        {"BEGIN_CAMERA\n  MODE Cockpit\nEND_SHIPS\n", "s.scn:3:", "END_CAMERA missing"},
        {"BEGIN_SHIPS\nP:../Modules/Vantrel\nEND\nEND_SHIPS\n", "s.scn:2:", "refused"},
        {"BEGIN_SHIPS\nP:Com3\nEND\nEND_SHIPS\n", "s.scn:2:", "\"Com3\" refused: a device name of Windows"},
        {"BEGIN_SHIPS\nP Vantrel\nEND\nEND_SHIPS\n", "s.scn:2:", "NAME:CLASS"},
        {"BEGIN_SHIPS\nP:Vantrel\n  STATUS Landed\nEND_SHIPS\n", "s.scn:4:", "no END line"},
        {"BEGIN_SHIPS\nP:Vantrel\nEND of P\nEND_SHIPS\n", "s.scn:3:", "unexpected text after END"},
        {ships + "P:Vantrel\nEND\nEND_SHIPS\n", "s.scn:4:", "second ship named \"P\""},
        {ships + "END_SHIPS\nBEGIN_FOCUS\n  Ship Q\nEND_FOCUS\n", "s.scn:6:", "names no ship"},
        {ships + "END_SHIPS\nBEGIN_SHIPS\nEND_SHIPS\n", "s.scn:5:", "second BEGIN_SHIPS"},
        // Names a terminal would take for controls, or that are no UTF-8.
        {"BEGIN_SHIPS\nP\xC2\x85Q:Vantrel\nEND\nEND_SHIPS\n", "s.scn:2:", "one word of printable characters"},
        {"BEGIN_SHIPS\nP\xC2\x9B:Vantrel\nEND\nEND_SHIPS\n", "s.scn:2:", "printable"},
        {"BEGIN_SHIPS\nP\x9B:Vantrel\nEND\nEND_SHIPS\n", "s.scn:2:", "printable"},
        {"BEGIN_SHIPS\n\xFF\xFE:Vantrel\nEND\nEND_SHIPS\n", "s.scn:2:", "printable"},
        {"BEGIN_SHIPS\nP\xC0\xAF:Vantrel\nEND\nEND_SHIPS\n", "s.scn:2:", "printable"},
        {"BEGIN_SHIPS\nP\xED\xA0\x80:Vantrel\nEND\nEND_SHIPS\n", "s.scn:2:", "printable"},
        // A long input is quoted in part.
        {"BEGIN_ENVIRONMENT\n  " + std::string(5000, 'g') + "\nEND_ENVIRONMENT\n",
         "s.scn:2:", "...\" (cut: 5000 bytes in all)"},
    };
    for (const Case& c : cases) {
        sim::ScenarioText scn;
        std::string error;
        EXPECT_FALSE(sim::ParseScenario(c.text, "s.scn", scn, error)) << c.text;
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.text << " -> " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
        EXPECT_LT(error.size(), 400u) << error;
    }
    // Well-formed names of any script pass.
    sim::ScenarioText scn;
    std::string error;
    EXPECT_TRUE(
        sim::ParseScenario("BEGIN_SHIPS\nSonde-\xC3\xA9t\xC3\xA9#1:Vantrel\nEND\nEND_SHIPS\n", "s.scn", scn, error))
        << error;
}

TEST(ScenarioText, ReadsSectionsShipsAndLineNumbers) {
    const std::string text =
        "BEGIN_DESC\r\n  Two probes.\r\nEND_DESC\r\n\r\nBEGIN_ENVIRONMENT\r\n  System Sol\r\n  Date MJD 60001.25\r\n"
        "END_ENVIRONMENT\r\nBEGIN_FOCUS\r\n  Ship B\r\nEND_FOCUS\r\nBEGIN_SHIPS\r\nA:Vantrel\r\n  HF 0 0.5\r\nEND\r\n"
        "B:Vantrel\r\n\r\n   eng_conf 2 \r\nEND\r\nEND_SHIPS\r\n";
    sim::ScenarioText scn;
    std::string error;
    ASSERT_TRUE(sim::ParseScenario(text, "s.scn", scn, error)) << error;
    EXPECT_EQ(scn.description, std::vector<std::string>{"  Two probes."});
    EXPECT_EQ(scn.mjd, 60001.25);
    EXPECT_EQ(scn.focus, "B");
    ASSERT_EQ(scn.ships.size(), 2u);
    EXPECT_EQ(scn.ships[1].name, "B");
    EXPECT_EQ(scn.ships[1].lines, std::vector<std::string>{"eng_conf 2"});  // leading blanks removed
    EXPECT_EQ(scn.ships[1].line_numbers, std::vector<int>{18});
}

TEST_F(Scenario, BadHostLinesAndUnknownClassesNameFileAndLine) {
    const std::string head = "BEGIN_SHIPS\nP:Vantrel\n  Magnet 0 0\n";
    struct Case {
        std::string text;
        const char* where;
        const char* says;
    } cases[] = {
        {head + "  RPOS 1 2\nEND\nEND_SHIPS\n", "test.scn:4:", "RPOS"},
        {head + "  AROT 0 nan 0\nEND\nEND_SHIPS\n", "test.scn:4:", "AROT"},
        {head + "  PRPLEVEL 0:1.5\nEND\nEND_SHIPS\n", "test.scn:4:", "PRPLEVEL"},
        {head + "  PRPLEVEL 1:0.5\nEND\nEND_SHIPS\n", "test.scn:4:", "tank 1"},
        {head + "  STATUS Orbiting Vulcan\nEND\nEND_SHIPS\n", "test.scn:4:", "no body \"Vulcan\""},
        {head + "  STATUS Orbiting\nEND\nEND_SHIPS\n", "test.scn:4:", "not \"Orbiting BODY\""},
        {head + "  STATUS Landed Moon\nEND\nEND_SHIPS\n", "test.scn:4:", "no surfaces for Moon"},
        {head + "  STATUS Landed\nEND\nEND_SHIPS\n", "test.scn:4:", "a landed vessel"},
        {head + "  STATUS Orbiting Earth\n  RPOS 0 6000000 0\nEND\nEND_SHIPS\n",
         "test.scn:5:", "inside Earth, 6000000 m from its centre"},
        {head + "  RPOS 0 3000000 0\n  STATUS Orbiting Mars\nEND\nEND_SHIPS\n", "test.scn:4:", "inside Mars"},
        {head + "  STATUS Orbiting Moon\nEND\nEND_SHIPS\n", "test.scn:4:", "puts \"P\" inside Moon, 0 m"},
        // Inside the sun, short of its very centre (where a block without a
        // position leaves a vessel, as tests place one).
        {head + "  RPOS 1e8 0 0\nEND\nEND_SHIPS\n", "test.scn:4:", "puts \"P\" inside Sun, 100000000 m"},
        {head + "  STATUS Orbiting Sun\n  RPOS 0 0 1\nEND\nEND_SHIPS\n", "test.scn:5:", "inside Sun, 1 m"},
        // Dates at which a body has no finite place (the Moon's series from
        // about MJD 2.5e7 on).
        {"BEGIN_ENVIRONMENT\n  Date MJD 8.8e96\nEND_ENVIRONMENT\n" + head + "  RPOS 1.5e11 0 0\nEND\nEND_SHIPS\n",
         "test.scn:2:", "Sun's theory gives it no finite place"},
        {"BEGIN_ENVIRONMENT\n  Date MJD 3e7\nEND_ENVIRONMENT\n" + head + "END\nEND_SHIPS\n",
         "test.scn:2:", "Moon's theory gives it no finite place"},
        {head + "  THLEVEL 0\nEND\nEND_SHIPS\n", "test.scn:4:", "THLEVEL"},
        {head + "  THLEVEL :1\nEND\nEND_SHIPS\n", "test.scn:4:", "THLEVEL"},
        {head + "  THLEVEL 0:inf\nEND\nEND_SHIPS\n", "test.scn:4:", "THLEVEL"},
        {head + "  THLEVEL 24:1\nEND\nEND_SHIPS\n", "test.scn:4:", "thruster 24"},
        {head + "  NAVFREQ 1 2 3\nEND\nEND_SHIPS\n", "test.scn:4:", "NAVFREQ"},
        {head + "  XPDR -1\nEND\nEND_SHIPS\n", "test.scn:4:", "XPDR"},
        {"BEGIN_SHIPS\nQ:Vantrel\nEND\nP:NoSuchClass\nEND\nEND_SHIPS\n", "test.scn:4:", "NoSuchClass.cfg"},
    };
    for (const Case& c : cases) {
        world().reset();
        EXPECT_FALSE(Load(c.text)) << c.text;
        EXPECT_EQ(error_.rfind(c.where, 0), 0u) << c.text << " -> " << error_;
        EXPECT_NE(error_.find(c.says), std::string::npos) << c.text << " -> " << error_;
    }
}

// A scenario loaded into a world that has a vessel of one of its names is
// refused at that ship, and the vessels loaded before it stay.
TEST_F(Scenario, AShipNamedAsAVesselOfTheWorldIsRefused) {
    const std::string first = "BEGIN_SHIPS\nP:Vantrel\nEND\nEND_SHIPS\n";
    ASSERT_TRUE(Load(first)) << error_;
    EXPECT_FALSE(Load("BEGIN_SHIPS\nQ:Vantrel\nEND\nP:Vantrel\nEND\nEND_SHIPS\n", "again.scn"));
    EXPECT_EQ(error_, "again.scn:4: a vessel named \"P\" exists already") << error_;
}

TEST_F(Scenario, AFleetGivesEveryVesselItsOwnObjectAndBlock) {
    ASSERT_TRUE(sim::LoadScenarioFile(world(), std::string(VANTREL_ROOT_DIR) + "/Scenarios/Vantrel/Fleet.scn", error_))
        << error_;
    const auto& vessels = world().fleet().vessels();
    ASSERT_EQ(vessels.size(), 4u);
    EXPECT_EQ(world().fleet().focus().vessel(), world().fleet().find("Vantrel-B"));
    const int engine_codes[4] = {0, 0, 2, 3};
    const std::size_t main_engines[4] = {4, 4, 2, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(vessels[i]->iface, vessels[j]->iface);
        EXPECT_EQ(Of(vessels[i].get()).eng_conf, engine_codes[i]) << vessels[i]->name;
        ASSERT_NE(vessels[i]->group_of_type(THGROUP_MAIN), nullptr) << vessels[i]->name;
        EXPECT_EQ(vessels[i]->group_of_type(THGROUP_MAIN)->members.size(), main_engines[i]) << vessels[i]->name;
    }
    EXPECT_EQ(Of(world().fleet().find("Vantrel-D")).magnet_status, MECH_DEPLOYED);
    EXPECT_NEAR(world().fleet().find("Vantrel-D")->angvel().y, 0.5 * 0.017453292519943295, 1e-18);
    EXPECT_DOUBLE_EQ(world().fleet().find("Vantrel-C")->tanks[0]->mass, 0.8 * 2760);
}

TEST_F(Scenario, AStateThatIsNotFiniteIsNeverSaved) {
    simtest::ScratchDir dir;
    const std::string path = dir.write("flight.scn", "as it was\n");
    ASSERT_TRUE(Load(simtest::NewVesselScenario())) << error_;
    world().fleet().find("Probe")->angvel().y = std::nan("");
    EXPECT_FALSE(sim::SaveScenarioFile(world(), path, error_));
    EXPECT_NE(error_.find("flight.scn: not saved: vessel \"Probe\": angular velocity not finite"), std::string::npos)
        << error_;
    EXPECT_EQ(simtest::ReadFile(path), "as it was\n");
}

// A vessel in low Earth orbit orbits the Earth: after a while it is still
// 400 km up, and its saved state is relative to the Earth, as its reference
// body; read back, it stands where it stood.
TEST_F(Scenario, AVesselInEarthOrbitSavesRelativeToTheEarth) {
    ASSERT_TRUE(
        sim::LoadScenarioFile(world(), std::string(VANTREL_ROOT_DIR) + "/Scenarios/Vantrel/EarthOrbit.scn", error_))
        << error_;
    const int earth = sim::SolarSystem::Find("Earth");
    for (int i = 0; i < 600; ++i) world().step(1.0);
    sim::Vessel* v = world().fleet().focus().vessel();
    const VECTOR3 rel = v->pos() - world().body_now(earth).pos;
    EXPECT_NEAR(sim::length(rel), 6771000, 2000);
    EXPECT_NEAR(sim::length(v->vel() - world().body_now(earth).vel), 7672, 5);
    const std::string saved = sim::ScenarioFileText(world());
    EXPECT_NE(saved.find("  STATUS Orbiting Earth\n"), std::string::npos) << saved;
    world().reset();
    ASSERT_TRUE(Load(saved, "saved.scn")) << error_;
    const VECTOR3 again = world().fleet().focus().vessel()->pos() - world().body_now(earth).pos;
    EXPECT_NEAR(sim::length(again - rel), 0, 1e-3);
}

TEST_F(Scenario, ASavedFlightLoadsBackToTheSameStateAndText) {
    ASSERT_TRUE(sim::LoadScenarioFile(world(), std::string(VANTREL_ROOT_DIR) + "/Scenarios/Vantrel/Fleet.scn", error_))
        << error_;
    // Fly a while: thrust, a turn, moving mechanisms.
    sim::Vessel* b = world().fleet().focus().vessel();
    b->set_group_level(THGROUP_MAIN, 1);
    b->set_group_level(THGROUP_ATT_PITCHUP, 0.3);
    b->set_group_level(THGROUP_ATT_BANKLEFT, 0.2);
    PressKey(OAPI_KEY_G);
    for (int i = 0; i < 50; ++i) world().step(0.1);
    const std::string first = sim::ScenarioFileText(world());
    // Relative to the sun: a session starts from its exact ephemeris, which
    // the flight had between two samples of its grid.
    const VECTOR3 pos = b->pos() - world().body_now(0).pos, angvel = b->angvel();
    const sim::Mat3 R = b->R();

    world().reset();
    ASSERT_TRUE(Load(first, "saved.scn")) << error_;
    EXPECT_EQ(sim::ScenarioFileText(world()), simtest::WithoutZeroSigns(first));
    sim::Vessel* again = world().fleet().focus().vessel();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name, "Vantrel-B");
    // To the places the simulator's lines keep: 1 mm, 0.0001 deg/s, 0.001 deg.
    const VECTOR3 pos_again = again->pos() - world().body_now(0).pos;
    EXPECT_NEAR(pos_again.x, pos.x, 0.0005);
    EXPECT_NEAR(pos_again.z, pos.z, 0.0005);
    EXPECT_NEAR(again->angvel().x, angvel.x, 0.00005 * sim::kRadPerDeg);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(again->R().m[i][j], R.m[i][j], 3 * 0.0005 * sim::kRadPerDeg);
    EXPECT_NEAR(world().clock().mjd, 60020.0 + 5.0 / 86400.0, 0.5e-10);  // ten decimals

    // Each vessel's own lines come first, then the host's.
    const std::string text = sim::ScenarioFileText(world());
    const std::size_t block = text.find("Vantrel-B:Vantrel\n");
    EXPECT_LT(text.find("  Magnet ", block), text.find("  STATUS ", block));
}

// The host's lines after those of the vessel, as the simulator writes them.
std::vector<std::string> HostLines(const std::string& saved) {
    std::vector<std::string> out;
    bool host = false;
    for (std::string_view line : sim::SplitLines(saved)) {
        if (line.rfind("  STATUS ", 0) == 0) host = true;
        if (line == "END") host = false;
        if (host) out.emplace_back(line);
    }
    return out;
}

// What the simulator writes of a block it read: fixed notation (RPOS to 1 mm,
// RVEL to 0.1 mm/s, AROT to 0.001 deg, VROT to 0.0001 deg/s, fill fractions
// to six places, ties to the even digit), a negative value that rounds to
// zero keeping its sign, VROT only when |w|^2 > 1e-8 rad^2/s^2, PRPLEVEL only
// for tanks that hold propellant, the radio channels as read. Each save loads
// and saves to itself.
TEST_F(Scenario, HostLinesSaveAsTheSimulatorWritesThem) {
    const struct {
        std::vector<std::string> in, out;
    } cases[] = {
        {{"RPOS 149597870700.12345 -0.0004 2.5", "RVEL -0.03557 0 29784.48", "AROT 10 -20 30", "VROT 0.5 -0.25 0",
          "PRPLEVEL 0:0.3", "NAVFREQ 5 7", "XPDR 12"},
         {"  STATUS Orbiting Sun", "  RPOS 149597870700.123 -0.000 2.500", "  RVEL -0.0356 0.0000 29784.4800",
          "  AROT 10.000 -20.000 30.000", "  VROT 0.5000 -0.2500 0.0000", "  PRPLEVEL 0:0.300000", "  NAVFREQ 5 7",
          "  XPDR 12"}},
        // At rest by the simulator's measure (0.0057 deg/s), its tank not listed.
        {{"STATUS Orbiting Sun", "AROT 0 0 0", "VROT 0.0057 0 0"},
         {"  STATUS Orbiting Sun", "  RPOS 0.000 0.000 0.000", "  RVEL 0.0000 0.0000 0.0000",
          "  AROT 0.000 -0.000 0.000", "  NAVFREQ 0 0", "  XPDR 0"}},
        // Just turning, a fill fraction of 2^-7 (a tie at six places), one channel.
        {{"VROT 0.0058 0 0", "PRPLEVEL 0:0.0078125", "NAVFREQ 3"},
         {"  STATUS Orbiting Sun", "  RPOS 0.000 0.000 0.000", "  RVEL 0.0000 0.0000 0.0000",
          "  AROT 0.000 -0.000 0.000", "  VROT 0.0058 0.0000 0.0000", "  PRPLEVEL 0:0.007812", "  NAVFREQ 3 0",
          "  XPDR 0"}},
        // A later line naming one receiver keeps the other's channel.
        {{"NAVFREQ 5 7", "NAVFREQ 3"},
         {"  STATUS Orbiting Sun", "  RPOS 0.000 0.000 0.000", "  RVEL 0.0000 0.0000 0.0000",
          "  AROT 0.000 -0.000 0.000", "  NAVFREQ 3 7", "  XPDR 0"}},
        // Thrusters that fire, with the decimals of the line before: PRPLEVEL's,
        // VROT's, AROT's; any one character between index and level.
        {{"PRPLEVEL 0:0.5", "THLEVEL 0:1 5=0.25"},
         {"  STATUS Orbiting Sun", "  RPOS 0.000 0.000 0.000", "  RVEL 0.0000 0.0000 0.0000",
          "  AROT 0.000 -0.000 0.000", "  PRPLEVEL 0:0.500000", "  THLEVEL 0:1.000000 5:0.250000", "  NAVFREQ 0 0",
          "  XPDR 0"}},
        {{"VROT 1 0 0", "THLEVEL 23:0.5"},
         {"  STATUS Orbiting Sun", "  RPOS 0.000 0.000 0.000", "  RVEL 0.0000 0.0000 0.0000",
          "  AROT 0.000 -0.000 0.000", "  VROT 1.0000 0.0000 0.0000", "  THLEVEL 23:0.5000", "  NAVFREQ 0 0",
          "  XPDR 0"}},
        {{"THLEVEL 2:0.12345 3:0"},
         {"  STATUS Orbiting Sun", "  RPOS 0.000 0.000 0.000", "  RVEL 0.0000 0.0000 0.0000",
          "  AROT 0.000 -0.000 0.000", "  THLEVEL 2:0.123", "  NAVFREQ 0 0", "  XPDR 0"}},
        // A trace of propellant is not an empty tank.
        {{"PRPLEVEL 0:1e-9", "XPDR 4294967295"},
         {"  STATUS Orbiting Sun", "  RPOS 0.000 0.000 0.000", "  RVEL 0.0000 0.0000 0.0000",
          "  AROT 0.000 -0.000 0.000", "  PRPLEVEL 0:0.000000", "  NAVFREQ 0 0", "  XPDR 4294967295"}},
    };
    for (const auto& c : cases) {
        std::string text = "BEGIN_SHIPS\nP:Vantrel\n";
        for (const std::string& line : c.in) text += "  " + line + "\n";
        text += "END\nEND_SHIPS\n";
        world().reset();
        ASSERT_TRUE(Load(text)) << error_;
        const std::string saved = sim::ScenarioFileText(world());
        EXPECT_EQ(HostLines(saved), c.out) << saved;
        if (c.out[4].rfind("  PRPLEVEL 0:0.000000", 0) == 0) continue;  // that trace reads back empty
        world().reset();
        ASSERT_TRUE(Load(saved, "saved.scn")) << error_;
        EXPECT_EQ(sim::ScenarioFileText(world()), simtest::WithoutZeroSigns(saved));
    }
    // A vessel without a transponder has no XPDR line, as the simulator's ShuttlePB.
    world().fleet().find("P")->caps.transponder = false;
    EXPECT_EQ(HostLines(sim::ScenarioFileText(world())).back(), "  NAVFREQ 0 0");
}

// A burn saved is a burn loaded: THLEVEL sets every thruster's level (those
// not listed to 0), and the first frame fires them.
TEST_F(Scenario, ASavedBurnReloadsAsABurn) {
    ASSERT_TRUE(Load(simtest::NewVesselScenario())) << error_;
    sim::Vessel* v = world().fleet().find("Probe");
    v->set_group_level(THGROUP_ATT_UP, 1);
    v->set_group_level(THGROUP_MAIN, 1);
    const std::string saved = sim::ScenarioFileText(world());
    ASSERT_NE(saved.find("  THLEVEL 0:1.000000 1:1.000000 2:1.000000 3:1.000000 "), std::string::npos) << saved;
    world().reset();
    ASSERT_TRUE(Load(saved, "saved.scn")) << error_;
    sim::Vessel* again = world().fleet().find("Probe");
    again->set_group_level(THGROUP_ATT_UP, 0);
    const double mass = again->mass();
    world().step(0.1);
    EXPECT_NEAR(mass - again->mass(), 4 * 88 / 3324.0 * 0.1, 1e-12);  // the four main engines
    // Read again, a THLEVEL line leaves only the thrusters it lists firing.
    ASSERT_TRUE(Load("BEGIN_SHIPS\nQ:Vantrel\n  THLEVEL 1:1\nEND\nEND_SHIPS\n")) << error_;
    int firing = 0;
    for (const auto& t : world().fleet().find("Q")->thrusters) firing += t->level_permanent != 0;
    EXPECT_EQ(firing, 1);
}

// Angles come back in the simulator's ranges (alpha and gamma in -180..180,
// beta in -90..90), as it saved them. Where it writes "nan" (asin of a
// rounding past 1) or loses the angles to rounding (beta of 90 deg), this host
// keeps the angles read.
TEST_F(Scenario, AttitudeSavesInTheSimulatorsRanges) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"AROT 0 120 0", "  AROT 180.000 60.000 180.000"}, {"AROT 400 -100 30", "  AROT -140.000 -80.000 -150.000"},
        {"AROT 0 0 -190", "  AROT 0.000 -0.000 170.000"},  {"AROT -180 0 0", "  AROT -180.000 -0.000 0.000"},
        {"AROT 0 90 0", "  AROT 0.000 90.000 0.000"},      {"AROT 1e-4 -4e-4 0.0004", "  AROT 0.000 -0.000 0.000"},
        {"AROT 0 -90 45", "  AROT 0.000 -90.000 45.000"},  // the simulator: 153.435 nan 146.310
        {"AROT 30 90 10", "  AROT 30.000 90.000 10.000"},  // the simulator: 14.036 90.000 0.000
    };
    for (const auto& c : cases) {
        world().reset();
        ASSERT_TRUE(Load("BEGIN_SHIPS\nP:Vantrel\n  " + std::string(c.in) + "\nEND\nEND_SHIPS\n")) << error_;
        const std::vector<std::string> lines = HostLines(sim::ScenarioFileText(world()));
        ASSERT_GT(lines.size(), 3u);
        EXPECT_EQ(lines[3], c.out) << c.in;
    }
}

TEST_F(Scenario, TanksTheBlockDoesNotListAreEmpty) {
    ASSERT_TRUE(Load("BEGIN_SHIPS\nP:Vantrel\n  RPOS 1.5e11 2 3\nEND\nQ:Vantrel\n  PRPLEVEL 0:0.5\nEND\nEND_SHIPS\n"))
        << error_;
    EXPECT_EQ(world().fleet().find("P")->tanks[0]->mass, 0.0);
    EXPECT_EQ(world().fleet().find("Q")->tanks[0]->mass, 0.5 * 2760);
}

// A scenario the simulator saved (Fleet with two more vessels, one turning,
// one with an empty tank, after 300 steps of 0.02 s; CRLF line ends): its
// picture and camera sections read over, it loads and saves line for line as
// the simulator wrote it.
TEST_F(Scenario, AFileTheSimulatorSavedSavesAsItWas) {
    const std::string path = std::string(VANTREL_SOURCE_DIR) + "/tests/sim/data/simulator_save.scn";
    ASSERT_TRUE(sim::LoadScenarioFile(world(), path, error_)) << error_;
    const std::string file = simtest::ReadFile(path);
    std::string expected;
    bool skipping = false, after_skipped = false;
    for (std::string_view line : sim::SplitLines(file)) {
        if (line == "BEGIN_URLDESC" || line == "BEGIN_CAMERA") skipping = true;
        // Each section read over goes with the blank line after it.
        if (!skipping && !(after_skipped && line.empty())) expected += std::string(line) + "\n";
        after_skipped = skipping;
        if (line == "END_URLDESC" || line == "END_CAMERA") skipping = false;
    }
    EXPECT_EQ(sim::ScenarioFileText(world()), simtest::WithoutZeroSigns(expected));
}

}  // namespace
