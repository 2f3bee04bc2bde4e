// Splitting text into lines and words, for the host's text file readers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/sim_api.h"

namespace sim {

// The lines of a text, without their line ends ("\n" or "\r\n", any number of
// carriage returns before the "\n"); a last line without a line end counts as
// a line.
SIMAPI std::vector<std::string_view> SplitLines(std::string_view text);
// Blank- and tab-separated words.
SIMAPI std::vector<std::string_view> SplitWords(std::string_view line);
// Without blanks, tabs and carriage returns at either end.
SIMAPI std::string_view Trim(std::string_view text);
// "file:line: message"
SIMAPI std::string Where(const std::string& file, int line, const std::string& message);
// The whole file as bytes; false with error naming the file when it cannot be read.
SIMAPI bool ReadTextFile(const std::string& path, std::string& text, std::string& error);

}  // namespace sim
