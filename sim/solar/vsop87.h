// A VSOP87 series, read and truncated as the simulator reads it, and its
// sums for a date.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/api_export.h"

namespace sim {

// A series' three coordinates for a date and their rates, in the series'
// units: AU or rad, and AU or rad per Julian millennium.
struct SeriesValue {
    double c[3] = {0, 0, 0};
    double rate[3] = {0, 0, 0};
};

class OAPIFUNC Vsop87Series {
public:
    // Reads the text of a series file: the highest power of time, then for
    // each coordinate and power the number of terms and the terms (amplitude,
    // phase, frequency). A coordinate's terms of a power are kept in file
    // order while 2 sqrt(i+1) A_i 5^power >= error_limit (the third
    // coordinate's amplitude taken over third_scale, a planet's radius
    // [AU]); the first that fails ends that list, and a coordinate's powers
    // end at the first with none kept. False with error when the text does
    // not read.
    bool Read(std::string_view text, double error_limit, double third_scale, std::string& error);

    // The sums at a date [MJD], time in Julian millennia from J2000.
    SeriesValue At(double mjd) const;

    std::size_t kept_terms() const;

private:
    struct Term {
        double a, b, c;
    };
    // terms_[coordinate][power]
    std::vector<std::vector<Term>> terms_[3];
};

}  // namespace sim
