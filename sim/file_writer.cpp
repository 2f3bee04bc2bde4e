/*
 * Replaces a file's content by way of a temporary file. WriteFileAtomically runs its steps in a
 * fixed order: WriteWhole, the fault check, then ReplaceWith. A step that fails ends the save with
 * false and a message in error, and the target is touched only by the last step.
 */
#include "sim/file_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sim/number_text.h"

#if defined(_WIN32)
#  include <io.h>
#  include <windows.h>
#else
#  include <unistd.h>
#endif

namespace sim {
namespace {

BeforeRenameHook before_rename_hook = nullptr;

bool FaultRequested(const std::string& temporary) {
    const char* env = std::getenv("VANTREL_FAULT_BEFORE_RENAME");
    if (env != nullptr && *env != '\0') return true;
    return before_rename_hook != nullptr && before_rename_hook(temporary);
}

// Writes, flushes and syncs the file, so that the rename only ever publishes a
// complete file.
bool WriteWhole(const std::string& path, std::string_view content, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        error = path + ": cannot create file: " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    ok = std::fflush(f) == 0 && ok;
#if defined(_WIN32)
    ok = _commit(_fileno(f)) == 0 && ok;
#else
    ok = fsync(fileno(f)) == 0 && ok;
#endif
    // Taken before fclose, which may overwrite the cause of a failed write or sync.
    const int saved_errno = errno;
    // The call stands left of && so that the file is closed even after an earlier failure.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) error = path + ": cannot write file: " + std::strerror(saved_errno ? saved_errno : errno);
    return ok;
}

bool ReplaceWith(const std::string& temporary, const std::string& path, std::string& error) {
#if defined(_WIN32)
    // Without the replace flag the move fails when the target exists; the POSIX rename below
    // replaces it without being told to.
    if (MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    error = path + ": cannot replace file (error " + FormatInt(static_cast<long long>(GetLastError())) + ")";
    return false;
#else
    if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    error = path + ": cannot replace file: " + std::strerror(errno);
    return false;
#endif
}

}  // namespace

// Kept in the target's directory, since a rename cannot cross file systems. The name is fixed, so
// the next save overwrites a leftover.
std::string TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

void SetBeforeRenameHook(BeforeRenameHook hook) { before_rename_hook = hook; }

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error) {
    const std::string temporary = TemporaryPathFor(path);
    if (!WriteWhole(temporary, content, error)) {
        std::remove(temporary.c_str());
        return false;
    }
    // The temporary file stays in place here, unlike after a failed write or rename, because an
    // interrupted process could not remove it either.
    if (FaultRequested(temporary)) {
        error = path + ": save interrupted before the rename (fault injection); the previous file is unchanged";
        return false;
    }
    if (!ReplaceWith(temporary, path, error)) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace sim
