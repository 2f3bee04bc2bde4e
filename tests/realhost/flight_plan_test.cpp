#include "tools/realhost_pilot/flight_plan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

// The test pilot's reading of a script, from a file as the pilot reads it.
bool Load(const std::string& text, pilot::FlightPlan& plan, std::string& error, bool drawing = false) {
    // A file of the test's own: the tests of a program may run at once.
    const std::string path =
        testing::TempDir() + "pilot_plan_" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    std::ofstream(path, std::ios::binary) << text;
    const bool ok = pilot::LoadFlightPlan(path, drawing, plan, error);
    std::remove(path.c_str());
    return ok;
}

TEST(FlightPlan, CountsTheFramesOfOneStepLength) {
    pilot::FlightPlan plan;
    std::string error;
    ASSERT_TRUE(Load("press g\nstep 0.1\nrun 2 0.1\nstep 0.1 3\nstep 0.5 0\nanim\n", plan, error)) << error;
    EXPECT_EQ(plan.frame_length, 0.1);
    EXPECT_EQ(plan.frames, 24);  // a step of no frames has no length to agree with
    // The vessel takes every key with Shift: the host never sees these. Keys
    // it passes on whose actions keep the frame length are flown.
    EXPECT_TRUE(Load("press shift+t\npress shift+r\npress shift+f3\n", plan, error)) << error;
    for (const char* key : {"numpad5", "lbracket", "rbracket", "semicolon", "apostrophe", "l", "a", "multiply", "f4"})
        EXPECT_TRUE(Load(std::string("step 0.1\npress ") + key + "\n", plan, error)) << key << ": " << error;
}

TEST(FlightPlan, RefusesWhatTheHostSimulatorCannotFly) {
    const struct {
        const char* script;
        const char* message;
    } kRefused[] = {
        {"anim\nhud 1024 768\n", ":2: not in the host simulator: hud"},
        {"pose 3\n", ":1: not in the host simulator: pose"},
        {"save x.scn\n", ":1: not in the host simulator: save"},
        {"view 30 20\npicture a.png\n", ":1: not in the host simulator: view"},
        {"step 0.1\nrun 1\n", ":2: step length 0.02 s"},
        {"step 0 4\n", ":1: a step of 0 s"},
        {"fly\n", ":1: unknown command"},
        {"step 0.1\npress t\n", ":2: key t: the host simulator would raise the time acceleration"},
        {"press r\n", ":1: key r: the host simulator would lower"},
        {"step 0.1\npress f3\n", ":2: key f3: the host simulator would open its dialog to select a vessel, which "
                                  "brings it down"},
        {"press f8\n", ":1: key f8: the host simulator would switch the cockpit's panel mode"},
    };
    for (const auto& r : kRefused) {
        pilot::FlightPlan plan;
        std::string error;
        EXPECT_FALSE(Load(r.script, plan, error)) << r.script;
        EXPECT_NE(error.find(r.message), std::string::npos) << r.script << " -> " << error;
    }
}

// With a graphics client the host draws, once a frame: what it shows is the
// frame drawn last, so a drawing needs a step after a key, a focus change or
// a view.
TEST(FlightPlan, DrawingRunsFlyTheDrawingCommandsOfADrawnFrame) {
    pilot::FlightPlan plan;
    std::string error;
    EXPECT_TRUE(Load("pose\nview 30 20\nstep 0.1\npicture a.png 1018 743\npress 5\nstep 0.1\nhud 1018 743\n", plan,
                     error, true))
        << error;
    const struct {
        const char* script;
        const char* message;
    } kRefused[] = {
        {"step 0.1\npress 5\nhud 1018 743\n",
         ":3: the graphics client shows the frame drawn last, before line 2's key"},
        {"focus B\npose 3\n", ":2: the graphics client shows the frame drawn last, before line 1's focus change"},
        {"view 0 0\npicture a.png\n", ":2: the graphics client shows the frame drawn last, before line 1's view"},
        {"save x.scn\n", ":1: not in the host simulator: save"},
    };
    for (const auto& r : kRefused) {
        EXPECT_FALSE(Load(r.script, plan, error, true)) << r.script;
        EXPECT_NE(error.find(r.message), std::string::npos) << r.script << " -> " << error;
    }
}

TEST(FlightPlan, NamesAMissingScript) {
    pilot::FlightPlan plan;
    std::string error;
    EXPECT_FALSE(pilot::LoadFlightPlan(testing::TempDir() + "no-such-script.txt", false, plan, error));
    EXPECT_NE(error.find("no-such-script.txt"), std::string::npos) << error;
}

}  // namespace
