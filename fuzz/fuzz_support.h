// What the fuzz targets share: a fresh reference-host world per input, vessels
// of the class linked into the target, and the failure of an invariant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/world.h"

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

}  // namespace fuzz
