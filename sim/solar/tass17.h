// Saturn's moons as the simulator moves them: the TASS 1.7 theory of Vienne
// and Duriez (Astronomy and Astrophysics 297, 588-605, 1995), each moon's
// elements from its series and the long-period terms of all, saturnicentric,
// mean ecliptic and equinox of J2000. (Hyperion, which the theory has too,
// flies on its configuration's elements in the simulator.)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/api_export.h"
#include "sim/solar/body_state.h"

namespace sim {

class OAPIFUNC Tass17 {
public:
    // The theory's constants and series, in the order of its data file
    // (tass17.dat), every term kept; false with error when they do not read.
    bool Read(std::string_view text, std::string& error);

    // Moon 0 to 7 (Mimas, Enceladus, Tethys, Dione, Rhea, Titan, -, Iapetus)
    // relative to Saturn's centre at a date [MJD], in the host's axes [m, m/s].
    BodyState At(double mjd, int moon) const;

    std::size_t terms(int moon) const;

private:
    struct Term {
        double amplitude, phase, frequency;
        int multipliers[8];  // of the moons' long-period longitudes
    };
    struct Moon {
        std::vector<Term> series[4];  // mean motion, longitude, (k, h), (q, p)
        int long_period = 0;  // the longitude's first terms, which give every moon's long-period part
        double al0 = 0, an0 = 0;  // the longitude's constant and rate
    };
    void LongPeriod(double t, double dlo[8]) const;
    void Elements(double t, int moon, const double dlo[8], double elem[6]) const;
    void Cartesian(const double elem[6], int moon, double xyz[3], double vxyz[3]) const;

    Moon moons_[8];
    double gk1_ = 0, aia_ = 0, oma_ = 0;
    double tmas_[9], aam_[9];
};

}  // namespace sim
