// Splitting text into lines and words, for the host's text file readers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/text/sim_api.h"

namespace sim {

// The lines of a text, without their line ends ("\n" or "\r\n", any number of
// carriage returns before the "\n"); a last line without a line end counts as
// a line. A UTF-8 byte order mark at the start (editors on Windows write one)
// is no part of the first line.
SIMAPI std::vector<std::string_view> SplitLines(std::string_view text);
// False with error "file:1: ..." when the text's lines end in a carriage
// return alone (classic Mac OS line ends), which SplitLines would read as one line.
SIMAPI bool CheckLineEnds(std::string_view text, const std::string& file, std::string& error);
// Blank- and tab-separated words.
SIMAPI std::vector<std::string_view> SplitWords(std::string_view line);
// Whether two texts are equal but for the letter case of A to Z.
SIMAPI bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Without blanks, tabs and carriage returns at either end.
SIMAPI std::string_view Trim(std::string_view text);
// "file:line: message"
SIMAPI std::string Where(const std::string& file, int line, const std::string& message);
// The whole file as bytes; false with error naming the file when it cannot be
// read ("cannot read FILE: is a directory" for a folder, "out of memory
// reading FILE" when memory runs out on the way: no exception leaves the host
// library, which a 32-bit Windows program could not catch across it).
SIMAPI bool ReadTextFile(const std::string& path, std::string& text, std::string& error);
// "out of memory reading FILE", and whether an error is that one.
SIMAPI std::string OutOfMemoryReading(const std::string& file);
SIMAPI bool IsOutOfMemory(const std::string& error);
// The text as it may go to a terminal: each byte that a terminal could take
// for a control written as \xNN (the C0 controls, DEL, and every byte that is
// not part of a well-formed UTF-8 character or that encodes a C1 control).
SIMAPI std::string Printable(std::string_view text);
// Whether the text is one word a terminal shows as it is: not empty, no blank,
// and nothing that Printable would write as \xNN.
SIMAPI bool IsPrintableWord(std::string_view text);
// Input quoted in a message: "TEXT", its first kQuotedBytes bytes only (a
// character is not split) and, when it is longer, a note of its whole length.
constexpr std::size_t kQuotedBytes = 200;
SIMAPI std::string Quoted(std::string_view text);

}  // namespace sim
