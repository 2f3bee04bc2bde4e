// A save interrupted between writing the new text and renaming it into place
// leaves the previous file whole: it still reads and loads to the state it
// was saved with. Shown through the fault-injection point of the host's file
// writer, in the host itself and in vantrel-sim.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "module/codes.h"
#include "sim/formats/file_writer.h"
#include "sim/files/scenario_load.h"
#include "sim/files/scenario_save.h"
#include "support/vessel_fixture.h"

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary file of the save the hook stopped last.
std::string stopped_at;
bool StopBeforeRename(const std::string& temporary) {
    stopped_at = temporary;
    return true;
}

// The one temporary file a save of `target` left in its folder, or "".
std::string LeftTemporary(const fs::path& target) {
    std::string found;
    for (const auto& e : fs::directory_iterator(target.parent_path())) {
        const std::string name = e.path().filename().string();
        if (name.rfind(target.filename().string() + ".", 0) == 0 && name.size() > 4 &&
            name.substr(name.size() - 4) == ".tmp") {
            if (!found.empty()) return "";
            found = e.path().string();
        }
    }
    return found;
}

// A scratch folder of the test's own, removed afterwards.
class InterruptedSave : public vt::VesselTest {
protected:
    void SetUp() override {
        VesselTest::SetUp();
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        static const unsigned tag = std::random_device{}();
        dir_ = fs::temp_directory_path() / ("vantrel-save-" + std::to_string(tag) + "-" + t->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        world().set_root(VANTREL_ROOT_DIR);
    }
    void TearDown() override {
        sim::SetBeforeRenameHook(nullptr);
        VesselTest::TearDown();
        world().set_root(".");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    static std::string Scenario() { return std::string(VANTREL_ROOT_DIR) + "/Scenarios/Vantrel/ArraysTracking.scn"; }
    fs::path dir_;
};

TEST_F(InterruptedSave, ThePreviousFileStaysWholeAndLoads) {
    std::string error;
    ASSERT_TRUE(sim::LoadScenarioFile(world(), Scenario(), error)) << error;
    const std::string path = File("flight.scn");
    ASSERT_TRUE(sim::SaveScenarioFile(world(), path, error)) << error;
    const std::string first = ReadFile(path);
    EXPECT_EQ(Of(world().fleet().focus().vessel()).track_mode, TRACK_SUN) << "tracking when first saved";

    // Lock the arrays and save again, interrupted before the rename.
    PressKey(OAPI_KEY_2);
    for (int i = 0; i < 100; ++i) world().step(0.1);
    ASSERT_EQ(Of(world().fleet().focus().vessel()).track_mode, TRACK_LOCKED);
    const std::string second = sim::ScenarioFileText(world());
    ASSERT_NE(second, first);
    sim::SetBeforeRenameHook(StopBeforeRename);
    EXPECT_FALSE(sim::SaveScenarioFile(world(), path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(ReadFile(path), first) << "not a byte of the previous file changed";
    EXPECT_EQ(ReadFile(stopped_at), second) << "the new text was written whole";
    fs::remove(stopped_at);

    // The previous file loads to the state it was saved with.
    world().reset();
    world().set_root(VANTREL_ROOT_DIR);
    ASSERT_TRUE(sim::LoadScenarioFile(world(), path, error)) << error;
    EXPECT_EQ(Of(world().fleet().focus().vessel()).track_mode, TRACK_SUN);
    EXPECT_EQ(sim::ScenarioFileText(world()), first);

    // Once nothing stops it, a save replaces the file and leaves no temporary behind.
    sim::SetBeforeRenameHook(nullptr);
    PressKey(OAPI_KEY_2);
    ASSERT_TRUE(sim::SaveScenarioFile(world(), path, error)) << error;
    EXPECT_EQ(ReadFile(path), sim::ScenarioFileText(world()));
    EXPECT_EQ(LeftTemporary(path), "") << "no temporary left behind";
}

// Runs vantrel-sim (or the program given); what it prints goes to out.txt
// and err.txt in the folder.
int RunSim(const std::string& args, const fs::path& dir, const char* program = VANTREL_SIM_PATH) {
    const std::string command = std::string("\"") + program + "\" " + args + " > \"" + (dir / "out.txt").string() +
        "\" 2> \"" + (dir / "err.txt").string() + "\"";
#if defined(_WIN32)
    return std::system(("\"" + command + "\"").c_str());  // cmd /c takes off the outermost quotes
#else
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

TEST_F(InterruptedSave, VantrelSimKeepsThePreviousFileAndSaysSo) {
    const std::string path = File("flight.scn");
    const std::string script = File("lock.txt");
    std::ofstream(script) << "press 2\nrun 10 0.1\n";
    auto args = [&](const std::string& scenario) {
        return "\"" + scenario + "\" --root \"" + VANTREL_ROOT_DIR + "\" --script \"" + script + "\" --save \"" + path +
            "\"";
    };
    ASSERT_EQ(RunSim(args(Scenario()), dir_), 0) << ReadFile(dir_ / "err.txt");
    const std::string first = ReadFile(path);
    ASSERT_NE(first.find("SOLP 0 0.2500 3 0.2500"), std::string::npos) << "locked:\n" << first;

    // The saved flight goes on: the same script turns the arrays back to
    // tracking, and its save over the file is interrupted.
    // (vantrel-sim as the tests build it, with every save stopped before
    // its rename; the program users run has no such fault.)
    EXPECT_EQ(RunSim(args(path), dir_, VANTREL_SIM_INTERRUPTED_PATH), 1);
    const std::string err = ReadFile(dir_ / "err.txt");
    EXPECT_NE(err.find("flight.scn"), std::string::npos) << err;
    EXPECT_EQ(ReadFile(path), first);
    const std::string left = LeftTemporary(path);
    ASSERT_NE(left, "") << "one temporary file, as a crash would leave it";
    EXPECT_NE(err.find(left), std::string::npos) << "the message names it: " << err;
    const std::string interrupted = ReadFile(left);
    EXPECT_NE(interrupted.find("SOLP 0 0.2500 1 "), std::string::npos) << "tracking again:\n" << interrupted;
    EXPECT_EQ(interrupted.substr(interrupted.size() - 10), "END_SHIPS\n") << "written whole";
}

}  // namespace
