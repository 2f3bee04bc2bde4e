// Scenario files: reading, errors with file and line, many vessels, and a
// save that loads back to the same state and saves to the same text.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/scenario_file.h"
#include "sim/text_lines.h"
#include "support.h"
#include "support/vessel_fixture.h"

namespace {

class Scenario : public vt::VesselTest {
protected:
    void SetUp() override {
        VesselTest::SetUp();
        saved_root_ = world().root;
        world().root = VANTREL_ROOT_DIR;
    }
    void TearDown() override {
        world().root = saved_root_;
        VesselTest::TearDown();
    }
    bool Load(const std::string& text, const std::string& file = "test.scn") {
        sim::ScenarioText scn;
        error_.clear();
        return sim::ParseScenario(text, file, scn, error_) && world().load_scenario(scn, error_);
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
        {"BEGIN_SHIPS\nP:../Modules/Vantrel\nEND\nEND_SHIPS\n", "s.scn:2:", "refused"},
        {"BEGIN_SHIPS\nP:Com3\nEND\nEND_SHIPS\n", "s.scn:2:", "\"Com3\" refused: a device name of Windows"},
        {"BEGIN_SHIPS\nP Vantrel\nEND\nEND_SHIPS\n", "s.scn:2:", "NAME:CLASS"},
        {"BEGIN_SHIPS\nP:Vantrel\n  STATUS Landed\nEND_SHIPS\n", "s.scn:4:", "no END line"},
        {"BEGIN_SHIPS\nP:Vantrel\nEND of P\nEND_SHIPS\n", "s.scn:3:", "unexpected text after END"},
        {ships + "P:Vantrel\nEND\nEND_SHIPS\n", "s.scn:4:", "second ship named \"P\""},
        {ships + "END_SHIPS\nBEGIN_FOCUS\n  Ship Q\nEND_FOCUS\n", "s.scn:6:", "names no ship"},
        {ships + "END_SHIPS\nBEGIN_SHIPS\nEND_SHIPS\n", "s.scn:5:", "second BEGIN_SHIPS"},
    };
    for (const Case& c : cases) {
        sim::ScenarioText scn;
        std::string error;
        EXPECT_FALSE(sim::ParseScenario(c.text, "s.scn", scn, error)) << c.text;
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.text << " -> " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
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
        {"BEGIN_SHIPS\nQ:Vantrel\nEND\nP:NoSuchClass\nEND\nEND_SHIPS\n", "test.scn:4:", "NoSuchClass.cfg"},
    };
    for (const Case& c : cases) {
        world().reset();
        EXPECT_FALSE(Load(c.text)) << c.text;
        EXPECT_EQ(error_.rfind(c.where, 0), 0u) << c.text << " -> " << error_;
        EXPECT_NE(error_.find(c.says), std::string::npos) << c.text << " -> " << error_;
    }
}

TEST_F(Scenario, AFleetGivesEveryVesselItsOwnObjectAndBlock) {
    ASSERT_TRUE(world().load_scenario_file(std::string(VANTREL_ROOT_DIR) + "/Scenarios/Vantrel/Fleet.scn", error_))
        << error_;
    const auto& vessels = world().vessels();
    ASSERT_EQ(vessels.size(), 4u);
    EXPECT_EQ(world().focus(), world().find("Vantrel-B"));
    const int engine_codes[4] = {0, 0, 2, 3};
    const std::size_t main_engines[4] = {4, 4, 2, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(vessels[i]->iface, vessels[j]->iface);
        EXPECT_EQ(Of(vessels[i].get()).eng_conf, engine_codes[i]) << vessels[i]->name;
        ASSERT_NE(vessels[i]->group_of_type(THGROUP_MAIN), nullptr) << vessels[i]->name;
        EXPECT_EQ(vessels[i]->group_of_type(THGROUP_MAIN)->members.size(), main_engines[i]) << vessels[i]->name;
    }
    EXPECT_EQ(Of(world().find("Vantrel-D")).magnet_status, 1);
    EXPECT_NEAR(world().find("Vantrel-D")->angvel.y, 0.5 * 0.017453292519943295, 1e-18);
    EXPECT_DOUBLE_EQ(world().find("Vantrel-C")->tanks[0]->mass, 0.8 * 2760);
}

TEST_F(Scenario, AttitudeAndRatesReadInDegreesAndSaveAsRead) {
    const std::string text = "BEGIN_SHIPS\nP:Vantrel\n  RPOS 1e11 2e10 -3e9\n  AROT 10 20 30\n  VROT 0.1 0.2 0.3\n"
                             "  PRPLEVEL 0:0.3\nEND\nEND_SHIPS\n";
    ASSERT_TRUE(Load(text)) << error_;
    const std::string saved = world().scenario_text();
    for (const char* line : {"  RPOS 1e+11 2e+10 -3e+09\n", "  AROT 10 20 30\n",
                             "  VROT 0.1 0.2 0.3\n", "  PRPLEVEL 0:0.3\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line << saved;

    // AROT 0 0 90 turns the vessel's x axis onto the global y axis.
    world().reset();
    ASSERT_TRUE(Load("BEGIN_SHIPS\nP:Vantrel\n  AROT 0 0 90\nEND\nEND_SHIPS\n")) << error_;
    const VECTOR3 x_global = world().find("P")->R * VECTOR3{1, 0, 0};
    EXPECT_NEAR(x_global.x, 0, 1e-15);
    EXPECT_NEAR(x_global.y, 1, 1e-15);
}

TEST_F(Scenario, AStateThatIsNotFiniteIsNeverSaved) {
    simtest::ScratchDir dir;
    const std::string path = dir.write("flight.scn", "as it was\n");
    ASSERT_TRUE(Load(simtest::NewVesselScenario())) << error_;
    world().find("Probe")->angvel.y = std::nan("");
    EXPECT_FALSE(world().save_scenario_file(path, error_));
    EXPECT_NE(error_.find("flight.scn: not saved: vessel \"Probe\": angular velocity not finite"), std::string::npos)
        << error_;
    EXPECT_EQ(simtest::ReadFile(path), "as it was\n");
}

TEST_F(Scenario, ASavedFlightLoadsBackToTheSameStateAndText) {
    ASSERT_TRUE(world().load_scenario_file(std::string(VANTREL_ROOT_DIR) + "/Scenarios/Vantrel/Fleet.scn", error_))
        << error_;
    // Fly a while: thrust, a turn, moving mechanisms.
    sim::Vessel* b = world().focus();
    b->group_level[THGROUP_MAIN] = 1;
    b->group_level[THGROUP_ATT_PITCHUP] = 0.3;
    b->group_level[THGROUP_ATT_BANKLEFT] = 0.2;
    world().press_key(OAPI_KEY_G, false);
    for (int i = 0; i < 50; ++i) world().step(0.1);
    const std::string first = world().scenario_text();
    const VECTOR3 pos = b->pos, angvel = b->angvel;
    const sim::Mat3 R = b->R;

    world().reset();
    ASSERT_TRUE(Load(first, "saved.scn")) << error_;
    EXPECT_EQ(world().scenario_text(), first);
    sim::Vessel* again = world().focus();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name, "Vantrel-B");
    EXPECT_EQ(again->pos.x, pos.x);
    EXPECT_EQ(again->pos.z, pos.z);
    EXPECT_NEAR(again->angvel.x, angvel.x, 1e-15);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(again->R.m[i][j], R.m[i][j], 1e-14);
    EXPECT_NEAR(world().mjd, 60020.0 + 5.0 / 86400.0, 1e-9);

    // Each vessel's own lines come first, then the host's.
    const std::string text = world().scenario_text();
    const std::size_t block = text.find("Vantrel-B:Vantrel\n");
    EXPECT_LT(text.find("  Magnet ", block), text.find("  STATUS ", block));
}

}  // namespace
