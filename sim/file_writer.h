// Saving a file so that a failed or interrupted save never leaves half a file:
// the text goes to a temporary file beside the target, which is then renamed
// into place.
#pragma once

#include <string>
#include <string_view>

#include "host/api_export.h"

namespace sim {

// The temporary file a save of `path` writes first.
OAPIFUNC std::string TemporaryPathFor(const std::string& path);

// Writes `content` (bytes as they stand) to `path`. False with error naming
// the file when anything fails; the previous file at `path`, if any, is then
// left as it was.
//
// Fault injection: when the environment variable VANTREL_FAULT_BEFORE_RENAME
// is set to a nonempty value, or the hook below returns true, the save stops
// after the temporary file has been written and before the rename, as an
// interrupted save would, and reports the failure.
OAPIFUNC bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

// Test hook called with the temporary path just before the rename; true stops
// the save there. Null (the default) never stops.
using BeforeRenameHook = bool (*)(const std::string& temporary_path);
OAPIFUNC void SetBeforeRenameHook(BeforeRenameHook hook);

}  // namespace sim
