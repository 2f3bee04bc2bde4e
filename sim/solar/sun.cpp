/*
 * Parses the built-in series on the first call and returns that same object afterwards; text that
 * does not read throws std::logic_error.
 */
#include "sim/solar/sun.h"

#include <stdexcept>
#include <string>

#include "sim/solar/sun_series_text.h"

namespace sim {

const Vsop87Series& Sun::Series() {
    static const Vsop87Series series = [] {
        Vsop87Series s;
        std::string error;
        if (!s.Read(kSunSeriesText, kErrorLimit, error)) throw std::logic_error("the built-in VSOP87E series: " + error);
        return s;
    }();
    return series;
}

}  // namespace sim
