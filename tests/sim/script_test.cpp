// Flight scripts: reading every command form, errors with file and line, and running them.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "host/keys.h"
#include "sim/script/key_names.h"
#include "sim/script/script.h"
#include "sim/script/script_runner.h"
#include "sim/world/world.h"

namespace {

using sim::ScriptOp;

TEST(ScriptReader, ReadsEveryCommandWithItsArguments) {
    const std::string text =
        "# a comment line\n"
        "step 0.5 3   # trailing comment\n"
        "run 1 0.3\n"
        "run 2\n"
        "press Shift+NumPad5\n"
        "hold shift+numpad2 g\n"
        "release g\n"
        "release all\n"
        "thrust pitchup 0.25\n"
        "hud 1920 1080\n"
        "anim\nangvel\ngroups\npose 227\nstate\nsummary\n"
        "save out.scn\n"
        "focus Probe#2 # the name is the whole word\n"
        "echo   == Stage one ==  \n"
        "run 0.3 0.1\n"
        "pose\n";
    sim::Script s;
    std::string error;
    ASSERT_TRUE(sim::ParseScript(text, "f.txt", s, error)) << error;
    ASSERT_EQ(s.commands.size(), 20u);
    const auto& c = s.commands;
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[0].dt, 0.5);
    EXPECT_EQ(c[0].steps, 3);
    EXPECT_EQ(c[1].steps, 3);  // round(1 / 0.3)
    EXPECT_EQ(c[2].dt, 0.02);
    EXPECT_EQ(c[2].steps, 100);
    ASSERT_EQ(c[3].keys.size(), 1u);
    EXPECT_TRUE(c[3].keys[0].shift);
    EXPECT_EQ(c[3].keys[0].key, OAPI_KEY_NUMPAD5);
    EXPECT_EQ(c[3].keys[0].name, "shift+numpad5");
    ASSERT_EQ(c[4].keys.size(), 2u);
    EXPECT_EQ(c[4].keys[1].key, OAPI_KEY_G);
    EXPECT_EQ(c[5].op, ScriptOp::Release);
    EXPECT_EQ(c[6].op, ScriptOp::ReleaseAll);
    EXPECT_EQ(c[7].group, THGROUP_ATT_PITCHUP);
    EXPECT_EQ(c[7].level, 0.25);
    EXPECT_EQ(c[8].width, 1920);
    EXPECT_EQ(c[8].height, 1080);
    EXPECT_EQ(c[12].mesh_group, 227u);
    EXPECT_EQ(c[15].text, "out.scn");
    EXPECT_EQ(c[16].op, ScriptOp::Focus);
    EXPECT_EQ(c[16].text, "Probe#2");
    EXPECT_EQ(c[17].text, "== Stage one ==");
    EXPECT_EQ(c[18].steps, 3);  // round(0.3 / 0.1), which is 2.9999999999999996
    EXPECT_EQ(c[19].mesh_group, sim::kEveryGroup);
}

// A file name in double quotes holds blanks and '#' as they are; a comment
// may follow it.
TEST(ScriptReader, QuotedFileNamesHoldBlanksAndHashes) {
    sim::Script s;
    std::string error;
    ASSERT_TRUE(
        sim::ParseScript("save \"my flights/day one.scn\"  # the first\n"
                         "picture \"shot #1.png\" 640 480\n"
                         "picture \"a b.png\"\n"
                         "save plain.scn # comment\n",
                         "f.txt", s, error))
        << error;
    ASSERT_EQ(s.commands.size(), 4u);
    EXPECT_EQ(s.commands[0].text, "my flights/day one.scn");
    EXPECT_EQ(s.commands[1].text, "shot #1.png");
    EXPECT_EQ(s.commands[1].width, 640);
    EXPECT_EQ(s.commands[2].text, "a b.png");
    EXPECT_EQ(s.commands[3].text, "plain.scn");
    const struct {
        const char* text;
        const char* says;
    } bad[] = {
        {"save \"open.scn\n", "f.txt:1: a quoted file name has no closing quote"},
        {"save \"\"\n", "f.txt:1: save: empty name"},
        {"save a b.scn\n", "usage: save FILE"},
        {"picture \"a b.png\" 640\n", "usage: picture FILE.png [W H]"},
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(sim::ParseScript(b.text, "f.txt", s, error)) << b.text;
        EXPECT_NE(error.find(b.says), std::string::npos) << b.text << ": " << error;
    }
}

// The ends of each range are taken: a run of no time, a level of 0 and of
// 1, a view from straight below and above, the shortest picture name.
TEST(ScriptReader, TakesTheEndsOfEachRange) {
    for (const char* text : {"run 0 0.1\n", "step 0 5\n", "thrust main 0\n", "thrust main 1\n", "view 0 -90\n",
                             "view 360 90 0.001\n", "picture .png\n", "hud 1 1\n"}) {
        sim::Script s;
        std::string error;
        EXPECT_TRUE(sim::ParseScript(text, "f.txt", s, error)) << text << error;
    }
    sim::Script s;
    std::string error;
    ASSERT_TRUE(sim::ParseScript("run 0 0.1\n", "f.txt", s, error)) << error;
    EXPECT_EQ(s.commands[0].steps, 0);
}

// Key names in any letter case, to the ends of the alphabet; a name that only
// differs by a character past them is no key.
TEST(ScriptReader, KeyNamesInAnyLetterCase) {
    const struct {
        const char* name;
        DWORD code;  // 0: no such key
    } kKeys[] = {
        {"a", OAPI_KEY_A},     {"A", OAPI_KEY_A}, {"Z", OAPI_KEY_Z}, {"z", OAPI_KEY_Z}, {"NUMPAD5", OAPI_KEY_NUMPAD5},
        {"F12", OAPI_KEY_F12}, {"[", 0},          {"@", 0},          {"", 0},
    };
    for (const auto& k : kKeys) {
        DWORD code = 0;
        EXPECT_EQ(sim::KeyCode(k.name, code), k.code != 0) << k.name;
        if (k.code != 0) {
            EXPECT_EQ(code, k.code) << k.name;
        }
    }
}

// Scripts flown in an empty world, reset before and after each test.
class ScriptRunner : public ::testing::Test {
protected:
    void SetUp() override { world().reset(); }
    void TearDown() override { world().reset(); }
    static sim::World& world() { return sim::World::get(); }
    // The script read from `text`, checked and flown; false with error_ set
    // where one of them fails.
    bool Fly(const char* text, std::ostream& out, const sim::FlightProgress& progress = nullptr) {
        sim::Script script;
        error_.clear();
        return sim::ParseScript(text, "f.txt", script, error_) && sim::CheckScript(world(), script, error_, nullptr) &&
            sim::RunScript(world(), script, out, error_, nullptr, progress);
    }
    std::string error_;
};

// Output that cannot be written stops the flight at the command that wrote
// it, the last one too, and the run fails naming that line.
TEST_F(ScriptRunner, OutputLostStopsTheFlightAtItsCommand) {
    struct Full : std::streambuf {
        int overflow(int) override { return traits_type::eof(); }
    } full;
    for (const char* text : {"echo lost\n", "echo lost\nstep 1\n"}) {
        std::ostream out(&full);
        EXPECT_FALSE(Fly(text, out)) << text;
        EXPECT_EQ(error_, "f.txt:1: cannot write the output: the flight is stopped") << text;
        EXPECT_EQ(world().clock().simt, 0.0) << "no step after the output was lost";
    }
}

// A long flight reports its progress every thousand steps: the time flown and
// the script's whole, in simulated seconds.
TEST_F(ScriptRunner, ReportsProgressEveryThousandSteps) {
    std::vector<std::pair<double, double>> told;
    std::ostringstream out;
    ASSERT_TRUE(Fly("run 150 0.1\nstep 0.5 2000\n", out, [&](double flown, double total) {
        told.push_back({flown, total});
    })) << error_;
    ASSERT_EQ(told.size(), 3u);  // after steps 1000, 2000 and 3000 of 3500
    EXPECT_NEAR(told[0].first, 100, 1e-9);
    EXPECT_NEAR(told[1].first, 150 + 0.5 * 500, 1e-9);
    EXPECT_NEAR(told[2].first, 150 + 0.5 * 1500, 1e-9);
    EXPECT_EQ(told[0].second, 150 + 0.5 * 2000);
}

// Where a body is needs no vessel; the first body and the last are there,
// checked and flown.
TEST_F(ScriptRunner, PrintsTheBodiesFromTheSunOn) {
    std::ostringstream out;
    ASSERT_TRUE(Fly("body Sun\nbody Nereid\n", out)) << error_;
    std::istringstream lines(out.str());
    for (const char* body : {"Sun", "Nereid"}) {
        std::string word, name;
        double x[6];
        lines >> word >> name >> x[0] >> x[1] >> x[2] >> x[3] >> x[4] >> x[5];
        EXPECT_TRUE(lines && word == "body" && name == body) << out.str();
        EXPECT_GT(x[0] * x[0] + x[1] * x[1] + x[2] * x[2], 0.0) << body << ": the barycentre is not at its centre";
    }
}

// The groups a script prints are named by type, the last one too; a type
// past them (a module's own) is "unknown".
TEST(ScriptOutput, NamesEachGroupTypeAndNoneBeyond) {
    EXPECT_STREQ(sim::GroupTypeName(THGROUP_MAIN), "main");
    EXPECT_STREQ(sim::GroupTypeName(THGROUP_ATT_BACK), "back");
    EXPECT_STREQ(sim::GroupTypeName(THGROUP_TYPE(THGROUP_ATT_BACK + 1)), "unknown");
    EXPECT_STREQ(sim::GroupTypeName(THGROUP_TYPE(-1)), "unknown");
}

TEST(ScriptReader, UnknownCommandsAndBadArgumentsNameFileAndLine) {
    struct Case {
        std::string text;
        int line;
        const char* says;
    } cases[] = {
        {"jump 1\n", 1, "unknown command \"jump\""},
        {"step 1\n\n# note\nstep\n", 4, "usage: step DT [N]"},
        {"step -0.1\n", 1, "negative"},
        {"step 0.1 2.5\n", 1, "step count"},
        {"step fast\n", 1, "not a number"},
        {"step nan\n", 1, "not a number"},
        {"run 10 0\n", 1, "more than 0"},
        {"run 1e300 1e-300\n", 1, "1e9 steps"},
        {"step 0 600000000\nanim\nstep 0 600000000\n", 3, "more than 1e9 steps in the script in all"},
        {"step 0 2147483647\n", 1, "in all"},
        {"run 1e9 1\nstep 0.1\n", 2, "in all"},
        {"press\n", 1, "usage: press"},
        {"press ctrl+g\n", 1, "unknown key \"ctrl+g\""},
        {"hold numpad10\n", 1, "unknown key"},
        {"release\n", 1, "usage: release"},
        {"thrust sideways 1\n", 1, "unknown thruster group \"sideways\""},
        {"thrust main 1.5\n", 1, "from 0 to 1"},
        {"thrust main half\n", 1, "not a number"},
        {"thrust main\n", 1, "usage: thrust GROUP LEVEL"},
        {"hud 1024\n", 1, "usage: hud W H"},
        {"hud -1 768\n", 1, "width"},
        {"pose -3\n", 1, "mesh group"},
        {"anim 1\n", 1, "takes no arguments"},
        {"save\n", 1, "usage: save FILE"},
        {"focus a b\n", 1, "usage: focus NAME"},
        {"focus a#b c # d\n", 1, "usage: focus NAME"},
        {"step 1\rstep 2\r", 1, "the lines end in a carriage return alone"},
        {"press " + std::string(1 << 20, 'q') + "\n", 1, "qqq...\" (cut: 1048576 bytes in all)"},
    };
    for (const Case& c : cases) {
        sim::Script s;
        std::string error;
        EXPECT_FALSE(sim::ParseScript(c.text, "f.txt", s, error)) << c.text;
        const std::string where = "f.txt:" + std::to_string(c.line) + ": ";
        EXPECT_EQ(error.rfind(where, 0), 0u) << c.text << " -> " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
        EXPECT_LT(error.size(), 400u) << error;
    }
}

}  // namespace
