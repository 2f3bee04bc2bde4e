// The ephemeris data files built into the host (solar/data/, see its
// NOTICE.md), by their path there.
#pragma once

#include <string_view>

#include "host/api_export.h"

namespace sim {

struct SeriesFile {
    const char* path;  // "Earth/Vsop87B.dat"
    const char* text;
};
extern const SeriesFile kSeriesFiles[];
extern const unsigned kSeriesFileCount;

// The text of a built-in file; empty for a path the host lacks.
OAPIFUNC std::string_view SeriesText(std::string_view path);

}  // namespace sim
