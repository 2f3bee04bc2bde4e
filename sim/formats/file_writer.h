// Saving a file so that a failed or interrupted save never leaves half a file
// nor touches anything but the file named: the text goes to a new temporary
// file beside the target, which is then renamed into place.
#pragma once

#include <string>
#include <string_view>

#include "host/api_export.h"

namespace sim {

// Writes `content` (bytes as they stand) to `path`. A symbolic link is
// followed and the file it names is replaced; a target that is not a regular
// file (a directory, device, FIFO or socket) is refused with nothing written;
// a replaced file keeps its permission bits. The text first goes to a
// temporary file of a name of its own in the target's folder
// (TARGET.XXXXXXXX.tmp), created exclusively, so that no file or link of
// that name is ever opened, and removed again whenever the save fails. False
// with error naming the file when anything fails; the previous file at
// `path`, if any, is then left as it was.
//
// Fault injection, for tests only (nothing in the programs sets the hook):
// when the hook below returns true, the save stops
// after the temporary file has been written and before the rename, as an
// interrupted save would: the failure is reported and, as after a crash, the
// temporary file is left where it is (the message names it).
OAPIFUNC bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

// The permission bits a save's temporary file is created with (before the
// umask): those of the file it replaces, less the execute bits, or 0666 for a
// new file; so that it is never, at any moment, readable by more than the
// file it replaces.
OAPIFUNC unsigned TemporaryFileMode(const unsigned* replaced_mode);

// Test hook called with the temporary path just before the rename; true stops
// the save there. Null (the default) never stops.
using BeforeRenameHook = bool (*)(const std::string& temporary_path);
OAPIFUNC void SetBeforeRenameHook(BeforeRenameHook hook);

}  // namespace sim
