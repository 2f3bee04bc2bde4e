// Saving through a new temporary file renamed into place: what the target
// may be, what the temporary file may meet, and what a failure leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "sim/formats/file_writer.h"
#include "sim/text/native_path.h"
#include "sim/text/text_lines.h"
#include "support.h"

#if defined(_WIN32)
#include <windows.h>
#include <sddl.h>
#else
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// The names in a folder.
std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    // Takes just the last part of a path and does not descend, so a subfolder counts as one name.
    // A set compares equal whatever order the folder is listed in.
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Every temporary path the saves ask to rename, when `stop` also stops them there.
std::vector<std::string> temporaries;
// Read by Record at the moment of the rename. SetUp puts it back to false, so a test that sets it
// does not stop the saves of the next one.
bool stop_before_rename = false;
// The save calls this with its finished temporary file's path. Returning true makes the save give
// up there: it reports failure and leaves the temporary file in the folder. A plain function
// cannot carry state of its own, hence the two variables above.
bool Record(const std::string& temporary) {
    temporaries.push_back(temporary);
    return stop_before_rename;
}

// Gives a test its own scratch folder and puts Record into the save. The hook is shared by the
// whole process, so TearDown takes it out again before other tests save.
class FileWriter : public ::testing::Test {
protected:
    void SetUp() override {
        temporaries.clear();
        stop_before_rename = false;
        sim::SetBeforeRenameHook(Record);
    }
    void TearDown() override { sim::SetBeforeRenameHook(nullptr); }
    bool Save(const std::string& path, const std::string& text) { return sim::WriteFileAtomically(path, text, error_); }
    simtest::ScratchDir dir_;
    std::string error_;
};

TEST_F(FileWriter, ReplacesTheFileWholeThroughANewTemporaryBesideIt) {
    const std::string path = dir_.write("a.scn", "old\n");
    // What the fixed name of earlier saves would have met: a file, and a link to another.
    const std::string victim = dir_.write("victim.txt", "keep me\n");
    dir_.write("a.scn.tmp", "someone's file\n");
    // Two saves in a row, so that the two temporary names can be compared below.
    ASSERT_TRUE(Save(path, "new text\n")) << error_;
    ASSERT_TRUE(Save(path, "newer text\n")) << error_;
    EXPECT_EQ(simtest::ReadFile(path), "newer text\n");
    EXPECT_EQ(simtest::ReadFile(dir_.file("a.scn.tmp")), "someone's file\n");
    EXPECT_EQ(simtest::ReadFile(victim), "keep me\n");
    // Compares the whole folder, so a leftover temporary file would show as a fourth name.
    EXPECT_EQ(Names(dir_.path()), (std::set<std::string>{"a.scn", "a.scn.tmp", "victim.txt"})) << "none left behind";
    ASSERT_EQ(temporaries.size(), 2u);
    EXPECT_NE(temporaries[0], temporaries[1]) << "a name of its own each time";
    for (const std::string& t : temporaries) {
        // The temporary file has to be in the target's own folder: a rename cannot replace a file
        // across file systems.
        EXPECT_EQ(fs::path(t).parent_path(), dir_.path()) << t;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix: the target's full path and a point.
        EXPECT_EQ(t.rfind(path + ".", 0), 0u) << t;
        EXPECT_EQ(t.substr(t.size() - 4), ".tmp") << t;
    }
}

TEST_F(FileWriter, AnInterruptedSaveLeavesThePreviousFileAsItWas) {
    const std::string path = dir_.write("a.scn", "old\n");
    stop_before_rename = true;
    EXPECT_FALSE(Save(path, "new text\n"));
    EXPECT_NE(error_.find(path), std::string::npos) << error_;
    EXPECT_EQ(simtest::ReadFile(path), "old\n");
    // Fatal on failure, because the lines below index the first entry.
    ASSERT_EQ(temporaries.size(), 1u);
    EXPECT_NE(error_.find(temporaries[0]), std::string::npos) << "the message names it: " << error_;
    EXPECT_EQ(simtest::ReadFile(temporaries[0]), "new text\n");  // as a crash would leave it
}

// One table of the targets a save may meet: what it does with each.
TEST_F(FileWriter, EachKindOfTargetIsReplacedFollowedOrRefused) {
    // The target is made by a function, not in advance, so that it appears just before its own
    // save in the loop below.
    struct Case {
        const char* what;
        std::function<std::string()> make;  // returns the path to save to
        bool saved;
        const char* says;  // in the error when refused
    };
    // A second folder, so that one link leads out of the folder it is in. It must outlive the
    // table, whose functions refer to it.
    simtest::ScratchDir elsewhere;
    std::vector<Case> cases = {
        {"a new file", [&] { return dir_.file("new.scn"); }, true, ""},
        {"a folder",
         [&] {
             fs::create_directories(dir_.path() / "folder.scn");
             return dir_.file("folder.scn");
         },
         false, "a directory, not a regular file"},
        {"a folder that is not there", [&] { return dir_.file("no/such/folder/a.scn"); }, false, "no/such/folder"},
        {"an empty name", [] { return std::string(); }, false, "empty file name"},
    };
#if !defined(_WIN32)
    // Written here and not in the case's function, because its path is needed again after the
    // loop, to see that the save went through the link.
    const std::string real = elsewhere.write("real.scn", "old\n");
    cases.push_back({"a link to a file in another folder",
                     [&] {
                         fs::create_symlink(real, dir_.path() / "link.scn");
                         return dir_.file("link.scn");
                     },
                     true, ""});
    cases.push_back({"a relative link to a link",
                     [&] {
                         // Saving to rel.scn leads to hop.scn and from there to sub/target.scn. A
                         // relative link counts from the folder that holds it, not from the
                         // current directory, so the save has to resolve it that way.
                         dir_.write("sub/target.scn", "old\n");
                         fs::create_symlink("sub/target.scn", dir_.path() / "hop.scn");
                         fs::create_symlink("hop.scn", dir_.path() / "rel.scn");
                         return dir_.file("rel.scn");
                     },
                     true, ""});
    cases.push_back({"a link to a file not yet there",
                     [&] {
                         // The link exists but its target does not: the save must create made.scn
                         // and keep the link.
                         fs::create_symlink("made.scn", dir_.path() / "dangling.scn");
                         return dir_.file("dangling.scn");
                     },
                     true, ""});
#endif
#if defined(_WIN32)
    // The name is captured by value, because the function runs after this loop variable is gone.
    for (const char* device : {"NUL", "com1.scn", "Aux.txt", "LPT9 .scn"})
        cases.push_back({device, [&, device] { return dir_.file(device); }, false, "cannot save to a device name"});
#else
    // The longest name a folder takes: the temporary file's is shortened.
    cases.push_back({"a name of 255 bytes", [&] { return dir_.file(std::string(251, 'n') + ".scn"); }, true, ""});
    // The platform follows 40 links in a chain, and so does a save; not 41.
    const auto chain = [&](const std::string& name, int links) {
        // Builds the chain from its far end. With "c" and 40, c40 points to c-end, c39 to c40, and
        // so on down to c1, which points to c2. The end file is never made here, so a save that
        // succeeds has to create it.
        for (int i = links; i > 0; --i)
            fs::create_symlink(i == links ? name + "-end" : name + std::to_string(i + 1),
                               dir_.path() / (name + std::to_string(i)));
        return dir_.file(name + "1");
    };
    cases.push_back({"a chain of 40 links", [&] { return chain("c", 40); }, true, ""});
    cases.push_back(
        {"a chain of 41 links", [&] { return chain("d", 41); }, false, "too many levels of symbolic links"});
    cases.push_back({"a link to itself",
                     [&] {
                         fs::create_symlink("loop.scn", dir_.path() / "loop.scn");
                         return dir_.file("loop.scn");
                     },
                     false, "too many levels of symbolic links"});
    cases.push_back({"a FIFO",
                     [&] {
                         // Nothing reads from this FIFO, so a save that opened it for writing in
                         // the ordinary way would block instead of failing.
                         mkfifo(dir_.file("fifo.scn").c_str(), 0644);
                         return dir_.file("fifo.scn");
                     },
                     false, "a FIFO, not a regular file"});
    cases.push_back({"a socket",
                     [&] {
                         const std::string p = dir_.file("sock.scn");
                         sockaddr_un addr{};
                         addr.sun_family = AF_UNIX;
                         // copy() adds no terminating zero. The address was zeroed above and its
                         // last byte is left alone, so the path still ends in one.
                         p.copy(addr.sun_path, sizeof addr.sun_path - 1);
                         const int s = socket(AF_UNIX, SOCK_STREAM, 0);
                         // Binding creates the socket's name in the folder, and closing the
                         // descriptor does not remove it, so the save still meets a socket there.
                         bind(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
                         close(s);
                         return p;
                     },
                     false, "a socket, not a regular file"});
    // Making a device node takes privileges an ordinary user lacks, so the case is added for root
    // alone.
    if (getuid() == 0)  // a device node of its own (the same as /dev/null), never the system's
        cases.push_back({"a device",
                         [&] {
                             mknod(dir_.file("null.scn").c_str(), S_IFCHR | 0666, makedev(1, 3));
                             return dir_.file("null.scn");
                         },
                         false, "a device, not a regular file"});
#endif
    for (const Case& c : cases) {
        const std::string path = c.make();
        // symlink_status looks at the link itself and not at what it points to. A new name gives
        // not_found here, and a dangling link gives symlink.
        const fs::file_type before = fs::symlink_status(path).type();
        // Cleared so that the message of an earlier case cannot pass for this one's.
        error_.clear();
        EXPECT_EQ(Save(path, "new text\n"), c.saved) << c.what << ": " << error_;
        if (c.saved) {
            EXPECT_EQ(simtest::ReadFile(path), "new text\n") << c.what;
            // A name that was not there must now be a regular file; otherwise the type stays. For
            // link.scn that is symlink before and after, which shows that the rename hit the file
            // behind it and not the link.
            EXPECT_EQ(fs::symlink_status(path).type(),
                      before == fs::file_type::not_found ? fs::file_type::regular : before)
                << c.what << ": a link stays a link";
        } else {
            EXPECT_NE(error_.find(c.says), std::string::npos) << c.what << ": " << error_;
            // For the missing folder this means not_found both times: a refused save does not
            // create the folders on the way.
            EXPECT_EQ(fs::symlink_status(path).type(), before) << c.what << ": left as it was";
        }
    }
#if !defined(_WIN32)
    EXPECT_EQ(simtest::ReadFile(real), "new text\n") << "the file the link names was replaced";
    EXPECT_EQ(simtest::ReadFile(dir_.file("sub/target.scn")), "new text\n");
    EXPECT_EQ(simtest::ReadFile(dir_.file("made.scn")), "new text\n");
    // The save through link.scn has left no temporary file in the other folder either.
    EXPECT_EQ(Names(elsewhere.path()), std::set<std::string>{"real.scn"});
    EXPECT_EQ(Names(dir_.path() / "sub"), std::set<std::string>{"target.scn"});
#endif
    for (const std::string& name : Names(dir_.path())) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

// The temporary file is born with no more permission than the file it
// replaces (then the umask takes some away), not given them after its text.
TEST(TemporaryFile, IsNeverReadableByMoreThanTheFileItReplaces) {
    // What is created keeps the read and write bits of the replaced mode and drops the rest: 0755
    // gives 0644, and 04750 loses set-user-ID and execute and gives 0640. With nothing to replace
    // it is 0666, and a mode of 0 stays 0.
    const struct {
        bool replaces;
        unsigned replaced, created;
    } cases[] = {{false, 0, 0666},   {true, 0600, 0600},  {true, 0644, 0644}, {true, 0400, 0400},
                 {true, 0755, 0644}, {true, 04750, 0640}, {true, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(sim::TemporaryFileMode(c.replaces ? &c.replaced : nullptr), c.created) << std::oct << c.replaced;
}

#if defined(_WIN32)
// Who may read a file, in the security descriptor's own text ("D:P(A;;FA;;;OW)").
std::string AccessList(const std::string& path) {
    DWORD needed = 0;
    // Called with no buffer, this fails but stores the size it needs. A size still 0 means the
    // descriptor could not be read at all, and the function returns an empty text.
    GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    std::vector<char> sd(needed);
    if (needed == 0 || !GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, sd.data(), needed, &needed))
        return "";
    char* text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorA(sd.data(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                              &text, nullptr))
        return "";
    // The text was allocated by the conversion, so it is copied before LocalFree releases it.
    std::string out = text;
    LocalFree(text);
    return out;
}

// A private file (its owner alone may use it) gets a temporary file that is
// private from its creation: stopped before the rename, it already is.
TEST_F(FileWriter, APrivateFilesTemporaryFileIsPrivateFromItsCreation) {
    const std::string path = dir_.write("private.scn", "old\n");
    PSECURITY_DESCRIPTOR owner_only = nullptr;
    ASSERT_TRUE(
        ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;FA;;;OW)", SDDL_REVISION_1, &owner_only, nullptr));
    // The result is kept, not asserted at once, so that the descriptor is freed on either outcome.
    const bool set = SetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, owner_only);
    LocalFree(owner_only);
    // Read back instead of using the literal above, since the system may write the same list
    // differently. If the owner's entry is not in it, the test is skipped.
    const std::string wanted = AccessList(path);
    if (!set || wanted.find("OW") == std::string::npos) GTEST_SKIP() << "this system keeps no access list of its own";
    stop_before_rename = true;
    EXPECT_FALSE(Save(path, "new text\n"));
    ASSERT_EQ(temporaries.size(), 1u);
    EXPECT_EQ(AccessList(temporaries[0]), wanted);
    // A save stopped by the hook leaves its temporary file, so the test removes it.
    fs::remove(temporaries[0]);
}
#endif

// A save that cannot be made names its cause as the system's C library
// does, on Windows too (where every cause once read "Permission denied").
TEST_F(FileWriter, AFailedSaveNamesItsCause) {
    EXPECT_FALSE(Save(dir_.file("missing/a.scn"), "text\n"));
    EXPECT_NE(error_.find("missing/a.scn: cannot create a temporary file beside it: No such file or directory"),
              std::string::npos)
        << error_;
}

// A path longer than Windows' classic 260 characters is read and saved
// where it lies (Windows' extended form of the path), a file there replaced.
TEST_F(FileWriter, APathPastTheClassicLimitIsSavedWhereItLies) {
    std::string folder = "deep";
    while (dir_.file(folder).size() < 300) folder += "/" + std::string(40, 'd');
    fs::create_directories(sim::NativePath(dir_.file(folder)));
    const std::string path = dir_.file(folder + "/a.scn");
    ASSERT_TRUE(Save(path, "text\n")) << error_;
    ASSERT_TRUE(Save(path, "new text\n")) << error_;
    std::string text;
    ASSERT_TRUE(sim::ReadTextFile(path, text, error_)) << error_;
    EXPECT_EQ(text, "new text\n");
}

TEST_F(FileWriter, AReplacedFileKeepsItsPermissions) {
    const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms own = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const fs::perms mode : {read_only, own}) {
        const std::string path = dir_.write("a.scn", "old\n");
        fs::permissions(path, mode);
        const fs::perms before = fs::status(path).permissions();
        ASSERT_TRUE(Save(path, "new text\n")) << error_;
        EXPECT_EQ(simtest::ReadFile(path), "new text\n");
        EXPECT_EQ(fs::status(path).permissions(), before);
        fs::permissions(path, fs::perms::owner_all);
        fs::remove(path);
    }
}

#if !defined(_WIN32)
// Saved by root (a user's scenario saved over by an administrator's run), a
// file stays its owner's and group's; a process that may not give it away
// keeps what it may.
TEST_F(FileWriter, AReplacedFileKeepsItsOwnerAndGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    const std::string path = dir_.write("a.scn", "old\n");
    ASSERT_EQ(chown(path.c_str(), 12345, 23456), 0);
    ASSERT_TRUE(Save(path, "new text\n")) << error_;
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_gid, 23456u);
    EXPECT_EQ(simtest::ReadFile(path), "new text\n");
}

// A write that fails half way (the file-size limit stands in for a full disk)
// removes the temporary file and leaves the previous file whole.
TEST_F(FileWriter, AFailedWriteRemovesTheTemporaryFile) {
    const std::string path = dir_.write("a.scn", "old\n");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 16;  // [bytes]
    signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = Save(path, std::string(4096, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(saved_ok);
    EXPECT_NE(error_.find("cannot write file"), std::string::npos) << error_;
    EXPECT_EQ(simtest::ReadFile(path), "old\n");
    EXPECT_EQ(Names(dir_.path()), std::set<std::string>{"a.scn"});
}
#endif

}  // namespace
