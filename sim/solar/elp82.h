// The Moon about the Earth as the simulator moves it: the main problem of
// the ELP2000-82 lunar theory (its three series of longitude, latitude and
// distance, fitted to DE200), truncated at an error limit and precessed to
// the ecliptic and equinox of J2000.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/api_export.h"
#include "sim/solar/body_state.h"

namespace sim {

class OAPIFUNC Elp82 {
public:
    // Reads the three series (each: its number of terms, then the terms: four
    // multipliers of D, l', l, F and seven coefficients), keeping the terms
    // whose amplitude is at least error_limit [rad, or of the mean distance].
    // False with error when the text does not read.
    bool Read(std::string_view text, double error_limit, std::string& error);

    // The Moon relative to the Earth at a date [MJD], in the host's axes.
    BodyState At(double mjd) const;

    std::size_t kept_terms() const { return terms_[0].size() + terms_[1].size() + terms_[2].size(); }

private:
    struct Term {
        double amplitude;  // [arcsec] or [km]
        double arg[5];  // the argument's polynomial in Julian centuries [rad]
    };
    std::vector<Term> terms_[3];  // longitude, latitude, distance
};

}  // namespace sim
