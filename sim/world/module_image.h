// Whether a module file holds all its loader needs, read before the system's
// loader maps it: a shared object cut short is mapped past the file's end,
// and touching that page kills the process (SIGBUS) with no word of why.
#pragma once

#include <string>

#include "host/api_export.h"

namespace sim {

// False, with why, when the file at path is an ELF object whose program
// headers, segments or section headers reach past its end. True for anything
// else (the loader itself judges what is not ELF, and Windows' loader
// refuses a cut image on its own).
OAPIFUNC bool ModuleImageWhole(const std::string& path, std::string& why);

}  // namespace sim
