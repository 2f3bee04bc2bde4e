// vantrel-sim end to end: short scripts on scenarios of the data tree, with
// the output other tools parse.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "support.h"

namespace {

using simtest::RunSim;
using simtest::ScratchDir;

// Runs a script on a scenario file of the test's own.
class Flight : public ::testing::Test {
protected:
    simtest::Run Fly(const std::string& script, const std::string& scenario = simtest::NewVesselScenario(),
                     const std::string& extra = "") {
        const std::string scn = dir_.write("flight.scn", scenario);
        const std::string scr = dir_.write("flight.txt", script);
        return RunSim("\"" + scn + "\" --script \"" + scr + "\" " + extra);
    }
    ScratchDir dir_;
};

TEST_F(Flight, ANewVesselShowsItsDefaultsOnTheHudAndInItsBlock) {
    const simtest::Run r = Fly("hud 1024 768\nstate\ngroups\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string expected_start =
        "hud 1024 768\n"
        "text 10 327 0x66FF66 \"4 engines\"\n"
        "text 10 199 0x66FF66 \"Shift+NumPad = Reaction Wheel Att.Control\"\n"
        "Probe:Vantrel\n"
        "  Magnet 0 0.0000\n"
        "  PANEL1 1 0.0000\n"
        "  SOLP 4 0.2500 0 0.2500\n"
        "  PANELEXT 1 0.0000\n"
        "  PANELEND 1 0.0000\n"
        "  VHF 1 0.0000\n"
        "  HF 1 0.0000\n"
        "  eng_conf 0 \n"
        "  STATUS Orbiting Sun\n"
        "  RPOS 149600000000.000 0.000 0.000\n"
        "  RVEL 0.0000 0.0000 29784.4800\n"
        "  AROT 0.000 -0.000 0.000\n"
        "  PRPLEVEL 0:1.000000\n"
        "  NAVFREQ 0 0\n"
        "  XPDR 0\n"
        "END\n";
    EXPECT_EQ(r.out.substr(0, expected_start.size()), expected_start);
    // The block's lines rebuilt the main group: four engines, after the twelve attitude groups.
    EXPECT_NE(r.out.find("group pitchup 4: 5 10 14 19\n"), std::string::npos) << r.out;
    const std::string last = "group main 4: 0 1 2 3\n";
    ASSERT_GE(r.out.size(), last.size());
    EXPECT_EQ(r.out.substr(r.out.size() - last.size()), last);
}

TEST_F(Flight, KeysMoveTheMechanismsStepByStep) {
    const simtest::Run r = Fly("press g\nstep 1\nanim\npress numpad1\npress shift+numpad1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "key g consumed\n"
              "anim 0 0.050000000000000003\n"  // the Magnet, one second of 0.05/s
              "anim 1 0\n"
              "anim 2 0\n"
              "anim 3 0\n"
              "anim 4 0.25\n"
              "anim 5 0\n"
              "anim 6 0\n"
              "key numpad1 passed\n"
              "key shift+numpad1 consumed\n");
}

// Keys the vessel passes on and the simulator would act on itself: a warning
// each, naming what it would have done; the flight goes on as before.
TEST_F(Flight, KeysTheSimulatorWouldActOnAreWarnedOf) {
    const simtest::Run r = Fly("press numpad5\npress t\npress shift+t\npress numpad1\nsummary\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("flight.txt:1: key numpad5 passed to the host: the simulator would turn on kill-rotation"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("flight.txt:2: key t passed to the host: the simulator would raise the time acceleration"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("flight.txt:3:"), std::string::npos) << r.err;  // the vessel took it
    EXPECT_EQ(r.err.find("flight.txt:4:"), std::string::npos) << r.err;  // nothing the host does
}

// A pose without a group is every group's, in order.
TEST_F(Flight, APoseOfNoGroupPrintsEveryGroup) {
    const simtest::Run r = Fly("pose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    int next = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("pose ", 0) == 0) {
            EXPECT_EQ(line, "pose " + std::to_string(next++));
        }
    }
    EXPECT_EQ(next, 228);
}

TEST_F(Flight, ReactionWheelsAndMainEnginesShowInRatesAndSummary) {
    const simtest::Run r =
        Fly("hold shift+numpad2\nstep 0.5 2\nrelease all\nangvel\nstep 1\nangvel\n"
            "thrust main 1\nstep 1\nsummary\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // Two steps of 2 deg/s^2 x 0.5 s; the host then keeps the rate.
    EXPECT_EQ(r.out.substr(0, r.out.find("summary")),
              "angvel 0.034906585039886591 0 0\n"
              "angvel 0.034906585039886591 0 0\n");
    EXPECT_NE(r.out.find("summary Probe t 3 mass 6000.89410348977"), std::string::npos) << r.out;
}

// One long frame ends where many short ones do, to what the schemes leave
// (the simulator's own: its higher orders for long frames, Encke's method
// 3,000 km above the Earth), in the air 400 km up, about the sun and climbing
// from the Earth: the saved places (to the millimetre) and the speeds
// (printed to 17 digits) agree to these.
TEST_F(Flight, OneLongFrameEndsWhereManyShortOnesDo) {
    const struct {
        const char* scenario;
        const char* one;
        const char* many;
        double place, speed;  // [m, m/s]
    } cases[] = {
        {"EarthOrbit", "step 20\n", "step 0.4 50\n", 0.002, 1e-5},
        {"SolarOrbit", "step 100\n", "step 1 100\n", 0.001, 1e-9},
        {"Departure", "step 100\n", "step 1 100\n", 0.2, 1e-4},  // Encke against RK4: 0.12 m
    };
    // The speed of the summary line and the saved RPOS of the block.
    struct End {
        double speed = -1;
        double rpos[3] = {0, 0, 0};
    };
    const auto end_of = [](const simtest::Run& r) {
        End e;
        const std::size_t at = r.out.find(" speed ");
        if (at != std::string::npos) e.speed = std::stod(r.out.substr(at + 7));
        const std::size_t p = r.out.find("  RPOS ");
        if (p != std::string::npos)
            std::sscanf(r.out.c_str() + p + 7, "%lf %lf %lf", &e.rpos[0], &e.rpos[1], &e.rpos[2]);
        return e;
    };
    for (const auto& c : cases) {
        const std::string scn = std::string(VANTREL_ROOT_DIR) + "/Scenarios/Vantrel/" + c.scenario + ".scn";
        const End one = end_of(RunSim("\"" + scn + "\" --script -", std::string(c.one) + "summary\nstate\n"));
        const End many = end_of(RunSim("\"" + scn + "\" --script -", std::string(c.many) + "summary\nstate\n"));
        ASSERT_GT(one.speed, 0) << c.scenario;
        EXPECT_NEAR(one.speed, many.speed, c.speed) << c.scenario;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(one.rpos[k], many.rpos[k], c.place) << c.scenario << " RPOS " << k;
    }
}

TEST_F(Flight, AScriptErrorNamesFileAndLineAndNothingIsSaved) {
    const std::string saved = dir_.file("saved.scn");
    const simtest::Run r =
        Fly("save \"" + saved + "\"\nstep 1\nwarp 9\n", simtest::NewVesselScenario(), "--save \"" + saved + "\"");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("flight.txt:3: unknown command \"warp\""), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(saved));
    // A focus on a vessel the scenario lacks is found before anything runs too.
    const simtest::Run focus = Fly("save \"" + saved + "\"\nfocus Nobody\n");
    EXPECT_EQ(focus.status, 2);
    EXPECT_NE(focus.err.find("flight.txt:2: no vessel named \"Nobody\""), std::string::npos) << focus.err;
    EXPECT_FALSE(std::filesystem::exists(saved));
    // So is a pose of a group the mesh lacks: the groups are 0 to 227.
    const simtest::Run pose = Fly("pose 227\npose 228\n");
    EXPECT_EQ(pose.status, 2);
    EXPECT_NE(pose.err.find("flight.txt:2: mesh group 228 out of range: the mesh has 228 groups"), std::string::npos)
        << pose.err;
    // So is a body the solar system lacks.
    const simtest::Run b = Fly("save \"" + saved + "\"\nbody Vulcan\n");
    EXPECT_EQ(b.status, 2);
    EXPECT_NE(b.err.find("flight.txt:2: no body named \"Vulcan\""), std::string::npos) << b.err;
    EXPECT_FALSE(std::filesystem::exists(saved));
}

// A step that leaves a state not finite stops the flight there: exit 1, a
// message naming the vessel (or the date) and the time, and nothing saved,
// not even over the scenario the flight came from.
TEST_F(Flight, AStateThatIsNotFiniteStopsTheFlightAndNothingIsSaved) {
    const struct {
        const char* ship_lines;
        const char* script;
        const char* says;
    } cases[] = {
        {"  RPOS 1.496e11 0 0\n  VROT 1e300 1e300 0\n", "step 1\n",
         "flight.txt:1: vessel \"Probe\": attitude not finite at simulated time 1 s"},
        // RK4 sums six velocities: at 1.7e308 m/s the sum overflows, as the simulator's does.
        {"  RVEL 1.7e308 0 0\n", "echo go\nstep 0.5 3\n",
         "flight.txt:2: vessel \"Probe\": position not finite at simulated time 0.5 s"},
        {"  RPOS 1.496e11 0 0\n  RVEL 0 0 29784.48\n", "step 1e308 2\n",
         "flight.txt:1: vessel \"Probe\": position not finite at simulated time 1e+308 s"},
        {nullptr, "step 1e308 2\n", "flight.txt:1: the date is not finite at simulated time inf s"},
    };
    for (const auto& c : cases) {
        const std::string scenario = c.ship_lines == nullptr
            ? std::string("BEGIN_ENVIRONMENT\n  Date MJD 60000.0\nEND_ENVIRONMENT\n")
            : std::string("BEGIN_SHIPS\nProbe:Vantrel\n") + c.ship_lines + "END\nEND_SHIPS\n";
        const simtest::Run r = Fly(c.script, scenario, "--save \"" + dir_.file("flight.scn") + "\"");
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(std::string(c.says) + ": the flight is stopped\n"), std::string::npos) << r.err;
        EXPECT_EQ(simtest::ReadFile(dir_.file("flight.scn")), scenario) << "the scenario is as it was";
        std::size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) files += entry.exists();
        EXPECT_EQ(files, 2u) << "the scenario and the script, nothing else";
    }
}

TEST_F(Flight, BadScenariosAndClassNamesAreReportedWithFileAndLine) {
    std::string bad_line = simtest::NewVesselScenario();
    bad_line.replace(bad_line.find("  RVEL 0 0 29784.48"), 19, "  RVEL 0 zero 1");
    const simtest::Run r = Fly("state\n", bad_line);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("flight.scn:14: RVEL needs three finite numbers"), std::string::npos) << r.err;

    std::string path_class = simtest::NewVesselScenario();
    path_class.replace(path_class.find("Probe:Vantrel"), 13, "Probe:../../Vantrel");
    const simtest::Run p = Fly("state\n", path_class);
    EXPECT_EQ(p.status, 1);
    EXPECT_NE(p.err.find("flight.scn:11: class name \"../../Vantrel\" refused"), std::string::npos) << p.err;
}

TEST_F(Flight, ASavedScenarioFliesOnAndSavesToTheSameText) {
    const std::string first = dir_.file("first.scn"), second = dir_.file("second.scn");
    // Its description is kept byte for byte: blanks, a tab, an empty line.
    const std::string description = "BEGIN_DESC\n  A probe,  indented\n\n\tand a tab, trailing blanks  \nEND_DESC\n\n";
    const simtest::Run r = Fly("press 1\nhold shift+numpad6\nthrust yawleft 0.5\nrun 3 0.1\n",
                               description + simtest::NewVesselScenario(), "--save \"" + first + "\"");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(simtest::ReadFile(first).substr(0, description.size()), description);
    const simtest::Run again = RunSim("\"" + first + "\" --script - --save \"" + second + "\"", "");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(simtest::WithoutZeroSigns(simtest::ReadFile(second)),
              simtest::WithoutZeroSigns(simtest::ReadFile(first)));
    EXPECT_NE(simtest::ReadFile(first).find("  PANELEXT 0 0.0000\n"), std::string::npos);
}

TEST_F(Flight, AMissingMeshIsOneWarningAndTheFlightGoesOn) {
    ScratchDir root;
    const simtest::Run r = Fly("anim\n", "BEGIN_SHIPS\nA:Vantrel\nEND\nB:Vantrel\nEND\nEND_SHIPS\n",
                               "--root \"" + simtest::RootWithoutMeshes(root) + "\"");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("warning"), r.err.rfind("warning")) << r.err;  // one, for two vessels
    EXPECT_NE(r.err.find("Meshes/Vantrel4.msh"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("anim 4 0.5\n"), std::string::npos) << r.out;  // an empty block sets nothing
}

// Q's block holds none of the vessel's own lines (only its tank's level: a
// tank that a block leaves out is empty, as in the simulator).
TEST_F(Flight, AShipWithoutLinesOfItsOwnFliesOnItsFourMainEngines) {
    const simtest::Run r = Fly("groups\nsummary\nthrust main 1\nstep 1\nsummary\n",
                               "BEGIN_FOCUS\n  Ship Q\nEND_FOCUS\nBEGIN_SHIPS\nP:Vantrel\n  RPOS 1.496e11 0 0\nEND\n"
                               "Q:Vantrel\n  PRPLEVEL 0:1\nEND\nEND_SHIPS\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("group main 4: 0 1 2 3\nsummary Q t 0 mass 6001 "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("summary Q t 1 mass 6000.89"), std::string::npos) << "propellant burnt:\n" << r.out;
}

TEST(Program, TheDemoFliesFromTheDataTreeAndBadOptionsAreUsageErrors) {
    const simtest::Run demo = RunSim("");
    ASSERT_EQ(demo.status, 0) << demo.err;
    EXPECT_EQ(demo.err, "");
    for (const char* seen : {"text 10 311 0x66FFFF \"Tracking\"\n", "text 10 311 0x66FFFF \"Locked\"\n",
                             "text 10 327 0x66FF66 \"1 engine\"\n", "Kill Rot.Active\"\n", "  PANELEXT 1 1.0000\n",
                             "  SOLP 0 0.2500 3 0.2500\n", "angvel 0 0 0\n"})
        EXPECT_NE(demo.out.find(seen), std::string::npos) << seen;

    const simtest::Run bad = RunSim("--frobnicate");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("unknown option --frobnicate"), std::string::npos) << bad.err;
    const simtest::Run missing = RunSim("No/Such/Scenario --script -");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("No/Such/Scenario: no such scenario: looked for No/Such/Scenario, "), std::string::npos)
        << missing.err;
    EXPECT_NE(missing.err.find("/Scenarios/No/Such/Scenario and "), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("/Scenarios/No/Such/Scenario.scn\n"), std::string::npos) << missing.err;
    const simtest::Run script = RunSim("--script No/Such/Script.txt");
    EXPECT_NE(script.err.find("No/Such/Script.txt: cannot open file"), std::string::npos) << script.err;

    // --version names the version, platform, build and host; --help lists the
    // script commands, one a line.
    const simtest::Run version = RunSim("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("vantrel-sim 1.0 (", 0), 0u) << version.out;
    EXPECT_NE(version.out.find(" build)\nhost: the reference host"), std::string::npos) << version.out;
    const simtest::Run log = RunSim("--log --script -", "summary\n");
    EXPECT_EQ(log.status, 0);
    EXPECT_EQ(log.out.rfind("Vantrel-1 at 0.0 s: mass 6001.0 kg, speed ", 0), 0u) << log.out;
    const simtest::Run help = RunSim("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"\n  step DT [N] ", "\n  body NAME ", "\n  view AZ EL [DISTANCE] "})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    EXPECT_NE(help.out.find("and warns of each): numpad5, lbracket, "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find(", f3, f6, f8\n"), std::string::npos) << help.out;
}

}  // namespace

#if !defined(_WIN32)
// A flight longer than a second shows its progress on a terminal's standard
// error (here util-linux's `script` gives it one), and erases it at the end;
// on a file, nothing (the other tests read an empty standard error).
TEST(Progress, ALongFlightShowsWhereItIsOnATerminalOnly) {
    if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "no `script` to give a terminal";
    simtest::ScratchDir dir;
    const std::string script = dir.write("long.txt", "run 100000 0.02\nsummary\n");  // some 2.5 s
    const std::string out = dir.file("tty.txt");
    const std::string command = "script -qec '\"" + std::string(VANTREL_SIM_PATH) + "\" --script \"" + script +
        "\"' /dev/null > \"" + out + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string tty = simtest::ReadFile(out);
    EXPECT_NE(tty.find("\rvantrel-sim: "), std::string::npos) << tty;
    EXPECT_NE(tty.find(" of 100000 s simulated, "), std::string::npos) << tty;
    // Erased before the output that follows it, which starts its own line.
    EXPECT_NE(tty.find("   \rsummary Vantrel-1 t "), std::string::npos) << tty;
    const simtest::Run piped = simtest::RunSim("--script \"" + script + "\"");
    EXPECT_EQ(piped.err, "");
}
#endif
