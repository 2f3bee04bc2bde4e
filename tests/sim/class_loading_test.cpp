// Finding a vessel class's module through its configuration file, and refusing
// names that could make the host open a file elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/formats/class_config.h"
#include "sim/text/device_names.h"
#include "sim/world/module_loader.h"
#include "support.h"
#include "support/vessel_fixture.h"

namespace {

class ClassLoading : public vt::VesselTest {
protected:
    void SetUp() override {
        VesselTest::SetUp();
        saved_root_ = world().root();
        world().set_root(root_.path().string());
    }
    void TearDown() override {
        world().set_root(saved_root_);
        VesselTest::TearDown();
    }
    // Loads a class; on failure the message is left in error_.
    sim::Module* Load(const std::string& class_name) { return world().classes().module_for(class_name, error_); }

    simtest::ScratchDir root_;
    std::string saved_root_;
    std::string error_;
};

TEST_F(ClassLoading, ClassNamesWithAnythingButLettersDigitsUnderscoreAndDashAreRefused) {
    // A configuration file the refused names would reach if they were followed.
    root_.write("Config/Vessels/Vantrel.cfg", "Module = Vantrel\n");
    for (const char* name : {"../Vessels/Vantrel", "Vessels/Vantrel", "..\\Vantrel", "C:Vantrel", "Vantrel.cfg",
                             "Van trel", "", "Vantrel\n", "AUX", "con", "Nul", "PRN", "COM1", "com0", "LPT9"}) {
        EXPECT_EQ(Load(name), nullptr) << name;
        EXPECT_NE(error_.find("refused"), std::string::npos) << name << ": " << error_;
    }
    // A safe name is looked up, and here reported missing; so are names that
    // only begin like a device's.
    for (const char* name : {"Probe_2-b", "COM10", "AUX1", "CONSOLE", "LPT"}) {
        EXPECT_EQ(Load(name), nullptr);
        EXPECT_NE(error_.find(std::string("Config/Vessels/") + name + ".cfg"), std::string::npos) << error_;
    }
}

// The file names Windows takes for a device: the name before the first point,
// trailing blanks dropped, in any letter case.
TEST(DeviceNames, AreTheStemWithoutItsExtensionAndTrailingBlanks) {
    const struct {
        const char* file;
        bool device;
    } kNames[] = {
        {"NUL", true},    {"nul.scn", true}, {"Aux.tar.gz", true}, {"LPT9 .scn", true},
        {"com1  ", true}, {" NUL", false},   {"NULL.scn", false},  {"COM10.txt", false},
        {"x.NUL", false}, {"", false},       {" ", false},         {".scn", false},
    };
    for (const auto& n : kNames) EXPECT_EQ(sim::IsWindowsDeviceFileName(n.file), n.device) << '"' << n.file << '"';
}

TEST_F(ClassLoading, AModuleNameWithAPathIsRefusedWithItsLine) {
    root_.write("Config/Vessels/Evil.cfg", "; looks harmless\nModule = ../../lib/Vantrel\n");
    EXPECT_EQ(Load("Evil"), nullptr);
    EXPECT_NE(error_.find("Evil.cfg:2:"), std::string::npos) << error_;
    EXPECT_NE(error_.find("refused"), std::string::npos) << error_;
}

TEST_F(ClassLoading, MissingPiecesGiveOneClearMessageNamingTheFile) {
    root_.write("Config/Vessels/NoModule.cfg", "ClassName = NoModule\n");
    root_.write("Config/Vessels/Absent.cfg", "Module = Absent\n");
    struct Case {
        const char* class_name;
        const char* names;  // in the message
    } cases[] = {
        {"Missing", "Config/Vessels/Missing.cfg"},
        {"NoModule", "no \"Module = NAME\" line"},
        {"Absent", "Modules/Absent"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Load(c.class_name), nullptr) << c.class_name;
        EXPECT_NE(error_.find(c.names), std::string::npos) << error_;
        EXPECT_NE(error_.find(std::string("\"") + c.class_name + "\""), std::string::npos) << error_;
    }
}

// A module file cut short (a copy broken off, a full disk) is refused
// naming it, before the system's loader maps past its end (which kills the
// process on Linux). Windows' loader refuses a cut image itself (and takes
// one that lacks only what it does not map).
TEST_F(ClassLoading, AModuleFileCutShortIsRefusedNamingIt) {
    const std::string whole = simtest::ReadFile(VANTREL_MODULE_PATH);
    ASSERT_GT(whole.size(), 20000u);
    std::vector<std::size_t> cuts = {1000, 5000, 20000};
#if !defined(_WIN32)
    cuts.push_back(whole.size() - 100);  // the section headers
#endif
    for (const std::size_t keep : cuts) {
        const std::string name = "Cut" + std::to_string(keep);
        root_.write("Config/Vessels/" + name + ".cfg", "Module = " + name + "\n");
        root_.write("Modules/" + sim::ModuleFileName(name), whole.substr(0, keep));
        EXPECT_EQ(Load(name), nullptr) << keep;
        EXPECT_NE(error_.find("/Modules/" + sim::ModuleFileName(name) + ": cannot load module"), std::string::npos)
            << error_;
#if !defined(_WIN32)
        EXPECT_NE(error_.find("cut short: " + std::to_string(keep) + " bytes"), std::string::npos) << error_;
#endif
    }
}

TEST_F(ClassLoading, TheDataTreeNamesTheBuiltModuleOpenedOncePerProcess) {
    world().set_root(VANTREL_ROOT_DIR);
    sim::Module* m = Load("Vantrel");
    ASSERT_NE(m, nullptr) << error_;
    EXPECT_EQ(Load("Vantrel"), m);
    ASSERT_NE(world().classes().config("Vantrel"), nullptr);
    EXPECT_EQ(world().classes().config("Vantrel")->module, "Vantrel");
    EXPECT_NE(m->path().find(sim::ModuleFileName("Vantrel")), std::string::npos);
    ASSERT_NE(m->GetModuleVersion, nullptr);
    EXPECT_EQ(m->GetModuleVersion(), 20160828);
}

}  // namespace
