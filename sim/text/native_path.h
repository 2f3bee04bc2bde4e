// File names as the reference host keeps them (UTF-8 text, as Linux gives
// them) and as each platform's file calls take them: on Windows through the
// wide-character calls, so that a name outside the code page ("été.scn",
// "スクリプト.txt") opens the file it names, and in the extended form
// ("\\?\C:\...") past the 260 characters of the classic calls.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sim/text/sim_api.h"

namespace sim {

// The path of a whole UTF-8 file name for the platform's calls (a relative
// one taken from the working folder when it must be made whole). A part of
// a name to join to a path is std::filesystem::u8path's.
SIMAPI std::filesystem::path NativePath(const std::string& utf8);

// A path's UTF-8 text, without the extended form's prefix, for messages and
// for names built from it.
SIMAPI std::string Utf8Path(const std::filesystem::path& path);

// The program's arguments as UTF-8: on Windows read again, in full, from
// its wide command line (argv holds them in the code page); elsewhere argv.
SIMAPI std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace sim
