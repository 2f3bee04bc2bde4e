/*
 * Finds a built-in data file by linear search for its exact path.
 */
#include "sim/solar/series_text.h"

namespace sim {

std::string_view SeriesText(std::string_view path) {
    for (unsigned i = 0; i < kSeriesFileCount; ++i)
        if (path == kSeriesFiles[i].path) return kSeriesFiles[i].text;
    return {};
}

}  // namespace sim
