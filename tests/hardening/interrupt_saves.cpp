// Linked into a test-only build of vantrel-sim: every save stops after its
// temporary file is written and before the rename, as an interrupted save would.
#include <string>

#include "sim/formats/file_writer.h"

namespace {

const bool installed = [] {
    sim::SetBeforeRenameHook([](const std::string&) { return true; });
    return true;
}();

}  // namespace
