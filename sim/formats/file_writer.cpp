#include "sim/formats/file_writer.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "sim/text/device_names.h"
#include "sim/text/native_path.h"
#include "sim/text/number_text.h"

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace sim {
namespace {

namespace fs = std::filesystem;

BeforeRenameHook before_rename_hook = nullptr;

bool FaultRequested(const std::string& temporary) {
    return before_rename_hook != nullptr && before_rename_hook(temporary);
}

// Links are followed to the file they name, which need not exist yet, as
// many in a chain as the platform's own path lookup follows.
#if defined(_WIN32)
constexpr int kMaxLinks = 63;  // reparse points in one path
#else
constexpr int kMaxLinks = 40;  // Linux's MAXSYMLINKS
#endif

bool FollowLinks(const std::string& path, fs::path& target, std::string& error) {
    fs::path p = NativePath(path);
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) {
            target = p;
            return true;
        }
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) {
            error = path + ": cannot read the link: " + ec.message();
            return false;
        }
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    error = path + ": too many levels of symbolic links";
    return false;
}

// What a target that cannot be replaced by a regular file is, or null.
const char* NotARegularFile(fs::file_type type) {
    switch (type) {
        case fs::file_type::regular:
        case fs::file_type::not_found:
        case fs::file_type::none: return nullptr;  // none: unknown yet; creating the file will tell
        case fs::file_type::directory: return "a directory";
        case fs::file_type::character:
        case fs::file_type::block: return "a device";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::socket: return "a socket";
        default: return "not a regular file";
    }
}

// Eight hexadecimal digits that no other save is likely to pick.
std::string UniqueTag() {
    static std::atomic<unsigned> serial{0};
    unsigned long long bits =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        bits ^= std::random_device{}();
    } catch (const std::exception&) {
        // No entropy source: the clock and the serial still differ per try.
    }
    bits = bits * 0x9E3779B97F4A7C15ull + serial++;
    static const char kHex[] = "0123456789abcdef";
    std::string tag(8, '0');
    for (char& c : tag) {
        c = kHex[bits & 15];
        bits >>= 4;
    }
    return tag;
}

#if defined(_WIN32)
// The C library's error for a Windows one, so that a message names the cause
// as it does on other systems (a missing folder is no "Permission denied").
int ErrnoOf(DWORD code) {
    switch (code) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return EEXIST;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_NOT_READY: return ENOENT;
        case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
        case ERROR_DIRECTORY: return ENOTDIR;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_WRITE_PROTECT: return EROFS;
        default: return EACCES;
    }
}

// Windows keeps who may read a file in its security descriptor: the new file
// is created with the one of the file it replaces (its owner and access
// list), so that it is never readable by more, and read-only if that is
// (its handle may still write it). errno is EEXIST when the name is taken.
int OpenNew(const fs::path& path, unsigned mode, const fs::path* replaced) {
    std::vector<char> descriptor;
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    const SECURITY_INFORMATION wanted =
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    DWORD needed = 0;
    if (replaced != nullptr && !GetFileSecurityW(replaced->c_str(), wanted, nullptr, 0, &needed) &&
        GetLastError() == ERROR_INSUFFICIENT_BUFFER && needed > 0) {
        descriptor.resize(needed);
        if (GetFileSecurityW(replaced->c_str(), wanted, descriptor.data(), needed, &needed))
            attributes.lpSecurityDescriptor = descriptor.data();
    }
    const DWORD flags = (mode & 0200u) == 0 ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, &attributes, CREATE_NEW, flags, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        errno = ErrnoOf(GetLastError());
        return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) CloseHandle(h);
    return fd;
}
long WriteSome(int fd, const char* data, std::size_t size) {
    return _write(fd, data, static_cast<unsigned>(size > 0x40000000u ? 0x40000000u : size));
}
int SyncFile(int fd) { return _commit(fd); }
int CloseFile(int fd) { return _close(fd); }
#else
int OpenNew(const fs::path& path, unsigned mode, const fs::path* /*replaced*/) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
}
long WriteSome(int fd, const char* data, std::size_t size) { return static_cast<long>(write(fd, data, size)); }
int SyncFile(int fd) { return fsync(fd); }
int CloseFile(int fd) { return close(fd); }
#endif

// The longest name a folder entry may have [bytes].
constexpr std::size_t kMaxNameBytes = 255;

// A new file of a name no file or link has in the folder; -1 with error when
// none can be made. Its name is the target's, shortened where the tag would
// take it past the longest name a folder entry may have.
int CreateTemporary(const fs::path& target, unsigned mode, const fs::path* replaced, fs::path& temporary,
                    std::string& error) {
    constexpr int kTries = 100;
    constexpr std::size_t kTagBytes = 13;  // ".XXXXXXXX.tmp"
    std::string name = Utf8Path(target.filename());
    if (name.size() + kTagBytes > kMaxNameBytes) name.resize(kMaxNameBytes - kTagBytes);
    const std::string stem = Utf8Path(target.parent_path() / fs::u8path(name));
    for (int i = 0; i < kTries; ++i) {
        temporary = NativePath(stem + "." + UniqueTag() + ".tmp");
        const int fd = OpenNew(temporary, mode, replaced);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    error = Utf8Path(target) + ": cannot create a temporary file beside it: " + std::strerror(errno);
    return -1;
}

// Who owns the file a save replaces, on systems that say (-1: nobody).
struct Owner {
    long long uid = -1, gid = -1;
};

Owner OwnerOf(const fs::path& target) {
    Owner o;
#if !defined(_WIN32)
    struct stat st {};
    if (stat(target.c_str(), &st) == 0) o = {static_cast<long long>(st.st_uid), static_cast<long long>(st.st_gid)};
#else
    (void)target;
#endif
    return o;
}

#if !defined(_WIN32)
// The new file is given to the old one's owner and group where the process
// may give it (root may; a member of the group may give the group alone);
// before its mode is set, which a change of owner may clear bits of.
void KeepOwner(int fd, const Owner& owner) {
    if (owner.uid < 0) return;
    const auto uid = static_cast<uid_t>(owner.uid);
    const auto gid = static_cast<gid_t>(owner.gid);
    if (fchown(fd, uid, gid) != 0) (void)!fchown(fd, static_cast<uid_t>(-1), gid);
}
#endif

// Writes, syncs and closes the file, so that the rename only ever publishes
// a complete file; the owner and permission bits of the file it replaces,
// when given.
bool WriteWhole(int fd, const fs::path& temporary, std::string_view content, const fs::perms* keep, const Owner& owner,
                std::string& error) {
    const char* p = content.data();
    std::size_t left = content.size();
    bool ok = true;
    while (ok && left > 0) {
        const long n = WriteSome(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) {
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    ok = ok && SyncFile(fd) == 0;
#if !defined(_WIN32)
    if (ok && keep != nullptr) KeepOwner(fd, owner);
    if (ok && keep != nullptr) ok = fchmod(fd, static_cast<mode_t>(*keep)) == 0;
#else
    (void)owner;
#endif
    const int saved_errno = errno;
    ok = CloseFile(fd) == 0 && ok;
#if defined(_WIN32)
    std::error_code ec;
    if (ok && keep != nullptr) fs::permissions(temporary, *keep, ec);  // the read-only attribute
    ok = ok && !ec;
#endif
    if (!ok) error = Utf8Path(temporary) + ": cannot write file: " + std::strerror(saved_errno ? saved_errno : errno);
    return ok;
}

#if !defined(_WIN32)
// Best effort: a file system that cannot sync a folder (EINVAL) keeps the
// rename as it keeps any other.
void SyncFolder(const fs::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}
#endif

bool ReplaceWith(const fs::path& temporary, const fs::path& target, const fs::perms* keep, std::string& error) {
#if defined(_WIN32)
    // Windows will not replace a read-only file: its attribute is lifted for
    // the move and given back if the move fails (the new file carries it).
    std::error_code ec;
    const bool read_only = keep != nullptr && (*keep & fs::perms::owner_write) == fs::perms::none;
    if (read_only) fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, ec);
    if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    const int cause = ErrnoOf(GetLastError());
    if (read_only) fs::permissions(target, *keep, ec);
    error = Utf8Path(target) + ": cannot replace file: " + std::strerror(cause);
    return false;
#else
    (void)keep;
    if (std::rename(temporary.c_str(), target.c_str()) == 0) {
        // The rename lives in the folder: synced too, so that a power loss
        // after the save leaves the new file, not the old one or none.
        SyncFolder(target.has_parent_path() ? target.parent_path() : fs::path("."));
        return true;
    }
    error = Utf8Path(target) + ": cannot replace file: " + std::strerror(errno);
    return false;
#endif
}

}  // namespace

void SetBeforeRenameHook(BeforeRenameHook hook) { before_rename_hook = hook; }

unsigned TemporaryFileMode(const unsigned* replaced_mode) {
    return replaced_mode == nullptr ? 0666u : (*replaced_mode & 0666u);
}

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error) {
    if (path.empty()) {
        error = "empty file name: nothing saved";
        return false;
    }
    fs::path target;
    if (!FollowLinks(path, target, error)) return false;
#if defined(_WIN32)
    if (IsWindowsDeviceFileName(Utf8Path(target.filename()))) {
        error = path + ": cannot save to a device name of Windows (" + kWindowsDeviceNames + ")";
        return false;
    }
#endif
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (const char* kind = NotARegularFile(status.type())) {
        error = path + ": not saved: " + kind + ", not a regular file";
        return false;
    }
    const fs::perms kept = status.permissions() & fs::perms::mask;
    const fs::perms* keep = fs::is_regular_file(status) ? &kept : nullptr;

    const unsigned replaced_mode = static_cast<unsigned>(kept);
    fs::path temporary;
    const int fd = CreateTemporary(target, TemporaryFileMode(keep != nullptr ? &replaced_mode : nullptr),
                                   keep != nullptr ? &target : nullptr, temporary, error);
    if (fd < 0) return false;
    if (!WriteWhole(fd, temporary, content, keep, keep != nullptr ? OwnerOf(target) : Owner{}, error)) {
        fs::remove(temporary, ec);
        return false;
    }
    if (FaultRequested(Utf8Path(temporary))) {
        error = path +
            ": save interrupted before the rename (fault injection); the previous file is unchanged, "
            "the new text is in " +
            Utf8Path(temporary);
        return false;
    }
    if (!ReplaceWith(temporary, target, keep, error)) {
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace sim
