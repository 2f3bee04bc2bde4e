// Saving through a temporary file renamed into place.
#include <gtest/gtest.h>

#include <filesystem>

#include "sim/file_writer.h"
#include "support.h"

namespace {

TEST(FileWriter, ReplacesTheFileWholeAndLeavesNoTemporaryBehind) {
    simtest::ScratchDir dir;
    const std::string path = dir.write("a.scn", "old\n");
    std::string error;
    ASSERT_TRUE(sim::WriteFileAtomically(path, "new text\n", error)) << error;
    EXPECT_EQ(simtest::ReadFile(path), "new text\n");
    EXPECT_FALSE(std::filesystem::exists(sim::TemporaryPathFor(path)));
}

TEST(FileWriter, AnInterruptedSaveLeavesThePreviousFileAsItWas) {
    simtest::ScratchDir dir;
    const std::string path = dir.write("a.scn", "old\n");
    sim::SetBeforeRenameHook([](const std::string&) { return true; });
    std::string error;
    EXPECT_FALSE(sim::WriteFileAtomically(path, "new text\n", error));
    sim::SetBeforeRenameHook(nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(simtest::ReadFile(path), "old\n");
    EXPECT_EQ(simtest::ReadFile(sim::TemporaryPathFor(path)), "new text\n");  // as a crash would leave it
}

TEST(FileWriter, AFolderThatIsNotThereIsReported) {
    simtest::ScratchDir dir;
    std::string error;
    EXPECT_FALSE(sim::WriteFileAtomically(dir.file("no/such/folder/a.scn"), "x", error));
    EXPECT_NE(error.find("no/such/folder"), std::string::npos) << error;
}

}  // namespace
