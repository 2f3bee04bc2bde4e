// What the fuzz targets share: a fresh reference-host world per input, vessels
// of the class linked into the target, and the failure of an invariant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sim/world/world.h"

namespace fuzz {

// Forgets everything of the previous input and puts a stand-in "Vantrel4"
// mesh of 228 empty groups in the host's mesh store.
void FreshWorld();

// A vessel of the class, constructed and given its class capabilities.
sim::Vessel* NewVessel(const std::string& name);

// The input as lines: split at '\n', nothing else changed.
std::vector<std::string> SplitLines(const std::uint8_t* data, std::size_t size);

// Stops the run with a report (on stdout and stderr) when an invariant does not hold.
void Require(bool holds, const char* invariant);

// Lines of a text as the host's readers count them: a last line without a
// line end counts too.
std::size_t LineCount(std::string_view text);

// A reader's error names the file and a line of it: "FILE:N: message" with N
// from 1 to the text's line count (1 for an empty text).
void RequireWhere(const std::string& error, const std::string& file, std::size_t line_count);

}  // namespace fuzz
