// vantrel-sim given what a hostile or careless user gives it: folders for
// files, empty names, device names, control bytes, files as other tools write
// them, output that cannot be written and inputs too large for memory. Each
// gets one clear answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim/text/native_path.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;
using simtest::RunSim;
using simtest::ScratchDir;

std::string Q(const std::string& path) { return "\"" + path + "\""; }

class OddInputs : public ::testing::Test {
protected:
    void SetUp() override { root_ = simtest::RootWithoutMeshes(root_dir_); }
    // A scenario of one ship of the class.
    std::string ShipOfClass(const std::string& class_name) {
        return dir_.write("ship" + std::to_string(++ships_) + ".scn",
                          "BEGIN_SHIPS\nProbe:" + class_name + "\nEND\nEND_SHIPS\n");
    }
    std::string Root() const { return " --root " + Q(root_); }
    ScratchDir dir_, root_dir_;
    std::string root_;
    int ships_ = 0;
};

// One table of refused inputs: the exit status and the message, which never
// carries a control byte to the terminal.
TEST_F(OddInputs, RefusedInputsGetTheirStatusAndOneClearMessage) {
    const std::string scn = dir_.write("good.scn", simtest::NewVesselScenario());
    const std::string script = dir_.write("good.txt", "state\n");
    const std::string folder = dir_.file("folder");
    fs::create_directories(folder);
    fs::create_directories(root_dir_.path() / "Config/Vessels/Folder.cfg");
    root_dir_.write("Config/Vessels/NulModule.cfg", "Module = NUL\n");
    const std::string flies = " --script " + Q(script) + Root();
    struct Case {
        std::string args;
        int status;
        std::string says;
    };
    std::vector<Case> cases = {
        {Q(folder) + flies, 1, "vantrel-sim: cannot read " + folder + ": is a directory\n"},
        {Q(scn) + " --script " + Q(folder) + Root(), 2, "vantrel-sim: cannot read " + folder + ": is a directory\n"},
        {Q(ShipOfClass("Folder")) + flies, 1,
         ".scn:2: vessel class \"Folder\": cannot read " + root_ + "/Config/Vessels/Folder.cfg: is a directory\n"},
        {Q(scn) + flies + " --save " + Q(folder), 1, "folder: not saved: a directory, not a regular file\n"},
        {"\"\"" + flies, 2, "vantrel-sim: SCENARIO: empty file name\n"},
        {Q(scn) + " --script \"\"" + Root(), 2, "vantrel-sim: --script: empty file name\n"},
        {Q(scn) + flies + " --save \"\"", 2, "vantrel-sim: --save: empty file name\n"},
        {Q(scn) + " --script " + Q(script) + " --root \"\"", 2, "vantrel-sim: --root: empty file name\n"},
        // An option given last, with no value after it.
        {Q(scn) + " --script", 2, "vantrel-sim: --script needs a value\n"},
        {Q(scn) + " --script " + Q(script) + " --root", 2, "vantrel-sim: --root needs a value\n"},
        {Q(scn) + flies + " --save", 2, "vantrel-sim: --save needs a value\n"},
        {Q(scn) + " --script " + Q(script) + " --root " + Q(dir_.file("nowhere")), 2,
         "vantrel-sim: --root " + dir_.file("nowhere") + ": no such folder\n"},
        {Q(ShipOfClass("AUX")) + flies, 1, ".scn:2: class name \"AUX\" refused: a device name of Windows"},
        {Q(ShipOfClass("com7")) + flies, 1, ".scn:2: class name \"com7\" refused: a device name of Windows"},
        {Q(ShipOfClass("NulModule")) + flies, 1,
         "NulModule.cfg:1: module name \"NUL\" refused: a device name of Windows"},
        {Q(ShipOfClass("Van\x1B]0;owned\aTrel")) + flies, 1, "class name \"Van\\x1B]0;owned\\x07Trel\" refused"},
        {Q(dir_.write("mac.scn", "BEGIN_SHIPS\rP:Vantrel\rEND\rEND_SHIPS\r")) + flies, 1,
         "mac.scn:1: the lines end in a carriage return alone"},
        {Q(scn) + " --script " + Q(dir_.write("mac.txt", "state\rstate\r")) + Root(), 2,
         "mac.txt:1: the lines end in a carriage return alone"},
        {Q(scn) + " --script " + Q(dir_.write("pose.txt", "anim\npose 3\n")) + Root(), 2,
         "pose.txt:2: no mesh loaded for vessel \"Probe\": nothing to pose\n"},
    };
#if defined(_WIN32)
    // Windows opens a device for these names in any folder: never read as
    // an empty file (a script that flies nothing, a scenario without ships).
    cases.push_back({Q(scn) + " --script " + Q(dir_.file("nul.txt")) + Root(), 2,
                     "nul.txt: cannot read a device name of Windows (CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9)"});
    cases.push_back({Q(dir_.file("Nul.scn")) + flies, 1, "Nul.scn: cannot read a device name of Windows"});
    cases.push_back({Q(scn) + " --script " + Q(dir_.file("com1 .txt")) + Root(), 2, "cannot read a device name"});
#endif
    for (const Case& c : cases) {
        const simtest::Run r = RunSim(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_EQ(r.err.find_first_of("\x1B\a\r"), std::string::npos) << r.err;
        if (c.status == 2) {
            EXPECT_EQ(r.out, "") << c.args << ": nothing runs";
        }
    }
    EXPECT_EQ(simtest::ReadFile(scn), simtest::NewVesselScenario()) << "nothing saved anywhere";
}

// Names outside any code page, through every open, save and rename: a
// scenario, a script and saves of such names (one over a file that is
// there), a root in such a folder and the names printed as given.
TEST_F(OddInputs, FileNamesInAnyScriptAreOpenedAndSavedAsNamed) {
    const std::string root = dir_.file("Ω-root");
    fs::copy(sim::NativePath(root_), sim::NativePath(root), fs::copy_options::recursive);
    const std::string scn = dir_.write("été.scn", simtest::NewVesselScenario());
    const std::string over = dir_.write("スクリプト-saved.scn", "to be replaced\n");
    const std::string script = dir_.write("スクリプト.txt", "summary\nsave " + over + "\n");
    const std::string saved = dir_.file("été-saved.scn");
    const simtest::Run r = RunSim(Q(scn) + " --script " + Q(script) + " --root " + Q(root) + " --save " + Q(saved));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("summary Probe t 0 "), std::string::npos) << r.out;
    EXPECT_NE(simtest::ReadFile(over).find("Probe:Vantrel"), std::string::npos);
    EXPECT_NE(simtest::ReadFile(saved).find("Probe:Vantrel"), std::string::npos);
    // The files are there under their own names, and nothing else is.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path()))
        names.push_back(sim::Utf8Path(entry.path().filename()));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(
        names,
        (std::vector<std::string>{"été-saved.scn", "été.scn", "Ω-root", "スクリプト-saved.scn", "スクリプト.txt"}));
    // A name that is not there is said as given.
    const simtest::Run missing = RunSim(Q(dir_.file("ない.scn")) + " --script " + Q(script) + " --root " + Q(root));
    EXPECT_NE(missing.err.find("ない.scn"), std::string::npos) << missing.err;
}

// What Windows editors write, and what the host's users may name their ships.
TEST_F(OddInputs, ByteOrderMarksAndShipNamesWithAHashAreFlown) {
    const std::string bom = "\xEF\xBB\xBF";
    root_dir_.write("Config/Vessels/Vantrel.cfg", bom + "Module = Vantrel\r\n");
    root_dir_.write("Meshes/Vantrel4.msh",
                    bom + simtest::ReadFile(std::string(VANTREL_ROOT_DIR) + "/Meshes/Vantrel4.msh"));
    std::string fleet = bom + simtest::NewVesselScenario("Probe#1");
    fleet.replace(fleet.find("END_SHIPS"), 9, "Other:Vantrel\nEND\nEND_SHIPS");
    const std::string scn = dir_.write("fleet.scn", fleet);
    const std::string script =
        dir_.write("fly.txt", bom + "focus Other\nfocus Probe#1 # the whole word\npose 0\nsummary\n");
    const simtest::Run r = RunSim(Q(scn) + " --script " + Q(script) + Root());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "") << "no warning: the mesh loaded";
    EXPECT_EQ(r.out.rfind("pose 0\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("summary Probe#1 t 0 "), std::string::npos) << r.out;
}

// The vessel reads a line whose position is no number as if it were absent:
// the host never sees it (a module that passed one would get its warning,
// default_callbacks_test.cpp).
TEST_F(OddInputs, ANonFiniteAnimationStateInABlockIsReadAsAbsent) {
    const std::string scn = dir_.write("nan.scn", "BEGIN_SHIPS\nProbe-7:Vantrel\n  Magnet 1 nan\nEND\nEND_SHIPS\n");
    const simtest::Run r = RunSim(Q(scn) + " --script -" + Root(), "anim\nstate\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("SetAnimation"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("anim 0 0\n"), std::string::npos) << r.out;
}

#if !defined(_WIN32)
TEST_F(OddInputs, OutputThatCannotBeWrittenIsAFailure) {
    const std::string scn = dir_.write("good.scn", simtest::NewVesselScenario());
    const std::string saved = dir_.file("saved.scn");
    for (const char* script : {"summary\n", "hud 800 600\nhud 800 600\nhud 800 600\nstep 1\nstate\nstate\nstate\n"}) {
        const simtest::Run r = RunSim(Q(scn) + " --script -" + Root() + " --save " + Q(saved), script, "/dev/full");
        EXPECT_EQ(r.status, 1) << script;
        EXPECT_NE(r.err.find("vantrel-sim: cannot write the output to standard output"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(saved)) << "nothing saved after a flight whose output was lost";
    }
    // A script's own save, its output still buffered when it comes: flushed
    // and found lost first, so nothing is written.
    const std::string by_script = dir_.file("by-script.scn");
    const simtest::Run r = RunSim(Q(scn) + " --script -" + Root(), "state\nsave " + by_script + "\n", "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("vantrel-sim: cannot write the output to standard output"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(by_script)) << "nothing saved once the output was lost";
    const simtest::Run help = RunSim("--help", "", "/dev/full");
    EXPECT_EQ(help.status, 1);
    EXPECT_NE(help.err.find("No space left on device"), std::string::npos) << help.err;
}

// What a save asks of the system, seen by strace: the temporary file of a
// private file is created private (not made so after its text is in it),
// and the folder is synced after the rename, so that the rename survives a
// power loss.
TEST_F(OddInputs, ASaveCreatesItsTemporaryFilePrivateAndSyncsTheFolderAfterTheRename) {
    if (std::system("strace -o /dev/null true > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace is not installed, or may not trace here";
    const std::string scn = dir_.write("one.scn", simtest::NewVesselScenario());
    const std::string saved = dir_.write("private.scn", "as it was\n");
    fs::permissions(saved, fs::perms::owner_read | fs::perms::owner_write);
    const std::string trace = dir_.file("trace.txt");
    const simtest::Run r = RunSim(Q(scn) + " --script -" + Root() + " --save " + Q(saved), "", "",
                                  // The leak sanitizer cannot work under a tracer.
                                  "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace -f -o " +
                                      Q(trace) + " -e trace=openat,rename,fsync ");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string calls = simtest::ReadFile(trace);
    const std::size_t created = calls.find("private.scn.");
    ASSERT_NE(created, std::string::npos) << calls;
    const std::string create_line = calls.substr(created, calls.find('\n', created) - created);
    EXPECT_NE(create_line.find("O_CREAT|O_EXCL"), std::string::npos) << create_line;
    EXPECT_NE(create_line.find(", 0600)"), std::string::npos) << create_line;
    const std::size_t renamed = calls.find("rename(", created);
    ASSERT_NE(renamed, std::string::npos) << calls;
    const std::size_t folder = calls.find("O_DIRECTORY", renamed);
    ASSERT_NE(folder, std::string::npos) << "the folder is opened after the rename:\n" << calls;
    EXPECT_NE(calls.find("fsync(", folder), std::string::npos) << "and synced:\n" << calls;
    EXPECT_EQ(fs::status(saved).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Under a file-size limit a save fails as on a full disk: a message naming
// the file, the temporary file removed, the target untouched.
TEST_F(OddInputs, AFileSizeLimitFailsASaveAsAFullDiskDoes) {
    const std::string scn = std::string(VANTREL_ROOT_DIR) + "/Scenarios/Vantrel/Fleet.scn";  // a 3 KB save
    const std::string saved = dir_.write("limited.scn", "as it was\n");
    for (const std::string& how : {std::string(" --save ") + Q(saved), std::string()}) {
        const std::string script = how.empty() ? "save " + saved + "\n" : "";
        const simtest::Run r = RunSim(Q(scn) + " --script -" + Root() + how, script, "", "ulimit -f 2; ");
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find("limited.scn."), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
        EXPECT_EQ(simtest::ReadFile(saved), "as it was\n");
        std::size_t files = 0;
        for (const auto& entry : fs::directory_iterator(dir_.path())) files += entry.exists();
        EXPECT_EQ(files, 1u) << "no temporary file left";
    }
}

// The sanitizers' allocator ends the program on exhaustion instead of throwing.
#if defined(__SANITIZE_ADDRESS__)
#define VT_SANITIZED_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VT_SANITIZED_ALLOCATOR 1
#endif
#endif
#if !defined(VT_SANITIZED_ALLOCATOR)
TEST_F(OddInputs, InputTooLargeForMemoryIsReportedNotAborted) {
    std::string many = "BEGIN_SHIPS\n";
    for (int i = 0; i < 20000; ++i) many += "Probe-" + std::to_string(i) + ":Vantrel\nEND\n";
    many += "END_SHIPS\n";
    const std::string scn = dir_.write("many.scn", many);
    const std::string limit = "ulimit -v 210000; ";  // [KiB] the program maps about 200 MB, 20,000 vessels 330 MB
    const std::string root = " --root " + Q(VANTREL_ROOT_DIR);
    struct Case {
        std::string args;
        std::string file;
    } cases[] = {
        {"/dev/zero --script -", "/dev/zero"},
        {Q(scn) + " --script -", scn},
        {Q(scn) + " --script /dev/zero", "/dev/zero"},
    };
    for (const Case& c : cases) {
        const simtest::Run r = RunSim(c.args + root, "", "", limit);
        EXPECT_EQ(r.status, 1) << c.args << "\n" << r.err;
        EXPECT_EQ(r.err, "vantrel-sim: out of memory reading " + c.file + "\n") << c.args;
    }
    // A mesh too large for memory is a mesh that cannot be read: its warning
    // names it, and the flight goes on without it.
    const std::string zero_mesh = root_ + "/Meshes/Vantrel4.msh";
    fs::create_directories(root_ + "/Meshes");
    fs::create_symlink("/dev/zero", zero_mesh);
    const std::string one = dir_.write("one.scn", simtest::NewVesselScenario());
    const simtest::Run r = RunSim(Q(one) + " --script -" + Root(), "anim\n", "", limit);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("not loaded, the vessel goes on without it: out of memory reading " + zero_mesh),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("anim 4 "), std::string::npos) << r.out;
    // A picture without room to draw: the message, and every line before it kept.
    const std::string png = dir_.file("tight.png");
    const simtest::Run p =
        RunSim(Q(one) + " --script -" + Root(), "summary\npicture " + png + " 64 48\n", "", "ulimit -v 230000; ");
    if (p.err.find("built without pictures") == std::string::npos) {
        EXPECT_EQ(p.status, 1) << p.err;
        EXPECT_NE(p.err.find(":2: out of memory drawing " + png), std::string::npos) << p.err;
        EXPECT_EQ(p.out.rfind("summary Probe ", 0), 0u) << p.out;
        EXPECT_FALSE(fs::exists(png));
    }
}
#endif
#else
// On Windows too: a file too large for memory is the message, not an ended
// program (a 32-bit program could not catch an exception from the host's
// library). Under Wine, Z:/dev/zero is endless; a 64-bit program would read
// on until the machine's memory ran out, a 32-bit one stops at 2 GiB.
TEST_F(OddInputs, InputTooLargeForMemoryIsReportedNotAbortedOnWindows) {
    const std::string zero = "Z:/dev/zero";
    if (sizeof(void*) != 4) GTEST_SKIP() << "a 64-bit program would take the machine's memory";
    if (!std::ifstream(zero, std::ios::binary)) GTEST_SKIP() << zero << " does not open: not under Wine";
    const std::string scn = dir_.write("one.scn", simtest::NewVesselScenario());
    for (const std::string& args : {Q(zero) + " --script -", Q(scn) + " --script " + Q(zero)}) {
        const simtest::Run r = RunSim(args + Root(), "");
        EXPECT_EQ(r.status, 1) << args << "\n" << r.err;
        EXPECT_EQ(r.err, "vantrel-sim: out of memory reading " + zero + "\n") << args;
    }
}
#endif

}  // namespace
