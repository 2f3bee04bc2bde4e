// A VSOP87 series of rectangular coordinates, read and truncated as the
// simulator reads it, and evaluated for a date.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/api_export.h"
#include "host/types.h"

namespace sim {

// One body's position and velocity, global axes [m, m/s].
struct BodyState {
    VECTOR3 pos{0, 0, 0};
    VECTOR3 vel{0, 0, 0};
};

class OAPIFUNC Vsop87Series {
public:
    // Reads the text of a series file: the highest power of time, then for
    // each coordinate and power the number of terms and the terms (amplitude,
    // phase, frequency). A coordinate's terms of a power are kept in file
    // order while 2 sqrt(i+1) A_i 5^power >= error_limit; the first that fails
    // ends that list, and a coordinate's powers end at the first with none
    // kept. False with error when the text does not read.
    bool Read(std::string_view text, double error_limit, std::string& error);

    // The state at a date [MJD]: the series' x, y, z in the simulator's axes
    // (y and z swapped), scaled from AU and AU per Julian millennium.
    BodyState At(double mjd) const;

    std::size_t kept_terms() const;

private:
    struct Term {
        double a, b, c;
    };
    // terms_[coordinate][power]
    std::vector<std::vector<Term>> terms_[3];
};

}  // namespace sim
